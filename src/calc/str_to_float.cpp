// Reading a number from text (StrToFloat).
#include <cmath>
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
    void skipSpaces() {
        while (take(' ')) {
        }
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Accumulates the digits at the scanner into `a` (a = a·10 + digit, each
// step rounded to nearest extended) and returns how many it took.
std::int64_t accumulateDigits(Scanner& in, long double& a) {
    std::int64_t count = 0;
    while (const auto digit = in.peekDigit()) {
        a = a * 10.0L + static_cast<long double>(*digit);
        in.advance();
        ++count;
    }
    return count;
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

std::optional<long double> readNumber(std::string_view text, const DecimalSeparator& separator) {
    Scanner in(text);
    in.skipSpaces();
    bool negative = false;
    if (in.take('-')) {
        negative = true;
    } else {
        in.take('+');
    }

    long double a = 0.0L;
    bool tookMantissa = accumulateDigits(in, a) > 0;
    std::int64_t fractionDigits = 0;
    if (in.take(separator.utf8())) {
        tookMantissa = true;
        fractionDigits = accumulateDigits(in, a);
    }
    if (!tookMantissa) {
        return std::nullopt;
    }

    int exponent = 0;
    if (in.take('E') || in.take('e')) {
        exponent = readExponent(in);
    }
    in.skipSpaces();
    if (!in.atEnd()) {
        return std::nullopt;
    }

    // A value beyond the extended range, reached while accumulating or while
    // scaling, makes the text invalid; underflow is no error.
    const std::int64_t n = exponent - fractionDigits;
    long double value = 0.0L;
    if (n > -(kMaxScaleExponent + 1)) {
        value = scalePowerOfTen(a, static_cast<int>(n));
    }
    if (std::isinf(a) || std::isinf(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace

long double StrToFloat(std::string_view text, const DecimalSeparator& separator) {
    if (const auto value = readNumber(text, separator)) {
        return *value;
    }
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

}  // namespace zemlix::calc
