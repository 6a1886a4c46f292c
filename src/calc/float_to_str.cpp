// Writing a number as text (FloatToStrF in the general format).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "number_text.h"
#include "power_of_ten.h"

namespace zemlix::calc {

namespace {

constexpr int kDigitCount = 18;
constexpr long double kTenTo17 = 1e17L;
constexpr long double kTenTo18 = 1e18L;

// |v| ≈ 0.d1 d2 … × 10^exponent, digits without trailing zeros.
struct DigitForm {
    std::string digits;
    int exponent = 0;
};

int floorDiv(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1
                                                                                  : quotient;
}

// The 18 significant digits of a normal non-zero magnitude: the decimal
// exponent is estimated from the binary one, the magnitude is scaled by the
// power of ten that brings it to 18 whole digits, and the result is rounded
// to a whole number (ties to even).
std::uint64_t eighteenDigits(long double magnitude, int& exponent) {
    const int binaryExponent = std::ilogb(magnitude);
    exponent = floorDiv(binaryExponent * 19728, 65536) + 1;
    long double n = std::rint(scalePowerOfTen(magnitude, kDigitCount - exponent));
    if (n < kTenTo17) {
        // The estimate can come out one too high for some extended values far
        // below 1: scale by one more power of ten so that no digit is lost.
        --exponent;
        n = std::rint(scalePowerOfTen(magnitude, kDigitCount - exponent));
    }
    if (n >= kTenTo18) {
        n = std::rint(n / 10.0L);
        ++exponent;
    }
    return static_cast<std::uint64_t>(n);
}

// Rounds the 18 digits to `precision` digits, half away from zero, and
// drops trailing zeros.
DigitForm roundToPrecision(std::uint64_t n, int exponent, int precision) {
    std::array<char, kDigitCount> d{};
    for (auto digit = d.rbegin(); digit != d.rend(); ++digit) {
        *digit = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    auto length = static_cast<std::size_t>(precision);
    if (length < d.size() && d[length] >= '5') {
        std::size_t i = length;
        while (i > 0 && d[i - 1] == '9') {
            d[--i] = '0';
        }
        if (i == 0) {
            // The carry ran out of the first digit: 99.96 becomes 100.
            d[0] = '1';
            length = 1;
            ++exponent;
        } else {
            ++d[i - 1];
        }
    }
    while (length > 1 && d[length - 1] == '0') {
        --length;
    }
    return {std::string(d.data(), length), exponent};
}

void appendFixed(std::string& out, const DigitForm& form, std::string_view separator) {
    const int k = form.exponent;
    const auto length = static_cast<int>(form.digits.size());
    if (k <= 0) {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-k), '0');
        out += form.digits;
        return;
    }
    out.append(form.digits, 0, static_cast<std::size_t>(std::min(k, length)));
    if (k >= length) {
        out.append(static_cast<std::size_t>(k - length), '0');
        return;
    }
    out += separator;
    out.append(form.digits, static_cast<std::size_t>(k));
}

// Decimal digits of a non-negative whole number, without leading zeros.
void appendWholeNumber(std::string& out, int number) {
    std::array<char, 12> reversed{};
    std::size_t count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (count > 0) {
        out += reversed[--count];
    }
}

void appendScientific(std::string& out, const DigitForm& form, std::string_view separator) {
    out += form.digits[0];
    if (form.digits.size() > 1) {
        out += separator;
        out.append(form.digits, 1);
    }
    out += 'E';
    const int power = form.exponent - 1;
    if (power < 0) {
        out += '-';
    }
    appendWholeNumber(out, std::abs(power));
}

}  // namespace

std::string FloatToStrF(long double value, FloatFormat /*format*/, int precision, int /*digits*/,
                        const DecimalSeparator& separator) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    // Zero of either sign, and the extended denormals, which no single value
    // widens to.
    if (std::fpclassify(value) != FP_NORMAL) {
        return "0";
    }
    precision = std::clamp(precision, 2, kDigitCount);

    int exponent = 0;
    const std::uint64_t n = eighteenDigits(std::fabs(value), exponent);
    const DigitForm form = roundToPrecision(n, exponent, precision);

    std::string out;
    if (std::signbit(value)) {
        out += '-';
    }
    if (form.exponent >= -3 && form.exponent <= precision) {
        appendFixed(out, form, separator.utf8());
    } else {
        appendScientific(out, form, separator.utf8());
    }
    return out;
}

}  // namespace zemlix::calc
