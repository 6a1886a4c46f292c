// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "error_box_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zemlix::calc {
namespace {

// Holds errorBoxText to a table sorted by last character: messages ending above '.' in character
// order, such as '7' (0x37), '?' (0x3F) or a Cyrillic letter, gain a full stop, while those ending
// in '.' or below it, such as '!' (0x21), and the empty message stay as they are.
TEST(ErrorBoxText, AppendsAFullStopAfterAnythingAboveIt) {
    const struct {
        std::string message;
        std::string shown;
    } cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'12a' is not a valid floating point value", "'12a' is not a valid floating point value."},
        {"ends in digit 7", "ends in digit 7."},
        {"question?", "question?."},
        {"colon:", "colon:."},
        {"Ошибка", "Ошибка."},
        {"done.", "done."},
        {"wow!", "wow!"},
        {"(paren)", "(paren)"},
        {"dash-", "dash-"},
        {"comma,", "comma,"},
        {"blank ", "blank "},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorBoxText(c.message), c.shown) << c.message;
    }
}

}  // namespace
}  // namespace zemlix::calc
