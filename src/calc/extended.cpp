#include "extended.h"

#include <cmath>

#include "exceptions.h"

namespace zemlix::calc {

namespace {

// Applies the traps of an add, subtract or multiply to its result.
Extended checked(long double a, long double b, long double result) {
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b)) {
        throw EInvalidOp();  // inf - inf, 0 * inf
    }
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) {
        throw EOverflow();
    }
    return result;
}

}  // namespace

Extended operator+(Extended a, Extended b) {
    return checked(a.value(), b.value(), a.value() + b.value());
}

Extended operator-(Extended a, Extended b) {
    return checked(a.value(), b.value(), a.value() - b.value());
}

Extended operator*(Extended a, Extended b) {
    return checked(a.value(), b.value(), a.value() * b.value());
}

Extended operator/(Extended a, Extended b) {
    const long double x = a.value();
    const long double y = b.value();
    if (y == 0.0L && std::isfinite(x)) {
        // A quiet not-a-number divides silently; 0/0 is invalid, any other
        // finite dividend is a division by zero. An infinity over zero stays
        // an infinity without a trap.
        if (x == 0.0L) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return checked(x, y, x / y);
}

float storeSingle(Extended value) {
    const float stored = static_cast<float>(value.value());
    if (std::isinf(stored) && !std::isinf(value.value())) {
        throw EOverflow();
    }
    return stored;
}

double storeDouble(Extended value) {
    const double stored = static_cast<double>(value.value());
    if (std::isinf(stored) && !std::isinf(value.value())) {
        throw EOverflow();
    }
    return stored;
}

}  // namespace zemlix::calc
