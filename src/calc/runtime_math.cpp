// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime_math.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "bit_cast.h"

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
    Float80 result;  // what the function returns unless the hook changes it
};

MathErrorDisplay& installedDisplay() {
    static MathErrorDisplay display;
    return display;
}

// The default hook accepts an underflow with the result 0 and declines the
// others, which are then shown.
bool defaultHookAccepts(MathErrorReport& report) {
    if (report.kind == MathErrorKind::Underflow) {
        report.result = Float80();
        return true;
    }
    return false;
}

Float80 reportMathError(MathErrorReport report) {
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
const double kSqrtDomainResult = bitCast<double>(UINT64_C(0x7FF8002000000000));

// Whole powers up to this are formed by repeated squaring, which is exact
// whenever the result fits in 64 bits (10^6 among them).
constexpr double kLargestWholePower = 64.0;

Float80 wholePower(double x, int y) {
    Float80 base = Float80::fromDouble(x);
    Float80 result = Float80::fromInt64(1);
    for (unsigned n = static_cast<unsigned>(std::abs(y)); n > 0; n >>= 1) {
        if ((n & 1U) != 0) {
            result = result * base;
        }
        base = base * base;
    }
    return y < 0 ? Float80::fromInt64(1) / result : result;
}

// D·D at extended precision for every D between the report limits. For
// 2^-256 ≤ |D| < 2^256 that is the run-time library's own result; beyond,
// the library forms e^(2·ln|D|), which may differ from D·D in the last bits.
// That difference never shows: the only square the calculators take is the
// coil's D², and there D²·0.02 is stored as a single. For |D| ≥ 2^256 it
// exceeds 2^506, far beyond the single range, so the store raises EOverflow
// either way; for |D| < 2^-256 it lies below 2^-517 and the single becomes
// 0 either way, after which the turns divide by that same zero.
Float80 square(double x) {
    if (x == 0.0 || std::fpclassify(x) == FP_SUBNORMAL) {
        return Float80();
    }
    const double magnitude = std::fabs(x);
    if (magnitude >= kOverflowingSquareBase) {
        return reportMathError({MathErrorKind::Overflow, "pow", Float80::fromDouble(HUGE_VAL)});
    }
    if (magnitude <= kUnderflowingSquareBase) {
        return reportMathError({MathErrorKind::Underflow, "pow", Float80()});
    }
    const Float80 wide = Float80::fromDouble(x);
    return wide * wide;
}

}  // namespace

MathErrorDisplay setMathErrorDisplay(MathErrorDisplay display) {
    return std::exchange(installedDisplay(), std::move(display));
}

Float80 runtimeSqrt(double x) {
    if (x == 0.0) {
        return Float80::fromDouble(x);  // the root of -0 is -0
    }
    if (x < 0.0) {
        return reportMathError(
            {MathErrorKind::Domain, "sqrt", Float80::fromDouble(kSqrtDomainResult)});
    }
    return squareRoot(Float80::fromDouble(x));
}

Float80 runtimePow(double x, double y) {
    if (y == 2.0) {
        return square(x);
    }
    if (y == std::trunc(y) && std::fabs(y) <= kLargestWholePower) {
        return wholePower(x, static_cast<int>(y));
    }
    // No calculation raises to any other power; the double result serves.
    return Float80::fromDouble(std::pow(x, y));
}

}  // namespace zemlix::calc
