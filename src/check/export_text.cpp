// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export_text.h"

#include <array>
#include <charconv>

namespace zemlix::check {

namespace {

std::string formatted(double value, auto... format) {
    std::array<char, 32> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string exactNumber(double value) { return formatted(value); }

std::string asciiLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c < ' ' || c > '~') {
            c = '?';
        }
    }
    return line;
}

std::string elementDescription(const Element& element) {
    const bool inductor = element.part == Part::Inductor;
    const double shown = element.value * (inductor ? 1e6 : 1e12);
    return std::string(asciiLine(element.name)) + ' ' +
           formatted(shown, std::chars_format::general, 12) + (inductor ? " uH " : " pF ") +
           (element.placement == Placement::Series ? "series" : "shunt");
}

}  // namespace zemlix::check
