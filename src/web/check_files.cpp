// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_files.h"

#include <sstream>
#include <utility>
#include <variant>

#include "check_curves.h"
#include "spice_netlist.h"
#include "sweep_writer.h"

namespace zemlix::web {

std::optional<check::ShownNetwork> shownNetworkOfCalculation(
    const calc::CalculatorPage& page, const PageCalculation& calculation,
    const calc::DecimalSeparator& separator) {
    if (!calculation.completed) {
        return std::nullopt;
    }
    auto network = check::shownNetworkOf(page, viewsOf(calculation.inputTexts),
                                         viewsOf(calculation.resultNumbers), separator);
    if (auto* shown = std::get_if<check::ShownNetwork>(&network)) {
        return std::move(*shown);
    }
    return std::nullopt;
}

std::string checkFileText(const check::ShownNetwork& network, std::string_view format,
                          const calc::DecimalSeparator& separator) {
    if (format == "spice") {
        return check::spiceNetlist(network.ladder, network.frequencyMhz, network.title);
    }
    if (format != "csv" && format != "touchstone") {
        return {};
    }
    std::ostringstream out;
    check::writeSweep(network.ladder, check::curveRange(network.frequencyMhz),
                      format == "csv" ? check::SweepFormat::Csv : check::SweepFormat::Touchstone,
                      network.title, separator, out);
    return out.str();
}

}  // namespace zemlix::web
