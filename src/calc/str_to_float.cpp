// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a number from text (StrToFloat).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "exceptions.h"
#include "number_text.h"
#include "power_of_ten.h"

namespace zemlix::calc {

namespace {

// Exponent digits are taken while the exponent is below this.
constexpr int kExponentDigitLimit = 500;

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }
    bool take(char c) {
        if (!atEnd() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool take(std::string_view s) {
        if (s.size() == 1) {
            return take(s[0]);
        }
        if (text_.substr(pos_, s.size()) == s) {
            pos_ += s.size();
            return true;
        }
        return false;
    }
    // The next byte's value if it is an ASCII digit.
    std::optional<int> peekDigit() const {
        if (!atEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            return text_[pos_] - '0';
        }
        return std::nullopt;
    }
    void advance() { ++pos_; }
    // Takes the ASCII digits at the position, all that follow, in one plain
    // loop over the bytes.
    std::string_view takeDigitRun() {
        const char* const start = text_.data() + pos_;
        const char* const end = text_.data() + text_.size();
        const char* at = start;
        while (at != end && *at >= '0' && *at <= '9') {
            ++at;
        }
        const auto length = static_cast<std::size_t>(at - start);
        pos_ += length;
        return {start, length};
    }
    void skipSpaces() {
        while (take(' ')) {
        }
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The digits of the number, integer part and fraction together, as
// a = a·10 + digit with each step rounded to nearest extended. While the
// running value stays below 2^64 every step is exact in extended, so a whole
// number does the same work faster.
struct Mantissa {
    std::uint64_t whole = 0;
    bool pastWholeRange = false;
    Float80 extended;  // the value once it is past the whole range

    Float80 value() const { return pastWholeRange ? extended : Float80::fromUint64(whole); }
};

// The largest whole value whose next step stays below 2^64 for any digit.
constexpr std::uint64_t kExactLimit = (UINT64_MAX - 9) / 10;

// Digits taken between two looks at whether the value has become infinite:
// about 4950 digits overflow the extended range.
constexpr int kDigitsPerBlock = 64;

// Takes the digits at the scanner into the mantissa; returns how many.
// Inlined so that the running value stays in a register.
[[gnu::always_inline]] inline std::int64_t takeDigits(Scanner& in, Mantissa& m) {
    const std::string_view run = in.takeDigitRun();
    const char* digit = run.data();
    const char* const end = digit + run.size();
    if (!m.pastWholeRange) {
        std::uint64_t whole = m.whole;
        for (; digit != end && whole <= kExactLimit; ++digit) {
            whole = whole * 10 + static_cast<std::uint64_t>(*digit - '0');
        }
        m.whole = whole;
        if (digit == end) {
            return static_cast<std::int64_t>(run.size());
        }
        m.extended = Float80::fromUint64(whole);
        m.pastWholeRange = true;
    }
    const Float80 ten = Float80::fromInt64(10);
    Float80 a = m.extended;
    // Past the extended range the value stays infinite whatever digits
    // follow, and such a text is refused: the rest of the run is passed
    // over. On the portable type each step is a few dozen integer
    // operations, so a pasted megabyte of digits would otherwise take a
    // tenth of a second. Looked at between blocks of digits, which keeps the
    // running value in a register while a block is taken.
    while (digit != end && !isInf(a)) {
        const char* const blockEnd = digit + std::min<std::ptrdiff_t>(kDigitsPerBlock, end - digit);
        for (; digit != blockEnd; ++digit) {
            a = a * ten + Float80::fromInt64(*digit - '0');
        }
    }
    m.extended = a;
    return static_cast<std::int64_t>(run.size());
}

// The exponent after E or e: a sign, then digits for as long as the value is
// below 500 before the digit is taken, so at most 4999.
int readExponent(Scanner& in) {
    bool negative = false;
    if (in.take('-')) {
        negative = true;
    } else {
        in.take('+');
    }
    int x = 0;
    while (x < kExponentDigitLimit) {
        const auto digit = in.peekDigit();
        if (!digit) {
            break;
        }
        x = x * 10 + *digit;
        in.advance();
    }
    return negative ? -x : x;
}

[[noreturn]] void throwNotANumber(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

}  // namespace

// One function, so that the extended value stays in the unit's registers
// instead of passing through memory on its way out.
Float80 StrToFloat(std::string_view text, const DecimalSeparator& separator) {
    Scanner in(text);
    in.skipSpaces();
    bool negative = false;
    if (in.take('-')) {
        negative = true;
    } else {
        in.take('+');
    }

    Mantissa digits;
    bool tookMantissa = takeDigits(in, digits) > 0;
    std::int64_t fractionDigits = 0;
    if (in.take(separator.utf8())) {
        tookMantissa = true;
        fractionDigits = takeDigits(in, digits);
    }
    if (!tookMantissa) {
        throwNotANumber(text);
    }

    int exponent = 0;
    if (in.take('E') || in.take('e')) {
        exponent = readExponent(in);
    }
    in.skipSpaces();
    if (!in.atEnd()) {
        throwNotANumber(text);
    }

    // A value beyond the extended range, reached while accumulating or while
    // scaling, makes the text invalid; underflow is no error.
    const Float80 a = digits.value();
    const std::int64_t n = exponent - fractionDigits;
    Float80 value;
    if (n > -(kMaxScaleExponent + 1)) {
        value = scalePowerOfTen(a, static_cast<int>(n));
    }
    if (isInf(a) || isInf(value)) {
        throwNotANumber(text);
    }
    return negative ? -value : value;
}

}  // namespace zemlix::calc
