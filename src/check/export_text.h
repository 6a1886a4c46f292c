// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text pieces that every file written for other programs shares:
// numbers that read back as the same double whatever the C locale, and
// comment text that stays ASCII, since neither SPICE nor Touchstone readers
// agree on any encoding beyond it.
#pragma once

#include <string>
#include <string_view>

#include "ladder.h"

namespace zemlix::check {

// `text` with every byte that is not printable ASCII, line breaks
// included, turned into '?', so that it stays one line of one comment.
std::string asciiLine(std::string_view text);

// An element as a person reads it, such as "C1 33.578 pF shunt": the value
// in µH or pF (as "uH", "pF") to 12 significant digits, which gives back
// the few digits a page shows without the binary fraction's tail.
std::string elementDescription(const Element& element);

}  // namespace zemlix::check
