// Scaling by a power of ten in extended arithmetic, shared by reading and
// writing number text so that both round the same way.
#pragma once

namespace zemlix::calc {

// The exponents that scalePowerOfTen handles; beyond them reading gives 0.
inline constexpr int kMaxScaleExponent = 5119;

// value × 10^n for 0 < n ≤ 5119, value ÷ 10^-n for -5119 ≤ n < 0, value for
// n = 0. |n| = 512·c + 32·b + r is applied in three steps, 10^r, 10^(32·b)
// and 10^(512·c), each one extended operation rounded to nearest with the
// constants rounded to nearest extended.
long double scalePowerOfTen(long double value, int n);

}  // namespace zemlix::calc
