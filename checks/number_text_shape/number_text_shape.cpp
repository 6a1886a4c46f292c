// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_text_shape.h"

#include <algorithm>
#include <cmath>

namespace zemlix::checks {

namespace {

// Judges a number text by its form and breaks it into sign, digits and exponent. The fixed words
// are settled first; otherwise the sign is taken and the presence of an E picks the scientific or
// the fixed reading. Both pull characters from one Reader that only moves forward, and both scale
// the exponent to a leading "0.", so the results are comparable. The kindOf overloads sort values
// into the same kinds that the reading reports.
constexpr int kMinPrecision = 2;
constexpr int kMaxPrecision = 18;
// The fixed form reaches down to 0.0001, that is three zeros after "0,".
constexpr int kLowestFixedExponent = -3;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    bool atEnd() const { return pos_ == text_.size(); }
    // Moves on only when the character matches, so a failed try costs nothing and optional parts
    // can be probed.
    bool take(char c) {
        if (!atEnd() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // The run of digits at the reader (possibly empty).
    std::string_view digits() {
        const std::size_t start = pos_;
        while (!atEnd() && isDigit(text_[pos_])) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The false result lets a caller record the reason and leave in one statement.
bool fail(std::string& problem, std::string_view what) {
    problem = what;
    return false;
}

// The part after the separator: at least one digit, the last not a zero.
bool readFraction(Reader& in, std::string_view& fraction, std::string& problem) {
    fraction = in.digits();
    if (fraction.empty()) {
        return fail(problem, "separator without digits after it");
    }
    if (fraction.back() == '0') {
        return fail(problem, "trailing zero after the separator");
    }
    return true;
}

// "d1[,d2…]E[-]x" after the sign.
bool readScientific(Reader& in, char separator, int precision, NumberText& result,
                    std::string& problem) {
    const std::string_view first = in.digits();
    // The whole run is taken, so 12E5 is refused here; the size test also guards first[0] against
    // an empty run.
    if (first.size() != 1 || first[0] == '0') {
        return fail(problem, "scientific form must start with one non-zero digit");
    }
    result.digits.append(first);
    if (in.take(separator)) {
        std::string_view fraction;
        if (!readFraction(in, fraction, problem)) {
            return false;
        }
        result.digits += fraction;
    }
    if (!in.take('E')) {
        return fail(problem, "expected the capital E");
    }
    const bool negativePower = in.take('-');
    const std::string_view power = in.digits();
    if (power.empty() || power[0] == '0') {
        return fail(problem, "exponent empty or with a leading zero");
    }
    // Five digits keep the value at 99999 or less, so the int sum below cannot overflow.
    if (power.size() > 5) {
        return fail(problem, "exponent too long");
    }
    int value = 0;
    for (const char c : power) {
        value = value * 10 + (c - '0');
    }
    // The text has one digit before the separator, the stored form none: 1,5E20 gives digits 15
    // and exponent 21.
    result.exponent = (negativePower ? -value : value) + 1;
    // At precision 15, 1E14 (exponent 15) is refused and 1E15 (exponent 16) passes; 1E-4 (exponent
    // -3) is refused and 1E-5 passes.
    if (result.exponent >= kLowestFixedExponent && result.exponent <= precision) {
        return fail(problem, "scientific form for a magnitude that takes the fixed form");
    }
    return true;
}

// "0,000ddd" or "ddd[,ddd]" after the sign.
bool readFixed(Reader& in, char separator, int precision, NumberText& result,
               std::string& problem) {
    const std::string_view whole = in.digits();
    if (whole.empty()) {
        return fail(problem, "no digits");
    }
    if (whole == "0") {
        // A bare 0 was accepted before this function is reached, so -0 is refused here.
        if (!in.take(separator)) {
            return fail(problem, "a 0 that is neither the whole text nor before the separator");
        }
        std::string_view fraction;
        if (!readFraction(in, fraction, problem)) {
            return false;
        }
        // A non-zero digit is sure to be found, since readFraction refuses a fraction ending in 0.
        // For 0,00012 there are three zeros, giving exponent -3 and digits 12.
        const std::size_t zeros = fraction.find_first_not_of('0');
        result.exponent = -static_cast<int>(zeros);
        result.digits.append(fraction.substr(zeros));
        if (result.exponent < kLowestFixedExponent) {
            return fail(problem, "fixed form for a magnitude below 0.0001");
        }
        return true;
    }
    if (whole[0] == '0') {
        return fail(problem, "leading zero");
    }
    result.exponent = static_cast<int>(whole.size());
    if (result.exponent > precision) {
        return fail(problem, "fixed form with more whole digits than the precision");
    }
    result.digits.append(whole);
    if (in.take(separator)) {
        std::string_view fraction;
        if (!readFraction(in, fraction, problem)) {
            return false;
        }
        result.digits += fraction;
    } else {
        // Without a fraction, trailing zeros only hold places: 1200 becomes digits 12 with
        // exponent 4. The first digit is not 0, so something remains.
        result.digits.erase(result.digits.find_last_not_of('0') + 1);
    }
    return true;
}

}  // namespace

NumberText::Kind kindOf(float value) {
    if (std::isnan(value)) return NumberText::Kind::NotANumber;
    if (std::isinf(value)) {
        return value < 0 ? NumberText::Kind::NegativeInfinity : NumberText::Kind::Infinity;
    }
    // Negative zero compares equal too, so it also counts as Zero.
    if (value == 0.0F) return NumberText::Kind::Zero;
    return NumberText::Kind::Number;
}

NumberText::Kind kindOf(const calc::Float80Parts& value) {
    if (value.exponent == calc::kFloat80SpecialExponent) {
        // Only the bare integer bit means infinity; other significands, even with that bit clear,
        // count as not-a-number, whatever the sign.
        if (value.significand != calc::kFloat80IntegerBit) return NumberText::Kind::NotANumber;
        return value.negative ? NumberText::Kind::NegativeInfinity : NumberText::Kind::Infinity;
    }
    if (value.exponent == 0) return NumberText::Kind::Zero;
    return NumberText::Kind::Number;
}

int clampedPrecision(int precision) { return std::clamp(precision, kMinPrecision, kMaxPrecision); }

std::size_t maxNumberTextLength(int precision, int exponentDigits) {
    // The longer tail wins. With four exponent digits, separator, E, minus and digits make 7
    // against 5 for "0," and three zeros, so precision 15 allows 1 + 15 + 7 = 23.
    const int afterDigits = std::max(1 + 1 + 1 + exponentDigits, 2 - kLowestFixedExponent);
    return static_cast<std::size_t>(1 + precision + afterDigits);
}

bool readNumberText(std::string_view text, int precision, char separator, std::size_t maxLength,
                    NumberText& result, std::string& problem) {
    // Clears digits left from an earlier call, as the readers append. The default kind is Zero, so
    // "0" needs nothing more.
    result = NumberText{};
    if (text.size() > maxLength) {
        return fail(problem, "longer than the longest number text");
    }
    if (text == "0") {
        return true;
    }
    if (text == "NAN") {
        result.kind = NumberText::Kind::NotANumber;
        return true;
    }
    if (text == "INF" || text == "-INF") {
        result.kind =
            text[0] == '-' ? NumberText::Kind::NegativeInfinity : NumberText::Kind::Infinity;
        return true;
    }
    result.kind = NumberText::Kind::Number;
    Reader in(text);
    result.negative = in.take('-');
    const bool scientific = text.find('E') != std::string_view::npos;
    const bool read = scientific ? readScientific(in, separator, precision, result, problem)
                                 : readFixed(in, separator, precision, result, problem);
    if (!read) {
        return false;
    }
    // The readers stop at the first character they cannot use, so a second separator or a small e
    // surfaces here.
    if (!in.atEnd()) {
        return fail(problem, "characters after the number");
    }
    // Counted after zeros that only hold places are dropped, so 0,00012 counts as two digits.
    if (result.digits.size() > static_cast<std::size_t>(precision)) {
        return fail(problem, "more significant digits than the precision");
    }
    return true;
}

}  // namespace zemlix::checks
