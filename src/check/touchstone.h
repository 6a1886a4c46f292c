// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The LC network alone as a Touchstone 1.1 two-port file, for circuit
// simulators and network analyser software: S-parameters against 50 Ω,
// port 1 on the R1 side, the terminations left out so that the user can
// put the network between any source and load.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "ladder.h"

namespace zemlix::check {

inline constexpr double kTouchstoneOhms = 50.0;

struct ScatteringMatrix {
    Complex s11;
    Complex s21;
    Complex s12;
    Complex s22;
};

// The S-parameters of a two-port with the chain matrix `m`, both ports
// referred to `referenceOhms`.
ScatteringMatrix scattering(const ChainMatrix& m, double referenceOhms);

// Writes the file: comment lines naming `title` (made ASCII), the
// terminations and the elements, the option line "# MHz S RI R 50", then
// one line per frequency of `mhz` (which a reader expects increasing):
// f S11 S21 S12 S22, each as its real and imaginary part in the shortest
// text that reads back as the same double.
void writeTouchstone(const Ladder& ladder, std::span<const double> mhz, std::string_view title,
                     const std::function<void(std::string_view)>& out);

}  // namespace zemlix::check
