// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Doubles as JSON numbers: the shortest text that reads back as the same
// double, in JSON's grammar, and null where JSON has no number.
#include "json_number.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <regex>
#include <string>
#include <vector>

namespace zemlix::json {
namespace {

std::string numberText(double number) {
    std::string text;
    appendJsonNumber(text, number);
    return text;
}

TEST(JsonNumber, WritesTheShortestTextThatReadsBack) {
    struct Case {
        double number;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0.0, "0"},
        {-0.0, "-0"},
        {0.1, "0.1"},
        {1.14, "1.14"},
        {113.74237, "113.74237"},
        {1e21, "1e+21"},
        {1.0 / 3.0, "0.3333333333333333"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {-2.2250738585072014e-308, "-2.2250738585072014e-308"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    const std::regex jsonNumber(R"(-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][-+]?[0-9]+)?)");
    for (const Case& entry : cases) {
        const std::string text = numberText(entry.number);
        EXPECT_EQ(text, entry.text);
        if (text != "null") {
            EXPECT_TRUE(std::regex_match(text, jsonNumber)) << text;
            EXPECT_EQ(std::strtod(text.c_str(), nullptr), entry.number) << text;
        }
    }
}

TEST(JsonNumber, AppendsToWhatIsThere) {
    std::string json = "[1,";
    appendJsonNumber(json, 2.5);
    EXPECT_EQ(json, "[1,2.5");
}

}  // namespace
}  // namespace zemlix::json
