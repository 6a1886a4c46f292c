// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shown_network.h"

#include <algorithm>
#include <optional>

#include "network_check.h"
#include "page_network.h"
#include "positive_finite.h"

namespace zemlix::check {

namespace {

// Builds a ladder and its title from the texts of a page, or gives a sentence saying why it
// cannot. The texts are first read into numbers, then tested, and only then handed to buildLadder.
// The test matters because a result text that is no number arrives as NaN instead of stopping the
// read. The quality factor is left untested, as the ladder is built without it.
bool buildable(const NetworkInputs& network) {
    return isPositiveFinite(network.frequencyMhz) && isPositiveFinite(network.r1Ohms) &&
           isPositiveFinite(network.r2Ohms) &&
           std::all_of(network.shown.begin(), network.shown.end(), isPositiveFinite);
}

std::string titleOf(const calc::CalculatorPage& page,
                    std::span<const std::string_view> inputTexts) {
    // The input texts go in as typed, not as parsed numbers, so the title keeps their own spelling
    // and decimal separator.
    std::string title = "Zemlix " + std::string(page.name);
    for (const std::string_view text : inputTexts) {
        title += ' ';
        title += text;
    }
    return title;
}

}  // namespace

std::variant<ShownNetwork, std::string> shownNetworkOf(
    const calc::CalculatorPage& page, std::span<const std::string_view> inputTexts,
    std::span<const std::string_view> resultNumbers, const calc::DecimalSeparator& separator) {
    const std::string name(page.name);
    const std::optional<NetworkInputs> network =
        shownNetwork(page, inputTexts, resultNumbers, separator);
    if (!network) {
        return "page " + name + " shows no LC network to export";
    }
    if (!buildable(*network)) {
        return "page " + name +
               " shows a value that is no positive finite number, so no network can be built "
               "of it";
    }
    return ShownNetwork{
        buildLadder(network->topology, network->r1Ohms, network->r2Ohms, network->shown),
        network->frequencyMhz, titleOf(page, inputTexts)};
}

}  // namespace zemlix::check
