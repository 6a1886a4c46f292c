// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Everything the exhaustive check asks of one single value: the number texts
// at precisions 3, 5 and 9 against the exact decimal rounding, and the
// precision-9 text read back to the same single with both separators.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "decimal_separator.h"

namespace zemlix::checks {

// A value whose shown digits differ from the exact rounding although it lies
// so close to a halfway point that the written method allows it.
struct AllowedDisagreement {
    std::uint32_t bits = 0;
    int precision = 0;
    std::string text;      // what FloatToStrF wrote
    std::string expected;  // the exact rounding, as digits and exponent
    std::string exact;     // the exact leading 19 digits and exponent
};

struct Tally {
    std::uint64_t values = 0;
    std::uint64_t texts = 0;      // FloatToStrF results checked
    std::uint64_t readBacks = 0;  // StrToFloat round trips checked
    std::uint64_t failures = 0;
    std::vector<std::string> failureSamples;  // the first few, described
    std::vector<AllowedDisagreement> allowed;

    void add(Tally&& other);
};

class SingleValueCheck {
public:
    SingleValueCheck();
    void check(std::uint32_t bits, Tally& tally) const;

private:
    void checkReadBack(std::uint32_t bits, const std::string& commaText, Tally& tally) const;

    calc::DecimalSeparator fullStop_;
    calc::DecimalSeparator comma_;
};

}  // namespace zemlix::checks
