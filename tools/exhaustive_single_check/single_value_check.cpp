// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "single_value_check.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <exception>
#include <iterator>
#include <utility>

#include "exact_digits.h"
#include "exact_rounding.h"
#include "extended.h"
#include "number_text.h"
#include "number_text_shape.h"

namespace zemlix::checks {

namespace {

// Each precision is written once, with one of the two separators, so that
// both separators are written without a fourth call to the formatter. The
// precision-9 text is written with the comma and read back twice: as it is,
// and with the full stop put in for the comma.
struct TextCase {
    int precision;
    bool comma;
};
// The precision-9 entry must keep the comma, because checkReadBack() takes the comma text and
// derives the other from it.
constexpr std::array<TextCase, 3> kTextCases = {{{3, false}, {5, true}, {9, true}}};
// Nine significant digits are enough to tell any two singles apart, so the same bits can be
// demanded back. Without an entry of this precision in kTextCases no value would be read back.
constexpr int kReadBackPrecision = 9;
constexpr int kUnusedDigits = 2;
// Finite non-zero singles lie between about 1.4E-45 and 3.4E38, so two exponent digits are enough
// for the length limit.
constexpr int kSingleExponentDigits = 2;
constexpr std::size_t kMaxFailureSamples = 100;

std::string describeBits(std::uint32_t bits) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "0x%08X (%.9g)", static_cast<unsigned>(bits),
                  static_cast<double>(std::bit_cast<float>(bits)));
    return buffer.data();
}

// Every failure is counted, but only the first kMaxFailureSamples are described, so memory stays
// bounded even when every value fails.
void fail(Tally& tally, std::uint32_t bits, const std::string& what) {
    ++tally.failures;
    if (tally.failureSamples.size() < kMaxFailureSamples) {
        tally.failureSamples.push_back(describeBits(bits) + ": " + what);
    }
}

std::string describe(const RoundedDigits& digits) {
    return "0." + digits.digits + "E" + std::to_string(digits.exponent);
}

// The dots tell that non-zero digits follow the 19th. The single nearest 0.1 gives
// 0.1000000014901161193...E0.
std::string describe(const ExactDigits& exact) {
    return "0." + std::to_string(exact.digits) + (exact.inexact ? "..." : "") + "E" +
           std::to_string(exact.exponent);
}

std::string formatted(float value, int precision, const calc::DecimalSeparator& separator) {
    return calc::FloatToStrF(calc::Float80::fromFloat(value), calc::ffGeneral, precision,
                             kUnusedDigits, separator);
}

}  // namespace

void Tally::add(Tally&& other) {
    values += other.values;
    texts += other.texts;
    readBacks += other.readBacks;
    failures += other.failures;
    // The limit applies again to the merged list, so later tallies may lose samples while their
    // failures still count. The allowed differences below have no limit, as each one is to be
    // listed.
    for (auto& sample : other.failureSamples) {
        if (failureSamples.size() < kMaxFailureSamples) {
            failureSamples.push_back(std::move(sample));
        }
    }
    allowed.insert(allowed.end(), std::make_move_iterator(other.allowed.begin()),
                   std::make_move_iterator(other.allowed.end()));
}

SingleValueCheck::SingleValueCheck() : comma_(calc::DecimalSeparator::fromUtf8(",")) {}

// Changes nothing but the tally, so a thread that passes its own tally needs no lock. A problem
// with one text ends the work on that precision only, and the others are still checked.
void SingleValueCheck::check(std::uint32_t bits, Tally& tally) const {
    ++tally.values;
    const float value = std::bit_cast<float>(bits);
    const NumberText::Kind kind = kindOf(value);
    const bool hasDigits = kind == NumberText::Kind::Number;
    ExactDigits exact;
    // exactDigits() requires a finite non-zero value. For other kinds `exact` keeps its zeros and
    // the digit comparison is skipped.
    if (hasDigits) {
        exact = exactDigits(bits);
    }

    std::string readBackText;
    for (const auto [precision, comma] : kTextCases) {
        const calc::DecimalSeparator& separator = comma ? comma_ : fullStop_;
        std::string text;
        try {
            // A throw becomes a failure of this value instead of ending the whole run, and the
            // missing text is not counted in `texts`.
            text = formatted(value, precision, separator);
        } catch (const std::exception& e) {
            fail(tally, bits, "FloatToStrF at " + std::to_string(precision) + " threw " + e.what());
            continue;
        }
        ++tally.texts;
        NumberText shown;
        std::string problem;
        if (!readNumberText(text, precision, comma ? ',' : '.',
                            maxNumberTextLength(precision, kSingleExponentDigits), shown,
                            problem)) {
            fail(tally, bits, "'" + text + "' at " + std::to_string(precision) + ": " + problem);
            continue;
        }
        // The sign is compared for numbers with digits only, since negative zero is written
        // without one.
        if (shown.kind != kind || (hasDigits && shown.negative != std::signbit(value))) {
            fail(tally, bits, "'" + text + "': wrong kind of text or sign");
            continue;
        }
        if (hasDigits) {
            // For the single nearest 0.1, the exact digits 1000000014901161193 at precision 3 keep
            // 100, which loses its trailing zeros: the text must show the digit 1 with exponent 0.
            const RoundedDigits expected = roundHalfAwayFromZero(exact, precision);
            if (shown.digits != expected.digits || shown.exponent != expected.exponent) {
                // At precision 9 the last ten of the 19 digits are dropped and the halfway point
                // is 5000000000. A difference is allowed when they lie from 4999999990 to
                // 5000000010, and fails elsewhere.
                if (nearHalfway(exact, precision)) {
                    tally.allowed.push_back(
                        {bits, precision, text, describe(expected), describe(exact)});
                } else {
                    fail(tally, bits,
                         "'" + text + "' at " + std::to_string(precision) + ", exact rounding " +
                             describe(expected) + " of " + describe(exact));
                }
            }
        }
        // Only a text that passed the shape, kind and sign checks gets here. One whose digits
        // differ is still read back.
        if (precision == kReadBackPrecision) {
            readBackText = std::move(text);
        }
    }
    // Infinities and NaNs are not read back, nor is a value whose precision-9 text was rejected
    // above, which leaves this string empty.
    if (std::isfinite(value) && !readBackText.empty()) {
        checkReadBack(bits, readBackText, tally);
    }
}

void SingleValueCheck::checkReadBack(std::uint32_t bits, const std::string& commaText,
                                     Tally& tally) const {
    std::string fullStopText = commaText;
    for (char& c : fullStopText) {
        if (c == ',') c = '.';
    }
    // The pairs point at the two strings of this call and the separators of this object, so
    // nothing is copied and they must not outlive the call.
    const std::array<std::pair<const std::string*, const calc::DecimalSeparator*>, 2> readings = {
        {{&commaText, &comma_}, {&fullStopText, &fullStop_}}};
    // Negative zero is written as 0 and comes back as positive zero.
    const std::uint32_t expectedBits = std::bit_cast<float>(bits) == 0.0F ? 0U : bits;
    for (const auto& [text, separator] : readings) {
        // Counted before the attempt, so a reading that throws is included.
        ++tally.readBacks;
        try {
            const float back = calc::storeSingle(calc::StrToFloat(*text, *separator));
            // Comparing bits instead of floats also catches a zero with the wrong sign, which ==
            // would accept.
            if (std::bit_cast<std::uint32_t>(back) != expectedBits) {
                fail(tally, bits,
                     "'" + *text + "' reads back as " +
                         describeBits(std::bit_cast<std::uint32_t>(back)));
            }
        } catch (const std::exception& e) {
            fail(tally, bits, "'" + *text + "' does not read back: " + e.what());
        }
    }
}

}  // namespace zemlix::checks
