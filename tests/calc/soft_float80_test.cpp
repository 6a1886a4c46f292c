// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The portable extended type against results of the x87 unit, stated as
// encodings so that the tables mean the same on every processor. The
// expected encodings were read once from the hardware; the differential
// check covers the rest at random.
#include "soft_float80.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "bit_cast.h"
#include "float80_test_support.h"

namespace zemlix::calc {

namespace {

// An encoding is {negative, biased exponent, significand} with the integer bit stored as the top
// bit of the significand. A normal number is therefore significand / 2^63 × 2^(exponent − 0x3FFF):
// {false, 0x4002, 0xA000000000000000} is 1.25 × 2^3 = 10. Exponent 0 has the same scale as
// exponent 1.
struct ArithmeticCase {
    // Streamed into the failure message. The rows of a table share one EXPECT line, so this text
    // is what tells a reader which row failed.
    const char* what;
    Float80Parts a;
    // One of + - * /. Any other character is taken as division by apply().
    char operation;
    Float80Parts b;
    // The whole encoding, including the sign of a zero and the payload of a NaN. Comparing values
    // could not check these: -0 equals +0, and a NaN is unequal even to itself.
    Float80Parts expected;
};

// The exponents are chosen to place the second operand against the last place of the first. Beside
// 1, whose last place is 2^-63, exponent 0x3FBF is 2^-64, exactly half of it, so the sum is a tie
// and goes to the even significand: ...00 stays, ...01 becomes ...02. The products do the same by
// multiplication: 0xC000000000000000 times 1 + 3 × 2^-63 is 0xC000000000000004.8 in hexadecimal, a
// tie that stays at ...04. Invalid operations expect the negative quiet NaN {true, 0x7FFF,
// 0xC000000000000000}.
constexpr ArithmeticCase kArithmeticCases[] = {
    {"tie below an even significand stays",
     {false, 0x3FFF, 0x8000000000000000},
     '+',
     {false, 0x3FBF, 0x8000000000000000},
     {false, 0x3FFF, 0x8000000000000000}},
    {"tie below an odd significand rounds up",
     {false, 0x3FFF, 0x8000000000000001},
     '+',
     {false, 0x3FBF, 0x8000000000000000},
     {false, 0x3FFF, 0x8000000000000002}},
    {"just above a tie rounds up",
     {false, 0x3FFF, 0x8000000000000000},
     '+',
     {false, 0x3FBF, 0x8000000000000001},
     {false, 0x3FFF, 0x8000000000000001}},
    {"carry out of the significand",
     {false, 0x3FFF, 0xFFFFFFFFFFFFFFFF},
     '+',
     {false, 0x3FBF, 0x8000000000000000},
     {false, 0x4000, 0x8000000000000000}},
    {"x - x is +0",
     {false, 0x4005, 0xC90FDAA22168C235},
     '-',
     {false, 0x4005, 0xC90FDAA22168C235},
     {false, 0x0000, 0x0000000000000000}},
    {"-x + x is +0",
     {true, 0x4005, 0xC90FDAA22168C235},
     '+',
     {false, 0x4005, 0xC90FDAA22168C235},
     {false, 0x0000, 0x0000000000000000}},
    {"-0 + -0 is -0",
     {true, 0x0000, 0x0000000000000000},
     '+',
     {true, 0x0000, 0x0000000000000000},
     {true, 0x0000, 0x0000000000000000}},
    {"+0 + -0 is +0",
     {false, 0x0000, 0x0000000000000000},
     '+',
     {true, 0x0000, 0x0000000000000000},
     {false, 0x0000, 0x0000000000000000}},
    {"-0 - +0 is -0",
     {true, 0x0000, 0x0000000000000000},
     '-',
     {false, 0x0000, 0x0000000000000000},
     {true, 0x0000, 0x0000000000000000}},
    {"cancellation leaves one bit",
     {false, 0x3FFF, 0x8000000000000000},
     '-',
     {false, 0x3FFE, 0xFFFFFFFFFFFFFFFF},
     {false, 0x3FBF, 0x8000000000000000}},
    {"subtraction borrows across 65 bits",
     {false, 0x3FFF, 0x8000000000000000},
     '-',
     {false, 0x3FBE, 0x8000000000000001},
     {false, 0x3FFE, 0xFFFFFFFFFFFFFFFF}},
    {"denormal vanishes beside 1",
     {false, 0x3FFF, 0x8000000000000000},
     '+',
     {false, 0x0000, 0x0000000000000001},
     {false, 0x3FFF, 0x8000000000000000}},
    {"largest plus half its last place overflows",
     {false, 0x7FFE, 0xFFFFFFFFFFFFFFFF},
     '+',
     {false, 0x7FBE, 0x8000000000000000},
     {false, 0x7FFF, 0x8000000000000000}},
    {"largest plus largest overflows",
     {false, 0x7FFE, 0xFFFFFFFFFFFFFFFF},
     '+',
     {false, 0x7FFE, 0xFFFFFFFFFFFFFFFF},
     {false, 0x7FFF, 0x8000000000000000}},
    {"denormals add exactly",
     {false, 0x0000, 0x0000000000000001},
     '+',
     {false, 0x0000, 0x0000000000000001},
     {false, 0x0000, 0x0000000000000002}},
    {"denormals add up to the smallest normal",
     {false, 0x0000, 0x7FFFFFFFFFFFFFFF},
     '+',
     {false, 0x0000, 0x0000000000000001},
     {false, 0x0001, 0x8000000000000000}},
    {"smallest normals cancel to a denormal",
     {false, 0x0001, 0x8000000000000001},
     '-',
     {false, 0x0001, 0x8000000000000000},
     {false, 0x0000, 0x0000000000000001}},
    {"pseudo-denormal reads as exponent 1",
     {false, 0x0000, 0x8000000000000000},
     '+',
     {false, 0x0000, 0x0000000000000000},
     {false, 0x0001, 0x8000000000000000}},
    {"infinity minus infinity is invalid",
     {false, 0x7FFF, 0x8000000000000000},
     '-',
     {false, 0x7FFF, 0x8000000000000000},
     {true, 0x7FFF, 0xC000000000000000}},
    {"infinity plus infinity",
     {false, 0x7FFF, 0x8000000000000000},
     '+',
     {false, 0x7FFF, 0x8000000000000000},
     {false, 0x7FFF, 0x8000000000000000}},
    {"unnormal operand is invalid",
     {false, 0x4000, 0x4000000000000000},
     '+',
     {false, 0x3FFF, 0x8000000000000000},
     {true, 0x7FFF, 0xC000000000000000}},
    {"pseudo-infinity operand is invalid",
     {false, 0x3FFF, 0x8000000000000000},
     '+',
     {false, 0x7FFF, 0x0000000000000000},
     {true, 0x7FFF, 0xC000000000000000}},
    {"unsupported wins over a NaN",
     {false, 0x7FFF, 0xC000000000000001},
     '+',
     {false, 0x7FFF, 0x4000000000000001},
     {true, 0x7FFF, 0xC000000000000000}},
    {"quiet NaN wins over a signalling one with a larger significand",
     {false, 0x7FFF, 0xC000000000000001},
     '+',
     {false, 0x7FFF, 0x8000000000000003},
     {false, 0x7FFF, 0xC000000000000001}},
    {"of two quiet NaNs the larger significand",
     {false, 0x7FFF, 0xC000000000000001},
     '-',
     {true, 0x7FFF, 0xC000000000000002},
     {true, 0x7FFF, 0xC000000000000002}},
    {"of two equal NaNs the positive one",
     {true, 0x7FFF, 0xC000000000000005},
     '*',
     {false, 0x7FFF, 0xC000000000000005},
     {false, 0x7FFF, 0xC000000000000005}},
    {"signalling NaN comes out quiet",
     {false, 0x7FFF, 0x8000000000000003},
     '/',
     {false, 0x3FFF, 0x8000000000000000},
     {false, 0x7FFF, 0xC000000000000003}},
    {"product on a tie below an odd significand",
     {false, 0x3FFE, 0xC000000000000000},
     '*',
     {false, 0x3FFF, 0x8000000000000001},
     {false, 0x3FFE, 0xC000000000000002}},
    {"1.5 times 1+3ulp on a tie below an even significand",
     {false, 0x3FFF, 0xC000000000000000},
     '*',
     {false, 0x3FFF, 0x8000000000000003},
     {false, 0x3FFF, 0xC000000000000004}},
    {"product overflows",
     {false, 0x7FFE, 0xFFFFFFFFFFFFFFFF},
     '*',
     {false, 0x4000, 0x8000000000000000},
     {false, 0x7FFF, 0x8000000000000000}},
    {"product denormalises exactly",
     {false, 0x0001, 0x8000000000000000},
     '*',
     {false, 0x3FFE, 0x8000000000000000},
     {false, 0x0000, 0x4000000000000000}},
    {"denormal product rounds a tie to even",
     {false, 0x0001, 0x8000000000000001},
     '*',
     {false, 0x3FFE, 0x8000000000000000},
     {false, 0x0000, 0x4000000000000000}},
    {"denormal product rounds a tie up",
     {false, 0x0001, 0x8000000000000003},
     '*',
     {false, 0x3FFE, 0x8000000000000000},
     {false, 0x0000, 0x4000000000000002}},
    {"denormal product rounds up into the smallest normal",
     {false, 0x0001, 0xFFFFFFFFFFFFFFFF},
     '*',
     {false, 0x3FFE, 0x8000000000000000},
     {false, 0x0001, 0x8000000000000000}},
    {"half the smallest denormal rounds to zero",
     {false, 0x0000, 0x0000000000000001},
     '*',
     {false, 0x3FFE, 0x8000000000000000},
     {false, 0x0000, 0x0000000000000000}},
    {"three quarters of the smallest denormal rounds up",
     {false, 0x0000, 0x0000000000000001},
     '*',
     {false, 0x3FFE, 0xC000000000000000},
     {false, 0x0000, 0x0000000000000001}},
    {"a negative product underflows to -0",
     {true, 0x0000, 0x0000000000000001},
     '*',
     {false, 0x3FFD, 0x8000000000000000},
     {true, 0x0000, 0x0000000000000000}},
    {"denormal times a large number is normal",
     {false, 0x0000, 0x0000000000000003},
     '*',
     {false, 0x7FFE, 0x8000000000000000},
     {false, 0x3FC2, 0xC000000000000000}},
    {"zero times infinity is invalid",
     {false, 0x0000, 0x0000000000000000},
     '*',
     {false, 0x7FFF, 0x8000000000000000},
     {true, 0x7FFF, 0xC000000000000000}},
    {"-0 times a positive number is -0",
     {true, 0x0000, 0x0000000000000000},
     '*',
     {false, 0x3FFF, 0x8000000000000000},
     {true, 0x0000, 0x0000000000000000}},
    {"infinity times a negative number",
     {false, 0x7FFF, 0x8000000000000000},
     '*',
     {true, 0x3FFF, 0x8000000000000000},
     {true, 0x7FFF, 0x8000000000000000}},
    {"one third",
     {false, 0x3FFF, 0x8000000000000000},
     '/',
     {false, 0x4000, 0xC000000000000000},
     {false, 0x3FFD, 0xAAAAAAAAAAAAAAAB}},
    {"two thirds",
     {false, 0x4000, 0x8000000000000000},
     '/',
     {false, 0x4000, 0xC000000000000000},
     {false, 0x3FFE, 0xAAAAAAAAAAAAAAAB}},
    {"quotient of largest significands",
     {false, 0x3FFF, 0xFFFFFFFFFFFFFFFF},
     '/',
     {false, 0x3FFF, 0xFFFFFFFFFFFFFFFE},
     {false, 0x3FFF, 0x8000000000000001}},
    {"quotient of neighbours below one",
     {false, 0x3FFF, 0xFFFFFFFFFFFFFFFE},
     '/',
     {false, 0x3FFF, 0xFFFFFFFFFFFFFFFF},
     {false, 0x3FFE, 0xFFFFFFFFFFFFFFFF}},
    {"1 / 10",
     {false, 0x3FFF, 0x8000000000000000},
     '/',
     {false, 0x4002, 0xA000000000000000},
     {false, 0x3FFB, 0xCCCCCCCCCCCCCCCD}},
    {"division by +0",
     {true, 0x3FFF, 0x8000000000000000},
     '/',
     {false, 0x0000, 0x0000000000000000},
     {true, 0x7FFF, 0x8000000000000000}},
    {"division by -0",
     {false, 0x3FFF, 0x8000000000000000},
     '/',
     {true, 0x0000, 0x0000000000000000},
     {true, 0x7FFF, 0x8000000000000000}},
    {"0 / 0 is invalid",
     {false, 0x0000, 0x0000000000000000},
     '/',
     {false, 0x0000, 0x0000000000000000},
     {true, 0x7FFF, 0xC000000000000000}},
    {"infinity / infinity is invalid",
     {false, 0x7FFF, 0x8000000000000000},
     '/',
     {true, 0x7FFF, 0x8000000000000000},
     {true, 0x7FFF, 0xC000000000000000}},
    {"1 / infinity",
     {false, 0x3FFF, 0x8000000000000000},
     '/',
     {true, 0x7FFF, 0x8000000000000000},
     {true, 0x0000, 0x0000000000000000}},
    {"quotient overflows",
     {false, 0x7FFE, 0xFFFFFFFFFFFFFFFF},
     '/',
     {false, 0x3FFD, 0x8000000000000000},
     {false, 0x7FFF, 0x8000000000000000}},
    {"quotient denormalises",
     {false, 0x3FFF, 0x8000000000000000},
     '/',
     {false, 0x7FFE, 0xFFFFFFFFFFFFFFFF},
     {false, 0x0000, 0x2000000000000000}},
    {"quotient of denormals",
     {false, 0x0000, 0x0000000000000003},
     '/',
     {false, 0x0000, 0x0000000000000002},
     {false, 0x3FFF, 0xC000000000000000}},
    {"quotient underflows to zero",
     {false, 0x0000, 0x0000000000000001},
     '/',
     {false, 0x4000, 0xC000000000000000},
     {false, 0x0000, 0x0000000000000000}},
};

// Turns the character of a table row into the operator of the type under test, so that one table
// and one loop serve all four operations. The operand order is kept, which matters for
// subtraction, division and the signs of their results.
SoftFloat80 apply(SoftFloat80 a, char operation, SoftFloat80 b) {
    switch (operation) {
        case '+':
            return a + b;
        case '-':
            return a - b;
        case '*':
            return a * b;
        // Division is the default so that every path returns a value. A further operation needs
        // its own case above, or its rows would be computed as quotients.
        default:
            return a / b;
    }
}

// EXPECT rather than ASSERT lets the loop go on after a failing row, so one run shows every row
// that differs.
TEST(SoftFloat80Test, ArithmeticGivesTheUnitsEncoding) {
    for (const ArithmeticCase& c : kArithmeticCases) {
        // Operands are built from their parts and not from double literals: a double has only 53
        // significant bits, so it could not hold a significand such as 0x8000000000000001, and it
        // has no counterpart of the unnormal and pseudo-denormal encodings.
        const SoftFloat80 result =
            apply(SoftFloat80::fromParts(c.a), c.operation, SoftFloat80::fromParts(c.b));
        EXPECT_EQ(result.parts(), c.expected) << c.what;
    }
}

// An operation with one operand and a result in the same format; the square root table uses it.
struct UnaryCase {
    const char* what;
    Float80Parts operand;
    Float80Parts expected;
};

// The root halves the unbiased exponent; when that is odd, one factor of 2 moves into the
// significand first. The smallest denormal is 2^-16445 = 2 × 2^-16446, so its root is sqrt(2) ×
// 2^-8223, with the biased exponent 16383 − 8223 = 0x1FE0. The root of 1 + 3 units in the last
// place is a little less than 1 + 1.5 units: treated as a tie it would go to the even ...02, so
// the expected ...01 shows that the remainder below the tie is taken into account.
constexpr UnaryCase kSquareRootCases[] = {
    {"sqrt(4)", {false, 0x4001, 0x8000000000000000}, {false, 0x4000, 0x8000000000000000}},
    {"sqrt(2)", {false, 0x4000, 0x8000000000000000}, {false, 0x3FFF, 0xB504F333F9DE6484}},
    {"perfect square of a 32-bit number",
     {false, 0x403E, 0xFFFFFFFE00000001},
     {false, 0x401E, 0xFFFFFFFF00000000}},
    {"root of the largest significand below 2",
     {false, 0x3FFF, 0xFFFFFFFFFFFFFFFE},
     {false, 0x3FFF, 0xB504F333F9DE6484}},
    {"just below a tie rounds down",
     {false, 0x3FFF, 0x8000000000000001},
     {false, 0x3FFF, 0x8000000000000000}},
    {"just below a tie above an odd root",
     {false, 0x3FFF, 0x8000000000000003},
     {false, 0x3FFF, 0x8000000000000001}},
    {"largest", {false, 0x7FFE, 0xFFFFFFFFFFFFFFFF}, {false, 0x5FFE, 0xFFFFFFFFFFFFFFFF}},
    {"smallest denormal", {false, 0x0000, 0x0000000000000001}, {false, 0x1FE0, 0xB504F333F9DE6484}},
    {"denormal with an odd exponent",
     {false, 0x0000, 0x0000000000000002},
     {false, 0x1FE1, 0x8000000000000000}},
    {"-0", {true, 0x0000, 0x0000000000000000}, {true, 0x0000, 0x0000000000000000}},
    {"+0", {false, 0x0000, 0x0000000000000000}, {false, 0x0000, 0x0000000000000000}},
    {"-1 is invalid", {true, 0x3FFF, 0x8000000000000000}, {true, 0x7FFF, 0xC000000000000000}},
    {"negative denormal is invalid",
     {true, 0x0000, 0x0000000000000001},
     {true, 0x7FFF, 0xC000000000000000}},
    {"+inf", {false, 0x7FFF, 0x8000000000000000}, {false, 0x7FFF, 0x8000000000000000}},
    {"-inf is invalid", {true, 0x7FFF, 0x8000000000000000}, {true, 0x7FFF, 0xC000000000000000}},
    {"signalling NaN", {true, 0x7FFF, 0x8000000000000007}, {true, 0x7FFF, 0xC000000000000007}},
    {"unnormal", {false, 0x4000, 0x4000000000000000}, {true, 0x7FFF, 0xC000000000000000}},
    {"pseudo-denormal", {false, 0x0000, 0x8000000000000000}, {false, 0x2000, 0x8000000000000000}},
};

// No tolerance is allowed: a correctly rounded root is the one nearest representable value, so a
// difference of one unit in the last place is a failure.
TEST(SoftFloat80Test, SquareRootIsCorrectlyRounded) {
    for (const UnaryCase& c : kSquareRootCases) {
        EXPECT_EQ(squareRoot(SoftFloat80::fromParts(c.operand)).parts(), c.expected) << c.what;
    }
}

// The operand times 2^power, brought back into the format with a single rounding.
struct ScaleCase {
    const char* what;
    Float80Parts operand;
    // A plain int, so its extreme values are legal input and the table holds them too. Adding such
    // a power to an exponent must not overflow the int.
    int power;
    Float80Parts expected;
};

constexpr ScaleCase kScaleCases[] = {
    {"one to the smallest denormal",
     {false, 0x3FFF, 0x8000000000000000},
     -16445,
     {false, 0x0000, 0x0000000000000001}},
    {"one to half the smallest denormal",
     {false, 0x3FFF, 0x8000000000000000},
     -16446,
     {false, 0x0000, 0x0000000000000000}},
    {"1.5 below the smallest denormal rounds up",
     {false, 0x3FFF, 0xC000000000000000},
     -16446,
     {false, 0x0000, 0x0000000000000001}},
    {"denormal result rounds a tie to even",
     {false, 0x3FFF, 0xC000000000000001},
     -16383,
     {false, 0x0000, 0x6000000000000000}},
    {"denormal result carries into the normal range",
     {false, 0x3FFF, 0xFFFFFFFFFFFFFFFF},
     -16383,
     {false, 0x0001, 0x8000000000000000}},
    {"largest doubled overflows",
     {false, 0x7FFE, 0xFFFFFFFFFFFFFFFF},
     1,
     {false, 0x7FFF, 0x8000000000000000}},
    {"denormal scaled into the normal range",
     {false, 0x0000, 0x0000000000000001},
     16445,
     {false, 0x3FFF, 0x8000000000000000}},
    {"negative below everything is -0",
     {true, 0x3FFF, 0x8000000000000000},
     -40000,
     {true, 0x0000, 0x0000000000000000}},
    {"huge scale overflows",
     {false, 0x0000, 0x0000000000000001},
     40000,
     {false, 0x7FFF, 0x8000000000000000}},
    {"infinity", {true, 0x7FFF, 0x8000000000000000}, -5, {true, 0x7FFF, 0x8000000000000000}},
    {"zero", {true, 0x0000, 0x0000000000000000}, 100, {true, 0x0000, 0x0000000000000000}},
    {"signalling NaN", {false, 0x7FFF, 0x8000000000000003}, 3, {false, 0x7FFF, 0xC000000000000003}},
    {"unnormal", {false, 0x4000, 0x4000000000000000}, 1, {true, 0x7FFF, 0xC000000000000000}},
    {"pseudo-denormal",
     {false, 0x0000, 0x8000000000000000},
     0,
     {false, 0x0001, 0x8000000000000000}},
    // The largest powers an int holds: no overflow of the exponent sum.
    {"smallest denormal by the largest power overflows",
     {false, 0x0000, 0x0000000000000001},
     std::numeric_limits<int>::max(),
     {false, 0x7FFF, 0x8000000000000000}},
    {"negative largest by the largest power overflows",
     {true, 0x7FFE, 0xFFFFFFFFFFFFFFFF},
     std::numeric_limits<int>::max(),
     {true, 0x7FFF, 0x8000000000000000}},
    {"largest by the smallest power is +0",
     {false, 0x7FFE, 0xFFFFFFFFFFFFFFFF},
     std::numeric_limits<int>::min(),
     {false, 0x0000, 0x0000000000000000}},
    {"smallest denormal by the smallest power is -0 when negative",
     {true, 0x0000, 0x0000000000000001},
     std::numeric_limits<int>::min(),
     {true, 0x0000, 0x0000000000000000}},
    {"infinity by the smallest power stays infinite",
     {false, 0x7FFF, 0x8000000000000000},
     std::numeric_limits<int>::min(),
     {false, 0x7FFF, 0x8000000000000000}},
};

// Scaling in several steps through the denormal range could round twice. A significand of 11 moved
// down three bits at once is 1.375 and gives 1; moved by one bit and then by two it is 5.5,
// rounded to 6, then 1.5, rounded to 2.
TEST(SoftFloat80Test, ScaleByPowerOfTwoRoundsOnce) {
    for (const ScaleCase& c : kScaleCases) {
        EXPECT_EQ(scaleByPowerOfTwo(SoftFloat80::fromParts(c.operand), c.power).parts(), c.expected)
            << c.what;
    }
}

// A conversion from the extended type to a narrower one. Bits is the unsigned integer as wide as
// the target: 32 bits for float, 64 for double.
template <typename Bits>
struct NarrowCase {
    const char* what;
    Float80Parts operand;
    // The bit pattern of the narrowed number, not its value, so that signed zeros and NaN payloads
    // can be checked as well.
    Bits expected;
};

// A normal float keeps the top 24 of the 64 significand bits, so a tie has exactly 0x8000000000 in
// the low 40: 0x8000008000000000 stays at the even 0x800000, while 0x8000018000000000 goes from
// 0x800001 up to 0x800002. Below the normal range more bits are dropped. Exponent 0x3F69 is
// 2^-150, half the smallest denormal float, so exactly that value gives zero and anything above it
// gives at least 1. A NaN keeps its top payload bits and gains the quiet bit.
constexpr NarrowCase<std::uint32_t> kToFloatCases[] = {
    {"largest float", {false, 0x407E, 0xFFFFFF0000000000}, 0x7F7FFFFF},
    {"just below the tie at the top rounds to the largest float",
     {false, 0x407E, 0xFFFFFF7FFFFFFFFF},
     0x7F7FFFFF},
    {"tie at the top (0x1.ffffffp127) rounds to infinity",
     {false, 0x407E, 0xFFFFFF8000000000},
     0x7F800000},
    {"beyond the range", {false, 0x7FFE, 0xFFFFFFFFFFFFFFFF}, 0x7F800000},
    {"tie below an even float", {false, 0x3FFF, 0x8000008000000000}, 0x3F800000},
    {"tie below an odd float", {false, 0x3FFF, 0x8000018000000000}, 0x3F800002},
    {"half the smallest denormal rounds to zero", {false, 0x3F69, 0x8000000000000000}, 0x00000000},
    {"just above half the smallest denormal", {true, 0x3F69, 0x8000000000000001}, 0x80000001},
    {"1.5 smallest denormals", {false, 0x3F6A, 0xC000000000000000}, 0x00000002},
    {"largest denormal rounds up into the normal range",
     {false, 0x3F80, 0xFFFFFFF000000000},
     0x00800000},
    {"extended denormal", {false, 0x0000, 0x0000000000000001}, 0x00000000},
    {"quiet NaN loses low payload", {false, 0x7FFF, 0xC000000000000001}, 0x7FC00000},
    {"negative NaN keeps top payload", {true, 0x7FFF, 0xFFFFFFFFFFFFFFFF}, 0xFFFFFFFF},
    {"signalling NaN is quieted", {false, 0x7FFF, 0x8000010000000000}, 0x7FC00001},
    {"unnormal is the default NaN", {false, 0x4000, 0x4000000000000000}, 0xFFC00000},
    {"-inf", {true, 0x7FFF, 0x8000000000000000}, 0xFF800000},
    {"-0", {true, 0x0000, 0x0000000000000000}, 0x80000000},
};

// A normal double keeps 53 bits and drops 11, so a tie has exactly 0x400 in the low 11. At the top
// of the range ...FC00 is such a tie above an odd significand and carries into infinity, while
// ...FBFF lies just below and gives the largest double. In the denormal range, 1.25 × 2^-1073 is
// 2.5 times the smallest denormal and goes to the even 2.
constexpr NarrowCase<std::uint64_t> kToDoubleCases[] = {
    {"tie at the top rounds to infinity", {false, 0x43FE, 0xFFFFFFFFFFFFFC00}, 0x7FF0000000000000},
    {"just below the tie at the top", {false, 0x43FE, 0xFFFFFFFFFFFFFBFF}, 0x7FEFFFFFFFFFFFFF},
    {"tie below an odd double", {false, 0x3FFF, 0x8000000000000C00}, 0x3FF0000000000002},
    {"tie below an even double", {false, 0x3FFF, 0x8000000000000400}, 0x3FF0000000000000},
    {"half the smallest denormal rounds to zero",
     {true, 0x3BCC, 0x8000000000000000},
     0x8000000000000000},
    {"1.5 smallest denormals round to 2", {false, 0x3BCD, 0xC000000000000000}, 0x0000000000000002},
    {"denormal tie to even", {false, 0x3BCE, 0xA000000000000000}, 0x0000000000000002},
    {"smallest normal double", {false, 0x3C01, 0x8000000000000000}, 0x0010000000000000},
    {"extended far below rounds to zero", {false, 0x0100, 0x8000000000000000}, 0x0000000000000000},
    {"NaN payload truncated", {false, 0x7FFF, 0xC000000000000FFF}, 0x7FF8000000000001},
    {"signalling NaN is quieted", {true, 0x7FFF, 0x8000000000000800}, 0xFFF8000000000001},
    {"pseudo-NaN is the default NaN", {false, 0x7FFF, 0x4000000000000001}, 0xFFF8000000000000},
    {"largest extended overflows", {true, 0x7FFE, 0xFFFFFFFFFFFFFFFF}, 0xFFF0000000000000},
};

// Both tables start from the extended encoding, so each result is rounded once. Reaching float by
// way of double would round twice and could miss a value just below or above a tie.
TEST(SoftFloat80Test, NarrowingRoundsAsTheUnitsStore) {
    for (const auto& c : kToFloatCases) {
        // The result is compared through its bits: as floats, two equal NaNs would fail the check
        // and a zero of the wrong sign would pass it.
        const float narrowed = SoftFloat80::fromParts(c.operand).toFloat();
        EXPECT_EQ(bitCast<std::uint32_t>(narrowed), c.expected) << c.what;
    }
    // The same check for double, whose bit pattern needs the 64-bit integer.
    for (const auto& c : kToDoubleCases) {
        const double narrowed = SoftFloat80::fromParts(c.operand).toDouble();
        EXPECT_EQ(bitCast<std::uint64_t>(narrowed), c.expected) << c.what;
    }
}

// A conversion into the extended type. The same struct serves the floating-point tables and the
// integer tables further down.
template <typename Bits>
struct WidenCase {
    // For float and double this is the bit pattern of the source; for the integer tables it is the
    // number itself.
    Bits bits;
    Float80Parts expected;
};

// The wider format holds all 53 bits and a larger exponent range, so nothing is rounded and
// denormal doubles become normal: the pattern 1 is 2^-1074, with exponent 16383 − 1074 = 0x3BCD
// and only the integer bit set. A NaN payload moves up 11 bits, so the signalling
// 0xFFF0000000000001 becomes 0x800 with the integer and quiet bits added.
constexpr WidenCase<std::uint64_t> kFromDoubleCases[] = {
    {0x0000000000000001, {false, 0x3BCD, 0x8000000000000000}},
    {0x800FFFFFFFFFFFFF, {true, 0x3C00, 0xFFFFFFFFFFFFF000}},
    {0x0010000000000000, {false, 0x3C01, 0x8000000000000000}},
    {0x7FEFFFFFFFFFFFFF, {false, 0x43FE, 0xFFFFFFFFFFFFF800}},
    {0x8000000000000000, {true, 0x0000, 0x0000000000000000}},
    {0x7FF0000000000000, {false, 0x7FFF, 0x8000000000000000}},
    {0xFFF0000000000001, {true, 0x7FFF, 0xC000000000000800}},
    {0x7FF8000000000000, {false, 0x7FFF, 0xC000000000000000}},
    {0x3FF0000000000001, {false, 0x3FFF, 0x8000000000000800}},
};

// Here the fraction moves up 40 bits. The largest denormal, 0x7FFFFF × 2^-149, has 23 significant
// bits; its leading one is worth 2^-127 and moves up to the integer bit, which gives exponent
// 16383 − 127 = 0x3F80.
constexpr WidenCase<std::uint32_t> kFromFloatCases[] = {
    {0x00000001, {false, 0x3F6A, 0x8000000000000000}},
    {0x807FFFFF, {true, 0x3F80, 0xFFFFFE0000000000}},
    {0x7F7FFFFF, {false, 0x407E, 0xFFFFFF0000000000}},
    {0xFF800000, {true, 0x7FFF, 0x8000000000000000}},
    {0x7F800001, {false, 0x7FFF, 0xC000010000000000}},
    {0xFFC00000, {true, 0x7FFF, 0xC000000000000000}},
    {0x80000000, {true, 0x0000, 0x0000000000000000}},
    {0x3F800001, {false, 0x3FFF, 0x8000010000000000}},
};

// The sources are made from bit patterns because signalling NaNs and NaNs with a chosen payload
// have no ordinary literal. The failure message prints the pattern in hexadecimal, as the tables
// write it.
TEST(SoftFloat80Test, WideningIsExactAndQuietsNans) {
    for (const auto& c : kFromDoubleCases) {
        EXPECT_EQ(SoftFloat80::fromDouble(bitCast<double>(c.bits)).parts(), c.expected)
            << std::hex << c.bits;
    }
    for (const auto& c : kFromFloatCases) {
        EXPECT_EQ(SoftFloat80::fromFloat(bitCast<float>(c.bits)).parts(), c.expected)
            << std::hex << c.bits;
    }
}

// The magnitude of INT64_MIN is 2^63, which no positive int64 can hold, so a plain negation before
// the conversion would overflow. The largest int64 has only 63 significant bits: its leading one
// moves up one place, giving the significand 0xFFFFFFFFFFFFFFFE with exponent 62, stored as
// 0x403D.
constexpr WidenCase<std::int64_t> kFromInt64Cases[] = {
    {INT64_MIN, {true, 0x403E, 0x8000000000000000}},
    {9223372036854775807, {false, 0x403D, 0xFFFFFFFFFFFFFFFE}},
    {-1, {true, 0x3FFF, 0x8000000000000000}},
    {0, {false, 0x0000, 0x0000000000000000}},
    {1, {false, 0x3FFF, 0x8000000000000000}},
    {-10, {true, 0x4002, 0xA000000000000000}},
};

// The significand is as wide as the integer, so even 2^64 − 1 stays exact, where a double would
// round it to 2^64. The last row is 10^18: four leading zero bits are shifted out, so the exponent
// is 63 − 4 = 59, stored as 0x403A.
constexpr WidenCase<std::uint64_t> kFromUint64Cases[] = {
    {0xFFFFFFFFFFFFFFFF, {false, 0x403E, 0xFFFFFFFFFFFFFFFF}},
    {0x8000000000000000, {false, 0x403E, 0x8000000000000000}},
    {0x0000000000000000, {false, 0x0000, 0x0000000000000000}},
    {0x0000000000000001, {false, 0x3FFF, 0x8000000000000000}},
    {0x0DE0B6B3A7640000, {false, 0x403A, 0xDE0B6B3A76400000}},
};

// Both directions are checked. The way back starts from the expected encoding and not from the
// result of the first conversion, so two errors that cancel each other cannot pass.
TEST(SoftFloat80Test, IntegersConvertExactly) {
    for (const auto& c : kFromInt64Cases) {
        EXPECT_EQ(SoftFloat80::fromInt64(c.bits).parts(), c.expected) << c.bits;
        // Only values from zero up are converted back, because wholeToUint64 returns an unsigned
        // number and a negative one has no counterpart there.
        if (c.bits >= 0) {
            EXPECT_EQ(SoftFloat80::fromParts(c.expected).wholeToUint64(),
                      static_cast<std::uint64_t>(c.bits));
        }
    }
    for (const auto& c : kFromUint64Cases) {
        EXPECT_EQ(SoftFloat80::fromUint64(c.bits).parts(), c.expected) << c.bits;
        EXPECT_EQ(SoftFloat80::fromParts(c.expected).wholeToUint64(), c.bits);
    }
}

// Which of ==, < and > hold; none of them for an unordered pair.
struct CompareCase {
    const char* what;
    Float80Parts a;
    Float80Parts b;
    // At most one of the three flags is true in a row, and the expectations for !=, <= and >= are
    // derived from them.
    bool equal;
    bool less;
    bool greater;
};

// The biased exponent 0x3FFF stands for 2^0, and the integer bit alone is a significand of 1.
constexpr Float80Parts kOne{false, 0x3FFF, 0x8000000000000000};
// The bit below the integer bit makes this NaN quiet; the lowest bit gives it a payload.
constexpr Float80Parts kQuietNan{false, 0x7FFF, 0xC000000000000001};
// The exponent is not zero, yet the integer bit is clear. Read by the usual formula this would be
// 0.5 × 2 = 1, the same value as kOne, so the row that compares the two fails if the encoding is
// not recognised as unsupported.
constexpr Float80Parts kUnnormal{false, 0x4000, 0x4000000000000000};

// These rows rule out a plain comparison of the fields. Zeros of different sign are equal; among
// negative numbers the larger magnitude is the smaller value; and exponents 0 and 1 share one
// scale, so a pseudo-denormal with exponent 0 equals the smallest normal with exponent 1.
constexpr CompareCase kCompareCases[] = {
    {"-0 equals +0", {true, 0, 0}, {false, 0, 0}, true, false, false},
    {"1 below 2", kOne, {false, 0x4000, 0x8000000000000000}, false, true, false},
    {"-1 above -2",
     {true, 0x3FFF, 0x8000000000000000},
     {true, 0x4000, 0x8000000000000000},
     false,
     false,
     true},
    {"-1 below +0", {true, 0x3FFF, 0x8000000000000000}, {false, 0, 0}, false, true, false},
    {"smallest denormal above +0", {false, 0, 1}, {false, 0, 0}, false, false, true},
    {"negative denormal below -0", {true, 0, 1}, {true, 0, 0}, false, true, false},
    {"pseudo-denormal equals the smallest normal",
     {false, 0, 0x8000000000000000},
     {false, 1, 0x8000000000000000},
     true,
     false,
     false},
    {"largest denormal below the smallest normal",
     {false, 0, 0x7FFFFFFFFFFFFFFF},
     {false, 1, 0x8000000000000000},
     false,
     true,
     false},
    {"-inf below the most negative number",
     {true, 0x7FFF, 0x8000000000000000},
     {true, 0x7FFE, 0xFFFFFFFFFFFFFFFF},
     false,
     true,
     false},
    {"+inf equals +inf",
     {false, 0x7FFF, 0x8000000000000000},
     {false, 0x7FFF, 0x8000000000000000},
     true,
     false,
     false},
    {"NaN unordered with itself", kQuietNan, kQuietNan, false, false, false},
    {"NaN unordered with 1", kOne, kQuietNan, false, false, false},
    {"unnormal unordered with 1", kUnnormal, kOne, false, false, false},
};

TEST(SoftFloat80Test, ComparisonsFollowValues) {
    for (const CompareCase& c : kCompareCases) {
        const SoftFloat80 a = SoftFloat80::fromParts(c.a), b = SoftFloat80::fromParts(c.b);
        EXPECT_EQ(a == b, c.equal) << c.what;
        // This is true for an unordered pair, so a NaN is unequal even to itself.
        EXPECT_EQ(a != b, !c.equal) << c.what;
        EXPECT_EQ(a < b, c.less) << c.what;
        // It has to be less or equal, not the negation of greater. For 1 and a NaN, a > b is
        // false, so its negation would be true, while the expected answer is false.
        EXPECT_EQ(a <= b, c.less || c.equal) << c.what;
        EXPECT_EQ(a > b, c.greater) << c.what;
        EXPECT_EQ(a >= b, c.greater || c.equal) << c.what;
    }
}

// In each row exactly one of nan, inf and finite is true; zero is a special case of finite.
struct ClassCase {
    const char* what;
    Float80Parts operand;
    bool nan;
    bool inf;
    bool finite;
    bool zero;
};

// An unsupported encoding is unordered like a NaN, as the unit compares it.
constexpr ClassCase kClassCases[] = {
    {"-0", {true, 0, 0}, false, false, true, true},
    {"denormal", {false, 0, 1}, false, false, true, false},
    {"pseudo-denormal", {false, 0, 0x8000000000000000}, false, false, true, false},
    {"largest", {false, 0x7FFE, 0xFFFFFFFFFFFFFFFF}, false, false, true, false},
    {"-inf", {true, 0x7FFF, 0x8000000000000000}, false, true, false, false},
    {"quiet NaN", kQuietNan, true, false, false, false},
    {"signalling NaN", {true, 0x7FFF, 0x8000000000000001}, true, false, false, false},
    {"unnormal", kUnnormal, true, false, false, false},
    {"pseudo-zero", {false, 0x3FFF, 0}, true, false, false, false},
    {"pseudo-infinity", {false, 0x7FFF, 0}, true, false, false, false},
};

// The predicates are checked side by side on every row, so an encoding that falls into two
// classes, or into none, is noticed.
TEST(SoftFloat80Test, ClassificationFollowsTheUnitsComparisons) {
    for (const ClassCase& c : kClassCases) {
        const SoftFloat80 a = SoftFloat80::fromParts(c.operand);
        EXPECT_EQ(isNan(a), c.nan) << c.what;
        EXPECT_EQ(isInf(a), c.inf) << c.what;
        EXPECT_EQ(isFinite(a), c.finite) << c.what;
        EXPECT_EQ(isZero(a), c.zero) << c.what;
        // The sign needs no column of its own: it is the stored bit whatever the class, so -0 and
        // a negative NaN report it too.
        EXPECT_EQ(signBit(a), c.operand.negative) << c.what;
    }
}

// Negation must not be computed as 0 - x: that would give +0 for +0, make the signalling NaN quiet
// and turn the unnormal into the default NaN. The four operands cover these cases and an ordinary
// number.
TEST(SoftFloat80Test, NegateAndAbsTouchOnlyTheSign) {
    for (const Float80Parts parts : {Float80Parts{true, 0x7FFF, 0x8000000000000001}, kUnnormal,
                                     Float80Parts{false, 0, 0}, kOne}) {
        const SoftFloat80 a = SoftFloat80::fromParts(parts);
        // Exponent and significand must come back unchanged, which also shows that fromParts and
        // parts keep unsupported encodings as they are.
        EXPECT_EQ((-a).parts(), (Float80Parts{!parts.negative, parts.exponent, parts.significand}));
        EXPECT_EQ(abs(a).parts(), (Float80Parts{false, parts.exponent, parts.significand}));
    }
}

}  // namespace
}  // namespace zemlix::calc
