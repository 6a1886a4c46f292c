// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "extended.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "exceptions.h"
#include "float80_test_support.h"

namespace zemlix::calc {
namespace {

// Checks the extended type's arithmetic and its stores to single and double by the exceptions they
// throw and the bits they leave. The trap table wraps each operation in a lambda; trapOf runs it
// and turns the outcome into a Trap that can be compared. The other tests pin the exceptions'
// messages and the rounding of sums and stores.
const Float80 kInf = Float80::fromParts(kInfinityFloat80);
const Float80 kNaN = Float80::fromParts(kQuietNanFloat80);
const Float80 kMax = Float80::fromParts(kLargestFloat80);

enum class Trap { None, InvalidOp, ZeroDivide, Overflow };

struct TrapCase {
    const char* name;
    std::function<void()> operation;
    Trap expected;
};

// An exception of another type is not caught here, so it fails the test instead of counting as
// None.
Trap trapOf(const std::function<void()>& operation) {
    try {
        operation();
        return Trap::None;
    } catch (const EInvalidOp&) {
        return Trap::InvalidOp;
    } catch (const EZeroDivide&) {
        return Trap::ZeroDivide;
    } catch (const EOverflow&) {
        return Trap::Overflow;
    }
}

TEST(ExtendedArithmetic, TrapsAsTheCalculatorsControlWordDoes) {
    const Extended zero{0.0}, one{1.0}, inf{kInf}, nan{kNaN}, max{kMax};
    // A NaN operand passes silently even beside a zero divisor or an infinity, and inf/0 is an
    // exact infinity, not a ZeroDivide. Stores trap only when the rounded value leaves the
    // target's range: 3.4028235e38 lies slightly above the largest single but rounds down to it,
    // while 1e39 does not. Values too small, such as 1e-50, store without a trap.
    const TrapCase cases[] = {
        {"1/0", [&] { (void)(one / zero); }, Trap::ZeroDivide},
        {"-1/0", [&] { (void)(Extended(-1.0) / zero); }, Trap::ZeroDivide},
        {"0/0", [&] { (void)(zero / zero); }, Trap::InvalidOp},
        {"1/-0", [&] { (void)(one / Extended(-0.0)); }, Trap::ZeroDivide},
        {"inf/0", [&] { (void)(inf / zero); }, Trap::None},
        {"inf/inf", [&] { (void)(inf / inf); }, Trap::InvalidOp},
        {"inf-inf", [&] { (void)(inf - inf); }, Trap::InvalidOp},
        {"inf+inf", [&] { (void)(inf + inf); }, Trap::None},
        {"0*inf", [&] { (void)(zero * inf); }, Trap::InvalidOp},
        {"max*2", [&] { (void)(max * Extended(2.0)); }, Trap::Overflow},
        {"max+max", [&] { (void)(max + max); }, Trap::Overflow},
        {"-max-max", [&] { (void)(Extended(-kMax) - max); }, Trap::Overflow},
        {"max/0.5", [&] { (void)(max / Extended(0.5)); }, Trap::Overflow},
        {"nan/0", [&] { (void)(nan / zero); }, Trap::None},
        {"0/nan", [&] { (void)(zero / nan); }, Trap::None},
        {"nan*inf", [&] { (void)(nan * inf); }, Trap::None},
        {"nan-nan", [&] { (void)(nan - nan); }, Trap::None},
        {"min*min underflows silently",
         [&] {
             // The square of 2^-16382 is 2^-32764, far below the smallest extended denormal,
             // 2^-16445.
             const Extended tiny{Float80::fromParts(kSmallestNormalFloat80)};
             (void)(tiny * tiny);
         },
         Trap::None},
        {"store 1e39 to single", [&] { (void)Single(Extended(1e39)); }, Trap::Overflow},
        {"store -1e39 to single", [&] { (void)Single(Extended(-1e39)); }, Trap::Overflow},
        {"store 3.4028235e38 to single", [&] { (void)Single(Extended(3.4028235e38)); }, Trap::None},
        {"store 1e-50 to single", [&] { (void)Single(Extended(1e-50)); }, Trap::None},
        {"store inf to single", [&] { (void)Single(inf); }, Trap::None},
        {"store nan to single", [&] { (void)Single(nan); }, Trap::None},
        {"store 2^1027 to double", [&] { (void)storeDouble(Extended(powerOfTwo(1027))); },
         Trap::Overflow},
        {"store 2^-1329 to double", [&] { (void)storeDouble(Extended(powerOfTwo(-1329))); },
         Trap::None},
    };
    for (const TrapCase& c : cases) {
        EXPECT_EQ(trapOf(c.operation), c.expected) << c.name;
    }
}

TEST(ExtendedArithmetic, TrapMessages) {
    EXPECT_EQ(EInvalidOp().message(), "Invalid floating point operation");
    EXPECT_EQ(EZeroDivide().message(), "Floating point division by zero");
    EXPECT_EQ(EOverflow().message(), "Floating point overflow");
}

TEST(ExtendedArithmetic, WorksAtSixtyFourBitsAndRoundsStoresOnce) {
    // 1 + 2^-63 exists in extended but not in double.
    const Extended sum = Extended(1.0) + Extended(powerOfTwo(-63));
    EXPECT_EQ(sum.value().parts(), (Float80Parts{false, 0x3FFF, 0x8000000000000001}));
    // One rounding from extended to single: 1 + 2^-24 + 2^-60 rounds up,
    // where a rounding through double would first lose the 2^-60 and then tie
    // to even (down).
    const Float80 justAboveHalfway = float80(false, 0x3FFF, 0x8000008000000008);  // 1+2^-24+2^-60
    // Singles just above 1 lie 2^-23 apart, so 1 + 2^-24 is the exact midpoint and the 2^-60
    // decides the direction.
    EXPECT_EQ(Single(Extended(justAboveHalfway)).value(), 1.0F + 0x1p-23F);
    // The smallest single denormal is 2^-149, about 1.4e-45; 1e-45 is more than half of it and so
    // rounds up to it, not down to 0.
    EXPECT_EQ(Single(Extended(1e-45)).value(), std::numeric_limits<float>::denorm_min());
}

}  // namespace
}  // namespace zemlix::calc
