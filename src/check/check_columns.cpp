// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_columns.h"

#include <string_view>

#include "display_name.h"
#include "page_topology.h"

namespace zemlix::check {

namespace {

// The columns of the printed network's analysis, before its elements'.
constexpr std::string_view kAnalysisColumns[] = {"Zвх re, Ом",
                                                 "Zвх im, Ом",
                                                 "|Г|",
                                                 "КСВ",
                                                 "обратные потери, дБ",
                                                 "потери рассогласования, дБ",
                                                 "передача, дБ",
                                                 "полоса от, МГц",
                                                 "полоса до, МГц",
                                                 "2f, дБ",
                                                 "3f, дБ"};

}  // namespace

// The order of the names is a contract with checkColumnValues, which is tied to it by position
// alone: a column added, moved or dropped here needs the same change there.
std::vector<std::string> checkColumnNames(const calc::CalculatorPage& page) {
    const std::optional<Topology> topology = topologyOf(page);
    // A page without a topology is taken for the coil page. Its three names follow the order in
    // which checkColumnValues returns the coil's numbers.
    if (!topology) {
        return {"L по Нагаоке, мкГн", "отклонение, %", "витков по Нагаоке"};
    }
    std::vector<std::string> names(std::begin(kAnalysisColumns), std::end(kAnalysisColumns));
    // The names as the network is built, whatever its values.
    for (const Element& element : buildLadder(*topology, 1.0, 1.0, {}).elements) {
        const std::string shown = displayName(element.name);
        names.push_back(shown + " U ампл., В");
        names.push_back(shown + " I эфф., А");
    }
    names.emplace_back("нагруженная Q");
    // The T-network page has two result lines, so it gets two columns here and 11 + 6 + 1 + 2 + 2
    // = 22 in all.
    for (const calc::ResultLine& line : page.resultLines) {
        names.push_back("согл. " + std::string(calc::namesOf(line.quantity).column));
    }
    names.emplace_back("согл. КСВ");
    names.emplace_back("мин. Q");
    return names;
}

// A coil is handled first and returns before the page is read; in the other cases check.page must
// not be null.
std::vector<std::optional<double>> checkColumnValues(const PageCheck& check) {
    std::vector<std::optional<double>> values;
    if (check.coil) {
        return {check.coil->nagaokaMicrohenries, check.coil->deviationPercent,
                check.coil->nagaokaTurns};
    }
    // The width comes from the names and not from the values at hand, so a check with neither coil
    // nor network still gives a full row: 3 empty cells for the coil page, 22 for the T-network.
    const std::size_t count = checkColumnNames(*check.page).size();
    if (!check.network) {
        return std::vector<std::optional<double>>(count);
    }
    if (const auto& printed = check.network->printed) {
        values = {printed->inputImpedance.real(),
                  printed->inputImpedance.imag(),
                  printed->reflection,
                  printed->swr,
                  printed->returnLossDb,
                  printed->mismatchLossDb,
                  printed->transferDb,
                  printed->bandLowMhz,
                  printed->bandHighMhz,
                  printed->secondHarmonicDb,
                  printed->thirdHarmonicDb};
        for (const ElementStress& element : printed->elements) {
            values.emplace_back(element.peakVoltage);
            values.emplace_back(element.rmsCurrent);
        }
        values.push_back(printed->loadedQ);
    }
    // The printed network's columns stay empty where it was not analysed.
    const std::size_t matchedColumns = check.page->resultLines.size() + 2;
    // Fixes the length of all that precedes the matched columns. For the T-network that is 22 - 4
    // = 18, so without a printed analysis the empty vector grows to 18 empty cells and the matched
    // values start at index 18.
    values.resize(count - matchedColumns);
    const MatchedDesign& matched = check.network->matched;
    // Walks the page's lines and not the matched values, which may be fewer or none, so that the
    // SWR and minimum Q keep their places at the end.
    for (std::size_t i = 0; i < check.page->resultLines.size(); ++i) {
        values.push_back(i < matched.values.size() ? std::optional<double>(matched.values[i])
                                                   : std::nullopt);
    }
    values.push_back(matched.swr);
    values.push_back(matched.minQ);
    return values;
}

}  // namespace zemlix::check
