// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the monkey types: random texts of the kinds a user may put into a
// number edit, plausible numbers most often, and blanks, letters, signs,
// huge and tiny magnitudes, many digits and malformed numbers besides.
#pragma once

#include <QString>
#include <cstdint>
#include <random>

// A number in [0, bound), drawn the same way on every platform (the
// standard distributions may differ between libraries, the engine does not).
int randomBelow(std::mt19937& random, int bound);

QString randomInputText(std::mt19937& random);
