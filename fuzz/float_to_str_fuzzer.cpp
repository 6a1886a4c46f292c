// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: FloatToStrF on any single and any extended bit pattern at any
// precision. The input is one byte of precision (signed, so that values
// beyond 2 … 18 come up), then four bytes of a single, then ten bytes of an
// extended value; missing bytes count as zero.
//
// Every text must have the documented shape and the kind the value asks for.
// The digits at a precision must be the 18-digit text rounded half away from
// zero, since the formatter rounds those 18 digits. The single's precision-9
// text must read back to the same single with both separators.
#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "decimal_separator.h"
#include "extended.h"
#include "fuzz_check.h"
#include "number_text.h"
#include "number_text_shape.h"

namespace {

using zemlix::calc::DecimalSeparator;
using zemlix::calc::Float80;
using zemlix::calc::Float80Parts;
using zemlix::checks::kindOf;
using zemlix::checks::NumberText;
using zemlix::fuzz::require;

constexpr int kAllDigits = 18;
constexpr int kReadBackPrecision = 9;
constexpr int kUnusedDigits = 2;
constexpr int kSingleExponentDigits = 2;    // at most 45
constexpr int kExtendedExponentDigits = 4;  // at most 4951
constexpr std::size_t kExtendedBytes = 10;

const DecimalSeparator& fullStop() {
    static const DecimalSeparator separator;
    return separator;
}

const DecimalSeparator& comma() {
    static const DecimalSeparator separator = DecimalSeparator::fromUtf8(",");
    return separator;
}

std::string format(Float80 value, int precision, const DecimalSeparator& separator) {
    return zemlix::calc::FloatToStrF(value, zemlix::calc::ffGeneral, precision, kUnusedDigits,
                                     separator);
}

// What a failure names: the value's bit pattern, the precision and the text.
std::string detail(const std::string& subject, int precision, const std::string& text) {
    return subject + " at precision " + std::to_string(precision) + " gave " + text;
}

NumberText read(const std::string& text, int precision, char separator, int exponentDigits,
                const std::string& subject) {
    NumberText result;
    std::string problem;
    const int clamped = zemlix::checks::clampedPrecision(precision);
    require(zemlix::checks::readNumberText(
                text, clamped, separator,
                zemlix::checks::maxNumberTextLength(clamped, exponentDigits), result, problem),
            "number text of the wrong shape (" + problem + ")", detail(subject, precision, text));
    return result;
}

// The 18 digits rounded to `precision` digits, half away from zero.
NumberText roundedDigits(const NumberText& all, int precision) {
    std::string digits = all.digits;
    digits.resize(kAllDigits, '0');
    NumberText result = all;
    const auto kept = static_cast<std::size_t>(precision);
    result.digits = digits.substr(0, kept);
    if (digits[kept] >= '5') {
        std::size_t i = kept;
        while (i > 0 && result.digits[i - 1] == '9') {
            result.digits[--i] = '0';
        }
        if (i == 0) {
            result.digits = "1";
            ++result.exponent;
        } else {
            ++result.digits[i - 1];
        }
    }
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    return result;
}

// The text of `value` at `precision` with the full stop: checked against the
// kind of value, the comma text, the clamped precision and the 18 digits.
NumberText checkText(Float80 value, int precision, NumberText::Kind kind, int exponentDigits,
                     const std::string& subject) {
    const std::string text = format(value, precision, fullStop());
    const std::string failure = detail(subject, precision, text);
    const NumberText shown = read(text, precision, '.', exponentDigits, subject);
    require(shown.kind == kind, "wrong kind of text for the value", failure);
    if (kind == NumberText::Kind::Number) {
        require(shown.negative == signBit(value), "wrong sign", failure);
    }

    std::string withComma = text;
    std::replace(withComma.begin(), withComma.end(), '.', ',');
    require(format(value, precision, comma()) == withComma,
            "the comma changes more than the separator", failure);
    const int clamped = zemlix::checks::clampedPrecision(precision);
    require(format(value, clamped, fullStop()) == text, "an out-of-range precision is not clamped",
            failure);

    if (kind == NumberText::Kind::Number) {
        const std::string allText = format(value, kAllDigits, fullStop());
        const NumberText expected =
            roundedDigits(read(allText, kAllDigits, '.', exponentDigits, subject), clamped);
        require(shown.digits == expected.digits && shown.exponent == expected.exponent,
                "digits are not the 18 digits " + allText + " rounded", failure);
    }
    return shown;
}

std::string hex(std::uint64_t value, int digits) {
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) {
        text[static_cast<std::size_t>(i)] = "0123456789ABCDEF"[value & 0xFU];
    }
    return text;
}

void checkSingle(std::uint32_t bits, int precision) {
    const float value = std::bit_cast<float>(bits);
    const std::string subject = "single 0x" + hex(bits, 8);
    checkText(Float80::fromFloat(value), precision, kindOf(value), kSingleExponentDigits, subject);
    if (!std::isfinite(value)) return;
    // Negative zero is written as 0 and comes back as positive zero.
    const std::uint32_t expected = value == 0.0F ? 0U : bits;
    for (const DecimalSeparator* separator : {&fullStop(), &comma()}) {
        const std::string text = format(Float80::fromFloat(value), kReadBackPrecision, *separator);
        const float back = zemlix::calc::storeSingle(zemlix::calc::StrToFloat(text, *separator));
        require(std::bit_cast<std::uint32_t>(back) == expected,
                "the precision-9 text does not read back to the same single",
                detail(subject, kReadBackPrecision, text));
    }
}

// What an extended bit pattern must give. A pattern with the exponent field
// zero is written as 0 whatever its significand; patterns that no operation
// produces (an integer bit that disagrees with the exponent field) are
// invalid operands and need only a well-formed text.
void checkExtended(const std::array<std::uint8_t, kExtendedBytes>& bytes, int precision) {
    std::uint64_t significand = 0;
    for (std::size_t i = 0; i < sizeof significand; ++i) {
        significand |= std::uint64_t{bytes[i]} << (8 * i);
    }
    const unsigned signAndExponent = static_cast<unsigned>(bytes[9]) << 8 | bytes[8];
    const Float80Parts parts{(signAndExponent & 0x8000U) != 0,
                             static_cast<std::uint16_t>(signAndExponent & 0x7FFFU), significand};
    const Float80 value = Float80::fromParts(parts);
    const bool integerBit = (significand & zemlix::calc::kFloat80IntegerBit) != 0;
    const std::string subject =
        "extended 0x" + hex(signAndExponent, 4) + ":" + hex(significand, 16);
    if (parts.exponent == 0 || integerBit) {
        checkText(value, precision, kindOf(parts), kExtendedExponentDigits, subject);
    } else {
        const std::string text = format(value, precision, fullStop());
        read(text, precision, '.', kExtendedExponentDigits, subject);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, 1 + 4 + kExtendedBytes> input{};
    std::memcpy(input.data(), data, std::min(size, input.size()));
    const int precision = static_cast<std::int8_t>(input[0]);
    // Both values little-endian, so that a corpus means the same everywhere.
    std::uint32_t singleBits = 0;
    for (std::size_t i = 0; i < sizeof singleBits; ++i) {
        singleBits |= std::uint32_t{input[1 + i]} << (8 * i);
    }
    std::array<std::uint8_t, kExtendedBytes> extendedBytes{};
    std::memcpy(extendedBytes.data(), input.data() + 5, kExtendedBytes);

    for (const int p : {precision, INT_MIN, INT_MAX}) {
        checkSingle(singleBits, p);
        checkExtended(extendedBytes, p);
    }
    return 0;
}
