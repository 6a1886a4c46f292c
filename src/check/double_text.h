// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A double's text exactly as std::to_chars writes it, whatever the C
// locale: with a full stop, "inf" and "nan" for the others. The check's
// texts and files must read the same from zemlix-calc, the window and the
// WebAssembly build, whose C++ library has no floating-point to_chars.
#pragma once

#include <charconv>
#include <string>

namespace zemlix::check {

// The shortest text that reads back as `x`, fixed or scientific, whichever
// is shorter (fixed on a tie).
std::string shortestDouble(double x);

// As printf's %.*f, %.*e or %.*g in the C locale.
std::string formattedDouble(double x, std::chars_format format, int precision);

}  // namespace zemlix::check
