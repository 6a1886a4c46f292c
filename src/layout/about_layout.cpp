// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_layout.h"

namespace zemlix::layout {

namespace {

using enum ControlKind;

// Keeps the About box as constant rows, with a second table that adds words for its picture. The
// two are tied by control name, so "ProgramIcon" must read the same in both.
constexpr FontDescription kSmall{13};
constexpr FontDescription kMedium{16};
constexpr FontDescription kVersionFont{24, FontColour::Blue, true};

}  // namespace

// The table is built at the first call and the same reference is returned from then on. Rows are
// filled by position, so a later field needs the ones before it written out. Panel1 comes before
// the rows that name it as parent; ProgramIcon at 8, 8 inside the panel at 8, 8 starts at 16, 16
// of the window, panel border aside.
const std::vector<ControlDescription>& aboutLayout() {
    // clang-format off
    static const std::vector<ControlDescription> layout = {
        // kind   name           parent    left top width height text                       font          tab handler  options
        {Panel,  "Panel1",      {},          8,   8, 281, 177, "",                          {},           0},
        {Image,  "ProgramIcon", "Panel1",    8,   8,  65,  57, ":/about_picture.bmp",       {},           kNoTabStop, {}, kStretch},
        {Label,  "ProductName", "Panel1",  128,  16,  74,  16, "Программа",                 kSmall},
        {Label,  "Version",     "Panel1",  112,  40, 123,  29, "ZEMLIX v1",                 kVersionFont},
        {Label,  "AuthorLine",  "Panel1",    8,  80, 258,  20, "Разработка: команда Zemlix", kMedium},
        {Label,  "Comments",    "Panel1",   88, 128, 109,  16, "zemlix.example",            kSmall,       kNoTabStop, {}, kWordWrap},
        {Label,  "Label1",      "Panel1",   64, 152, 156,  16, "info@zemlix.example",       kSmall},
        {Label,  "Label2",      "Panel1",   96, 104,  97,  16, "июль 2008 года",            kSmall},
        {Button, "OKButton",    {},        111, 196,  75,  25, "OK",                        {},           1, "OKButtonClick", kDefaultButton},
    };
    // clang-format on
    return layout;
}

// The empty second field skips captionLabel, which is meant for edits, so that the text lands in
// description.
const std::vector<AccessibleDetail>& aboutAccessibleDetails() {
    static const std::vector<AccessibleDetail> details = {
        {"ProgramIcon",
         {},
         "Картинка программы: городские многоэтажные дома в синих и фиолетовых тонах с жёлтыми "
         "освещёнными окнами на белом фоне, впереди крупные жёлтые буквы ZX."},
    };
    return details;
}

}  // namespace zemlix::layout
