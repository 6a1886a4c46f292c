// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_network.h"

#include <limits>

#include "exceptions.h"
#include "number_text.h"
#include "page_registry.h"

namespace zemlix::check {

namespace {

using calc::Quantity;

// A text read as the page reads it, or none when it is no number.
std::optional<double> numberOf(std::string_view text, const calc::DecimalSeparator& separator) {
    try {
        return calc::StrToFloat(text, separator).toDouble();
    } catch (const calc::Exception&) {
        return std::nullopt;
    }
}

std::optional<double> inputOf(const calc::CalculatorPage& page, Quantity quantity,
                              std::span<const std::string_view> texts,
                              const calc::DecimalSeparator& separator) {
    const std::optional<std::size_t> index = calc::inputIndexOf(page, quantity);
    if (!index || *index >= texts.size()) {
        return std::nullopt;
    }
    return numberOf(texts[*index], separator);
}

std::optional<Topology> topologyOf(const calc::CalculatorPage& page) {
    if (&page == &calc::inputFilterPage()) {
        return Topology::InputFilter;
    }
    if (&page == &calc::tNetworkPage()) {
        return Topology::TNetwork;
    }
    if (&page == &calc::piNetworkPage()) {
        return Topology::PiNetwork;
    }
    return std::nullopt;
}

// A shown value that is no number ("NAN", "INF", or a line never written)
// is not a value anyone can build: the check refuses it as it refuses a
// value that is not positive.
double shownValue(std::string_view number, const calc::DecimalSeparator& separator) {
    return numberOf(number, separator).value_or(std::numeric_limits<double>::quiet_NaN());
}

}  // namespace

std::optional<NetworkInputs> shownNetwork(const calc::CalculatorPage& page,
                                          std::span<const std::string_view> inputTexts,
                                          std::span<const std::string_view> resultNumbers,
                                          const calc::DecimalSeparator& separator) {
    const std::optional<Topology> topology = topologyOf(page);
    if (!topology || resultNumbers.size() != page.resultLines.size()) {
        return std::nullopt;
    }
    const auto f = inputOf(page, Quantity::Frequency, inputTexts, separator);
    const auto r1 = inputOf(page, Quantity::R1, inputTexts, separator);
    const auto r2 = inputOf(page, Quantity::R2, inputTexts, separator);
    if (!f || !r1 || !r2) {
        return std::nullopt;
    }
    // Only the Pi page reads its quality factor; the input filter's may
    // hold any text.
    double q = 0.0;
    if (*topology == Topology::PiNetwork) {
        const auto pageQ = inputOf(page, Quantity::QualityFactor, inputTexts, separator);
        if (!pageQ) {
            return std::nullopt;
        }
        q = *pageQ;
    }
    NetworkInputs inputs{*topology, *f, *r1, *r2, q, {}};
    for (const std::string_view number : resultNumbers) {
        inputs.shown.push_back(shownValue(number, separator));
    }
    return inputs;
}

std::optional<CoilInputs> shownCoil(const calc::CalculatorPage& page,
                                    std::span<const std::string_view> inputTexts,
                                    std::span<const std::string_view> resultNumbers,
                                    const calc::DecimalSeparator& separator) {
    const auto turns = calc::resultIndexOf(page, Quantity::Turns);
    if (!turns || resultNumbers.size() != page.resultLines.size()) {
        return std::nullopt;
    }
    const auto wanted = inputOf(page, Quantity::WantedInductance, inputTexts, separator);
    const auto diameter = inputOf(page, Quantity::Diameter, inputTexts, separator);
    const auto length = inputOf(page, Quantity::WindingLength, inputTexts, separator);
    if (!wanted || !diameter || !length) {
        return std::nullopt;
    }
    return CoilInputs{*wanted, *diameter, *length, shownValue(resultNumbers[*turns], separator)};
}

}  // namespace zemlix::check
