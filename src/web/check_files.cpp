// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_files.h"

#include <utility>
#include <variant>

#include "network_files.h"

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
    for (const CheckFileKind& kind : kCheckFileKinds) {
        if (format == kind.format) {
            return check::networkFileText(network, kind.file, separator);
        }
    }
    return {};
}

}  // namespace zemlix::web
