// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime_math.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace zemlix::calc {

namespace {

// The kinds of error that the square root and the power report.
enum class MathErrorKind { Domain, Overflow, Underflow };

std::string_view kindName(MathErrorKind kind) {
    switch (kind) {
        case MathErrorKind::Domain:
            return "DOMAIN";
        case MathErrorKind::Overflow:
            return "OVERFLOW";
        case MathErrorKind::Underflow:
            return "UNDERFLOW";
    }
    return "";
}

struct MathErrorReport {
    MathErrorKind kind;
    std::string_view function;
    long double result;  // what the function returns unless the hook changes it
};

MathErrorDisplay& installedDisplay() {
    static MathErrorDisplay display;
    return display;
}

// The default hook accepts an underflow with the result 0 and declines the
// others, which are then shown.
bool defaultHookAccepts(MathErrorReport& report) {
    if (report.kind == MathErrorKind::Underflow) {
        report.result = 0.0L;
        return true;
    }
    return false;
}

long double reportMathError(MathErrorReport report) {
    if (!defaultHookAccepts(report)) {
        std::string text(report.function);
        text += ": ";
        text += kindName(report.kind);
        text += " error";
        if (const auto& display = installedDisplay()) {
            display(text);
        }
    }
    return report.result;
}

// The quiet not-a-number that a failed square root returns.
const double kSqrtDomainResult = std::bit_cast<double>(UINT64_C(0x7FF8002000000000));

// Squares at extended precision are exact enough only between these bounds;
// outside them the power goes through the logarithm.
constexpr long double kDirectSquareLow = 0x1p-256L;
constexpr long double kDirectSquareHigh = 0x1p256L;
// 2·ln|x| at or beyond this leaves the double range.
constexpr long double kExpLimit = 709.78125L;

// Whole powers up to this are formed by repeated squaring, which is exact
// whenever the result fits in 64 bits (10^6 among them).
constexpr double kLargestWholePower = 64.0;

long double wholePower(double x, int y) {
    long double base = x;
    long double result = 1.0L;
    for (unsigned n = static_cast<unsigned>(std::abs(y)); n > 0; n >>= 1) {
        if ((n & 1U) != 0) {
            result *= base;
        }
        base *= base;
    }
    return y < 0 ? 1.0L / result : result;
}

}  // namespace

MathErrorDisplay setMathErrorDisplay(MathErrorDisplay display) {
    return std::exchange(installedDisplay(), std::move(display));
}

long double runtimeSqrt(double x) {
    if (x == 0.0) {
        return x;  // the root of -0 is -0
    }
    if (x < 0.0) {
        return reportMathError(
            {MathErrorKind::Domain, "sqrt", static_cast<long double>(kSqrtDomainResult)});
    }
    return std::sqrt(static_cast<long double>(x));
}

long double runtimePow(double x, double y) {
    if (y == 2.0) {
        const long double magnitude = std::fabs(static_cast<long double>(x));
        if (x == 0.0 || std::fpclassify(x) == FP_SUBNORMAL) {
            return 0.0L;
        }
        if (magnitude >= kDirectSquareLow && magnitude < kDirectSquareHigh) {
            const long double wide = x;
            return wide * wide;
        }
        const long double exponent = 2.0L * std::log(magnitude);
        if (exponent >= kExpLimit) {
            return reportMathError({MathErrorKind::Overflow, "pow", HUGE_VALL});
        }
        if (exponent <= -kExpLimit) {
            return reportMathError({MathErrorKind::Underflow, "pow", 0.0L});
        }
        return std::exp(exponent);
    }
    if (y == std::trunc(y) && std::fabs(y) <= kLargestWholePower) {
        return wholePower(x, static_cast<int>(y));
    }
    return std::pow(static_cast<long double>(x), static_cast<long double>(y));
}

}  // namespace zemlix::calc
