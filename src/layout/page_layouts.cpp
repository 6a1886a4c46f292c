// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_layouts.h"

namespace zemlix::layout {

namespace {

using enum ControlKind;

// Describes the main window's four pages as data: each has a caption, its control rows and details
// for assistive technology. A row gives place, text and font, and may name a handler and a window
// action; an empty parent puts the control on the page itself, while the three schematics sit in
// their group boxes. The details refer to rows by control name, tying an edit to the label beside
// it or a picture to its description. The small helpers and constants before the table keep its
// rows short. This blue font is used for each page's heading.
constexpr FontDescription blue(int pixelHeight, bool bold) {
    return {pixelHeight, FontColour::Blue, bold};
}
// In the table this font goes to labels that start blank, such as Label5 and Label9, so no red
// text shows until something fills them. Passing the height is required even where it equals the
// notebook's own 16 pixels, as in red(16, kRegular), because a row with a font of its own replaces
// the inherited one as a whole.
constexpr FontDescription red(int pixelHeight, bool bold) {
    return {pixelHeight, FontColour::Red, bold};
}
// The using-declaration above brings in the control kinds alone, so window actions need short
// names of their own here. windowAction is the last field of a row, which is why rows that set it
// also write out kNoOptions before it. Button2 on the first page is the one row with this action,
// next to its handler name "Button2Click".
constexpr WindowAction kShowAbout = WindowAction::ShowAbout;
// Each page has one button with this action: Button3, Button5, Button7 and Button9. Their handler
// names differ, so a front end that acts on the window action can treat the four alike without
// knowing those names.
constexpr WindowAction kClose = WindowAction::Close;
// Named so that a row reads blue(19, kBold) rather than ending in a bare true. Both font helpers
// take it as their second argument.
constexpr bool kBold = true;
// Spelled out because the helpers have no default for weight; Label9, Label15 and Label34 use it.
constexpr bool kRegular = false;

// Labels whose designed caption the construction blanks at once.
constexpr std::string_view kBlankAtStart = "";

}  // namespace

// Built once, at the first call; the reference stays valid for later calls. The doubled outer
// braces are for std::array and the plain array inside it. Row order is creation order and is
// separate from tab order and position: Edit4 is created last on the first page and has tab order
// 7, though it stands above Edit1. Image1, at 32, 32 and 145 wide, ends at 177 within GroupBox1's
// width of 209. The compiler checks no names, so renaming a control means changing its parent
// references and details too. GroupBox4 holds no image, so the last page's details list only
// edits.
const std::array<PageLayout, 4>& pageLayouts() {
    // clang-format off
    static const std::array<PageLayout, 4> layouts = {{
        {"Фильтр_1", {
            // kind    name        parent       left top width height text                                        font             tab handler  options  window action
            {Label,    "Label1",   {},          48,   0, 504, 24, "Расчет входного фильтра для транзисторного УМ", blue(19, kBold)},
            {Label,    "Label2",   {},          16,  72, 207, 20, "Введите величину R1 в Ом"},
            {Label,    "Label3",   {},          16, 104, 207, 20, "Введите величину R2 в Ом"},
            {Label,    "Label4",   {},          16, 136, 191, 20, "Введите добротность  Q"},
            {Label,    "Label5",   {},          56, 216, 208, 24, kBlankAtStart, red(19, kBold)},
            {Label,    "Label6",   {},          16, 256, 206, 20, kBlankAtStart},
            {Label,    "Label7",   {},          16, 280, 174, 20, kBlankAtStart},
            {Label,    "Label8",   {},          16, 304, 170, 20, kBlankAtStart},
            {Label,    "Label9",   {},           8, 168, 330, 20, kBlankAtStart, red(16, kRegular)},
            {Label,    "Label10",  {},          16,  40, 183, 20, "Введите частоту в  МГц"},
            {Edit,     "Edit1",    {},         264,  72,  81, 28, "", {}, 0},
            {Edit,     "Edit2",    {},         264, 104,  81, 28, "", {}, 1},
            {Edit,     "Edit3",    {},         264, 136,  81, 28, "", {}, 2, "Edit3Change"},
            {Button,   "Button1",  {},         432,  56, 209, 25, "Выполнить расчет", {}, 3, "Button1Click"},
            {Button,   "Button2",  {},         480,  88, 161, 25, "О программе", {}, 4, "Button2Click", kNoOptions, kShowAbout},
            {Button,   "Button3",  {},         480, 120, 161, 25, "Выход", {}, 5, "Button3Click", kNoOptions, kClose},
            {GroupBox, "GroupBox1", {},        432, 192, 209, 153, "Схема фильтра", {}, 6},
            {Image,    "Image1",   "GroupBox1", 32,  32, 145, 89, ":/schematic_input_filter.bmp"},
            {Edit,     "Edit4",    {},         264,  32,  81, 28, "", {}, 7},
        }, {
            // control  caption     description
            {"Edit4",   "Label10"},
            {"Edit1",   "Label2"},
            {"Edit2",   "Label3"},
            {"Edit3",   "Label4"},
            {"Image1",  {},         "Схема входного фильтра транзисторного усилителя: от сопротивления "
                                    "источника R1 сигнал идёт через последовательные конденсатор С1 и "
                                    "катушку L1 на базу транзистора n-p-n; конденсатор С2 включён между "
                                    "точкой соединения С1 и L1 и общим проводом; R2 — входное "
                                    "сопротивление транзистора между базой и общим проводом, эмиттер "
                                    "соединён с общим проводом, общий провод заземлён."},
        }},
        {"Фильтр_Т", {
            {Label,    "Label11",  {},          24,   8, 558, 29, "Расчет Т-фильтра для согласования антенн", blue(24, kBold)},
            {Label,    "Label12",  {},          16,  48, 187, 20, "Введите частоту в  МГц "},
            {Label,    "Label13",  {},          16,  88, 140, 20, "Введите  R1 в  Ом"},
            {Label,    "Label14",  {},          16, 128, 140, 20, "Введите R2  в  Ом"},
            {Label,    "Label15",  {},           0, 160, 360, 24, kBlankAtStart, red(19, kRegular)},
            {Label,    "Label16",  {},          48, 200, 260, 29, kBlankAtStart, red(24, kBold)},
            {Label,    "Label17",  {},          16, 240, 249, 20, kBlankAtStart},
            {Label,    "Label18",  {},          16, 272,  97, 20, kBlankAtStart},
            {Edit,     "Edit5",    {},         232,  40,  89, 28, "", {}, 0},
            {Edit,     "Edit6",    {},         232,  80,  89, 28, "", {}, 1},
            {Edit,     "Edit7",    {},         232, 120,  89, 28, "", {}, 2, "Edit7Change"},
            {Button,   "Button4",  {},         416,  40, 241, 33, "Выполнить расчет", {}, 3, "Button4Click"},
            {Button,   "Button5",  {},         504,  88, 153, 33, "Выход", {}, 4, "Button5Click", kNoOptions, kClose},
            {GroupBox, "GroupBox2", {},        432, 184, 241, 161, "Схема фильтра", {}, 5},
            {Image,    "Image2",   "GroupBox2", 48,  40, 129, 97, ":/schematic_t_network.bmp"},
        }, {
            {"Edit5",   "Label12"},
            {"Edit6",   "Label13"},
            {"Edit7",   "Label14"},
            {"Image2",  {},         "Схема Т-фильтра: между сопротивлением R1 слева и сопротивлением R2 "
                                    "справа последовательно включены катушки L1 и L2; из точки их "
                                    "соединения конденсатор С1 включён на общий провод, общий провод "
                                    "заземлён."},
        }},
        {"Фильтр_П", {
            {Label,    "Label20",  {},          16,   8, 646, 29, "Расчет ПИ - фильтра для различных согласований ", blue(24, kBold)},
            {Label,    "Label21",  {},          24,  48, 183, 20, "Введите частоту в  МГц"},
            {Label,    "Label22",  {},          24,  80, 171, 20, "Введите величину  R1"},
            {Label,    "Label23",  {},          24, 112, 171, 20, "Введите величину  R2"},
            {Label,    "Label24",  {},           0, 184, 339, 20, kBlankAtStart, red(16, kBold)},
            {Label,    "Label25",  {},          48, 216, 253, 29, kBlankAtStart, red(24, kBold)},
            {Label,    "Label26",  {},          24, 256, 139, 20, kBlankAtStart},
            {Label,    "Label27",  {},          24, 288,  93, 20, kBlankAtStart},
            {Label,    "Label28",  {},          24, 320,  93, 20, kBlankAtStart},
            {Label,    "Label29",  {},          24, 144, 171, 20, "Введите добротность"},
            {Edit,     "Edit8",    {},         256,  40,  65, 28, "", {}, 0},
            {Edit,     "Edit9",    {},         256,  72,  65, 28, "", {}, 1},
            {Edit,     "Edit10",   {},         256, 104,  65, 28, "", {}, 2, "Edit10Change"},
            {Button,   "Button6",  {},         416,  48, 257, 33, "Выполнить  расчет", {}, 3, "Button6Click"},
            {Button,   "Button7",  {},         528,  88, 145, 25, "Выход", {}, 4, "Button7Click", kNoOptions, kClose},
            {GroupBox, "GroupBox3", {},        424, 192, 257, 161, "Схема фильтра", {}, 5},
            {Image,    "Image3",   "GroupBox3", 56,  40, 145, 105, ":/schematic_pi_network.bmp"},
            {Edit,     "Edit11",   {},         256, 136,  65, 28, "", {}, 6},
        }, {
            {"Edit8",   "Label21"},
            {"Edit9",   "Label22"},
            {"Edit10",  "Label23"},
            {"Edit11",  "Label29"},
            {"Image3",  {},         "Схема П-фильтра: между сопротивлением R1 слева и сопротивлением R2 "
                                    "справа последовательно включена катушка L1; конденсатор С1 включён "
                                    "от её левого конца, конденсатор С2 — от правого конца на общий "
                                    "провод, общий провод заземлён."},
        }},
        {"Катушка", {
            {Label,    "Label30",  {},          48,   0, 559, 29, "Расчет числа витков  однослойной катушки ", blue(24, kBold)},
            {Label,    "Label31",  {},           0,  40, 247, 20, "Величина индуктивности,   мкГн"},
            {Label,    "Label32",  {},           0,  72, 169, 20, "Диаметр катушки,  мм"},
            {Label,    "Label33",  {},           0, 104, 151, 20, "Длина намотки,  мм"},
            {Label,    "Label34",  {},           8, 144, 330, 20, kBlankAtStart, red(16, kRegular)},
            {Label,    "Label35",  {},          56, 192, 235, 29, kBlankAtStart, red(24, kBold)},
            {Label,    "Label36",  {},           8, 248, 172, 20, kBlankAtStart},
            {Edit,     "Edit12",   {},         272,  32,  65, 28, "", {}, 0},
            {Edit,     "Edit13",   {},         272,  64,  65, 28, "", {}, 1},
            {Edit,     "Edit14",   {},         272,  96,  65, 28, "", {}, 2, "Edit14Change"},
            {Button,   "Button8",  {},         384,  40, 281, 33, "Выполнить расчет", {}, 3, "Button8Click"},
            {Button,   "Button9",  {},         488,  80, 177, 33, "Выход", {}, 4, "Button9Click", kNoOptions, kClose},
            {GroupBox, "GroupBox4", {},        512, 200, 169, 145, "Схема фильтра", {}, 5},
        }, {
            {"Edit12",  "Label31"},
            {"Edit13",  "Label32"},
            {"Edit14",  "Label33"},
        }},
    }};
    // clang-format on
    return layouts;
}

}  // namespace zemlix::layout
