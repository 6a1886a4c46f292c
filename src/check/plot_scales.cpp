// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_scales.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

namespace zemlix::check {

namespace {

struct Top {
    double value;
    double step;
};

// The largest of the values of both curves up to `points`; NaNs, where a
// curve has no value, left out. `sign` −1 gives the largest of their
// negatives, the deepest loss of a transfer.
double mostOf(std::span<const double> a, std::span<const double> b, std::size_t points, double sign,
              double least) {
    double most = least;
    for (const std::span<const double> values : {a, b}) {
        for (std::size_t i = 0; i < std::min(points, values.size()); ++i) {
            if (!std::isnan(values[i])) {
                most = std::max(most, sign * values[i]);
            }
        }
    }
    return most;
}

// The first of `tops` that `most` does not pass, or the last.
template <std::size_t N>
Top topFor(const std::array<Top, N>& tops, double most) {
    const auto found = std::find_if(tops.begin(), tops.end(),
                                    [most](const Top& top) { return most <= top.value; });
    return found == tops.end() ? tops.back() : *found;
}

PlotScale scaleOf(double low, double high, double step) {
    PlotScale scale{low, high, step, {}};
    // Counted, not summed, so that no rounding adds a tick or loses one.
    const auto count = static_cast<int>(std::lround((high - low) / step));
    for (int tick = 0; tick <= count; ++tick) {
        scale.ticks.push_back(low + tick * step);
    }
    return scale;
}

}  // namespace

PlotScale swrScale(const CheckCurves& curves) {
    constexpr std::array<Top, 5> tops{{{1.5, 0.1}, {2, 0.2}, {3, 0.5}, {5, 1}, {10, 3}}};
    const double most =
        mostOf(curves.printedSwr, curves.matchedSwr, harmonicPoint(2) + 1, 1, tops.front().value);
    const Top top = topFor(tops, most);
    return scaleOf(1, top.value, top.step);
}

PlotScale transferScale(const CheckCurves& curves) {
    constexpr std::array<Top, 6> depths{
        {{10, 10}, {20, 10}, {30, 10}, {40, 10}, {50, 10}, {60, 10}}};
    const double deepest = mostOf(curves.printedTransferDb, curves.matchedTransferDb, kCurvePoints,
                                  -1, depths.front().value);
    const Top depth = topFor(depths, deepest);
    return scaleOf(-depth.value, 0, depth.step);
}

}  // namespace zemlix::check
