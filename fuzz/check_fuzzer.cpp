// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the check of a page's results. The first byte picks the page
// (bits 0-1: input filter, T, Pi, coil), the separator (bit 2) and how many
// shown values there are (bits 3-4, XORed with the page's own count, so that
// wrong counts occur too); then
// come raw doubles in the machine's byte order: f, R1, R2, Q, power and
// the shown values for a network; L, D, length and turns for the coil.
// Missing bytes read as zero.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "check_lines.h"
#include "fuzz_check.h"

namespace {

using namespace zemlix::check;
using zemlix::fuzz::require;

// Turns one fuzz input into a network or coil check and aborts through require when a bound on the
// figures or a property of the text does not hold. LLVMFuzzerTestOneInput decodes the choice byte
// and passes a single DoubleReader to fuzzNetwork or fuzzCoil, which draw their values from it;
// both end in requireSoundLines, which judges the lines written for that check. The order of the
// next() calls is therefore the input's layout, and changing it changes what a stored input means.
class DoubleReader {
public:
    explicit DoubleReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Starts from 0.0 and overwrites as many of its bytes as remain: with three left, only the
    // first three in memory change, and later calls return 0.0. No bit pattern is filtered, so
    // NaN, infinities and subnormals reach the checks.
    double next() {
        double x = 0.0;
        const std::size_t count = std::min(sizeof x, bytes_.size());
        std::memcpy(&x, bytes_.data(), count);
        bytes_ = bytes_.subspan(count);
        return x;
    }

private:
    std::span<const std::uint8_t> bytes_;
};

// Well-formed UTF-8 in the shortest form, without surrogates.
bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Length 0 marks a byte that cannot start a character: 0x80 to 0xBF are continuation
        // bytes, 0xC0 and 0xC1 could only begin overlong two-byte forms, and from 0xF5 on the code
        // would pass 0x10FFFF.
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
        // 4. E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t j = 1; j < length; ++j) {
            const auto next = static_cast<unsigned char>(text[i + j]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, which is overlong, and
        // F4 90 80 80 to 0x110000.
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (length == 4 && (code < 0x10000 || code > 0x10FFFF))) {
            return false;
        }
        i += length;
    }
    return true;
}

void requireSoundLines(const std::vector<std::string>& lines, bool qIsNaN, std::string_view input) {
    require(!lines.empty(), "the check wrote no lines", input);
    for (const std::string& line : lines) {
        require(!line.empty(), "the check wrote an empty line", input);
        require(isUtf8(line), "a line of the check is not valid UTF-8", line);
        // Q is echoed as entered; every other number is a result.
        require(line.find("NAN") == std::string::npos ||
                    (qIsNaN && line.starts_with("Согласование при Q = NAN")),
                "a line of the check shows NaN", line);
    }
}

const zemlix::calc::CalculatorPage& pageOf(Topology topology) {
    switch (topology) {
        case Topology::InputFilter:
            return zemlix::calc::inputFilterPage();
        case Topology::TNetwork:
            return zemlix::calc::tNetworkPage();
        case Topology::PiNetwork:
            break;
    }
    return zemlix::calc::piNetworkPage();
}

void fuzzNetwork(Topology topology, std::size_t shownCount, DoubleReader& reader,
                 const zemlix::calc::DecimalSeparator& separator, std::string_view input) {
    // Braces evaluate their items from left to right, so the four calls take f, R1, R2 and Q in
    // input order; function arguments would give no such guarantee.
    NetworkInputs inputs{topology, reader.next(), reader.next(), reader.next(), reader.next(), {}};
    const double watts = reader.next();
    for (std::size_t i = 0; i < shownCount; ++i) {
        inputs.shown.push_back(reader.next());
    }
    const auto check = checkNetwork(inputs, watts);
    if (check && check->printed) {
        const PrintedAnalysis& a = *check->printed;
        // Comparisons with NaN are false, so these bounds refuse NaN as well as values out of
        // range; an infinite SWR passes.
        require(a.reflection >= 0.0 && a.reflection <= 1.0, "|Γ| outside 0 … 1", input);
        require(a.swr >= 1.0, "SWR below 1", input);
        require(!a.loadedQ || *a.loadedQ >= 0.0, "a negative loaded Q", input);
    }
    if (check && check->matched.swr) {
        require(*check->matched.swr >= 1.0, "matched SWR below 1", input);
    }
    // An empty check is passed on too, so refused inputs must also produce sound lines.
    requireSoundLines(
        networkCheckLines(inputs, check, watts, pageOf(topology).resultLines, separator),
        std::isnan(inputs.q), input);
}

void fuzzCoil(DoubleReader& reader, const zemlix::calc::DecimalSeparator& separator,
              std::string_view input) {
    const CoilInputs inputs{reader.next(), reader.next(), reader.next(), reader.next()};
    const auto check = checkCoil(inputs);
    if (check) {
        require(check->nagaokaMicrohenries >= 0.0, "Nagaoka's inductance negative or NaN", input);
        require(check->nagaokaTurns >= 0.0, "the turns negative or NaN", input);
        // The deviation may have either sign, so only NaN is ruled out.
        require(!std::isnan(check->deviationPercent), "the deviation NaN", input);
    }
    requireSoundLines(coilCheckLines(check, separator), false, input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::uint8_t choice = data[0];
    const auto separator = zemlix::calc::DecimalSeparator::fromUtf8((choice & 4) != 0 ? "," : ".");
    DoubleReader reader({data + 1, size - 1});
    switch (choice & 3) {
        case 0:
            // Zero in bits 3-4 keeps the page's own count, 3 here and 2 for T; the other patterns
            // give the remaining counts from 0 to 3. For example, bits 01 give 3 ^ 1 = 2.
            fuzzNetwork(Topology::InputFilter, 3 ^ ((choice >> 3) & 3), reader, separator, input);
            break;
        case 1:
            fuzzNetwork(Topology::TNetwork, 2 ^ ((choice >> 3) & 3), reader, separator, input);
            break;
        case 2:
            fuzzNetwork(Topology::PiNetwork, 3 ^ ((choice >> 3) & 3), reader, separator, input);
            break;
        default:
            fuzzCoil(reader, separator, input);
            break;
    }
    return 0;
}
