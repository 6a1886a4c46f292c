// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export_text.h"

#include "double_text.h"

namespace zemlix::check {

// Builds the text pieces that exported files share; elementDescription passes the name through
// asciiLine and the scaled value through formattedDouble.
std::string exactNumber(double value) { return shortestDouble(value); }

std::string asciiLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        // Bytes of a multibyte UTF-8 character fail one of the two tests whether char is signed or
        // not, so each becomes its own '?'.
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
           formattedDouble(shown, std::chars_format::general, 12) + (inductor ? " uH " : " pF ") +
           (element.placement == Placement::Series ? "series" : "shunt");
}

}  // namespace zemlix::check
