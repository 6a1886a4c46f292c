// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: StrToFloat on any bytes, with the full stop and with the
// comma. A text is either read as a finite number that agrees with the
// grammar's second reading, or refused with the one conversion error whose
// message quotes it unchanged; nothing else may come out.
//
// The reference value comes from the C library's strtold, which rounds
// correctly to the x87 extended type: this target is built where long double
// is that type, for either path of the calculators.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "decimal_separator.h"
#include "exceptions.h"
#include "fuzz_check.h"
#include "number_syntax.h"
#include "number_text.h"
#include "x87_float80.h"

namespace {

using zemlix::calc::DecimalSeparator;
using zemlix::calc::Float80;
using zemlix::fuzz::DecimalNumber;
using zemlix::fuzz::require;

// The largest extended value is about 1.19 · 10^4932. Up to 10^4931 every
// value and every accumulated digit string is in range; from 10^4933 on none
// is; in between the rounding decides and either answer is right.
constexpr long long kSurelyInRange = 4931;
constexpr long long kSurelyBeyond = 4933;
// Powers of ten this low make the value zero whatever the digits.
constexpr long long kZeroPower = -5120;
// From here down to the smallest normal the relative error bound holds.
constexpr long long kNormalOrder = -4900;
// A few roundings per digit and per scaling step, each of 2^-64, stay far
// below this.
constexpr double kRelativeTolerance = 1e-15;
// With at most this many digits and this power of ten the conversion is one
// rounding of exact operands: the nearest extended value.
constexpr std::size_t kExactDigits = 19;
constexpr long long kExactPower = 27;

// The decimal number as text for strtold, which rounds correctly.
Float80 referenceValue(const DecimalNumber& number) {
    const std::string text =
        (number.negative ? "-" : "") + number.digits + "e" + std::to_string(number.power);
    const auto reference =
        zemlix::calc::X87Float80::fromLongDouble(std::strtold(text.c_str(), nullptr));
    return Float80::fromParts(reference.parts());
}

void checkAccepted(std::string_view text, Float80 value, const DecimalNumber& number,
                   long long order) {
    require(isFinite(value), "StrToFloat gave a value that is not finite", text);
    require(signBit(value) == number.negative, "StrToFloat lost the sign", text);
    if (number.digits.empty()) {
        require(isZero(value), "digits that are all zero did not read as zero", text);
        return;
    }
    if (number.power <= kZeroPower) {
        require(isZero(value), "a power of ten below -5119 did not read as zero", text);
        return;
    }
    const Float80 reference = referenceValue(number);
    if (number.digits.size() <= kExactDigits && std::llabs(number.power) <= kExactPower) {
        require(value.parts() == reference.parts(), "not the nearest extended value", text);
    } else if (order > kNormalOrder) {
        require(abs(value - reference) <= Float80::fromDouble(kRelativeTolerance) * abs(reference),
                "value far from the decimal number", text);
    }
}

void checkReading(std::string_view text, const DecimalSeparator& separator) {
    const auto number = zemlix::fuzz::readDecimalNumber(text, separator.utf8()[0]);
    const auto length = number ? static_cast<long long>(number->digits.size()) : 0;
    // The value lies in [10^(order-1), 10^order).
    const long long order = number ? length + number->power : 0;
    const bool scaled = number && !number->digits.empty() && number->power > kZeroPower;
    try {
        const Float80 value = zemlix::calc::StrToFloat(text, separator);
        require(number.has_value(), "StrToFloat accepted a text that is not a number", text);
        require(length < kSurelyBeyond && (!scaled || order - 1 < kSurelyBeyond),
                "StrToFloat accepted a number beyond the extended range", text);
        checkAccepted(text, value, *number, order);
    } catch (const zemlix::calc::EConvertError& e) {
        const std::string expected =
            "'" + std::string(text) + "' is not a valid floating point value";
        require(e.message() == expected, "conversion error with another message", text);
        require(!number || length > kSurelyInRange || (scaled && order > kSurelyInRange),
                "StrToFloat refused a number inside the extended range", text);
    } catch (...) {
        zemlix::fuzz::fail("StrToFloat threw something other than the conversion error", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const DecimalSeparator fullStop;
    static const DecimalSeparator comma = DecimalSeparator::fromUtf8(",");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkReading(text, fullStop);
    checkReading(text, comma);
    return 0;
}
