// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_panel.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "check_curves.h"
#include "check_files.h"
#include "check_plot.h"
#include "json_writer.h"
#include "page_check.h"
#include "page_registry.h"
#include "power_text.h"
#include "significant_text.h"

namespace zemlix::web {

namespace {

// Builds the check panel's JSON from the page's last kept calculation. checkPanelJson writes the
// fixed texts first, then either the empty "none" state or hands over to writeChecked, which runs
// the check once and takes the lines, the comparison and the plot from that one result; the files
// come from the calculation itself. The functions append to one JsonWriter, so the order of calls
// is the order of the document, and a key must be followed at once by its one value.
constexpr std::string_view kNoneYet = "Проверка появится после расчета на этой странице";
constexpr std::string_view kNoValue = "—";

// The views are read before the call returns, so a caller may pass a temporary such as
// significantText's string, which lives until the end of the calling statement.
void writeTexts(json::JsonWriter& json, std::initializer_list<std::string_view> texts) {
    json.beginArray();
    for (const std::string_view text : texts) {
        json.value(text);
    }
    json.endArray();
}

// A value that could not be had becomes a dash, which keeps a table row at its three cells.
std::string orDash(const std::optional<double>& value, const calc::DecimalSeparator& separator) {
    return value ? check::significantText(*value, separator) : std::string(kNoValue);
}

// The values as the page printed them beside the matched design's, with
// both networks' SWR; for the coil, its turns beside Nagaoka's.
void writeComparison(json::JsonWriter& json, const check::PageCheck& check,
                     const check::ShownCalculation& calculation,
                     const calc::DecimalSeparator& separator) {
    // Called only once check.ran() holds; from there on the code relies on check.page being set
    // and on either the coil or the network being present.
    const calc::CalculatorPage& page = *check.page;
    json.beginObject();
    if (check.coil) {
        json.key("caption");
        json.value("Число витков по расчету и по формуле Нагаоки");
        json.key("head");
        writeTexts(json, {"Величина", "Показано", "По Нагаоке"});
        json.key("rows");
        json.beginArray();
        // The coil's table has one row, made from the first result line only, so the page needs at
        // least one line and one kept number.
        writeTexts(json, {calc::namesOf(page.resultLines.front().quantity).column,
                          calculation.resultNumbers.front(),
                          check::significantText(check.coil->nagaokaTurns, separator)});
        json.endArray();
        json.endObject();
        return;
    }
    const check::NetworkCheck& network = *check.network;
    json.key("caption");
    json.value("Показанные значения и согласованный расчет (2π, без округления)");
    json.key("head");
    writeTexts(json, {"Величина", "Показано", "Согласовано"});
    json.key("rows");
    json.beginArray();
    const std::vector<double>& matched = network.matched.values;
    for (std::size_t i = 0; i < page.resultLines.size(); ++i) {
        // The matched design may have fewer values than the page has result lines: with three
        // lines and two values, the third row shows a dash. The numbers shown are read by the same
        // index, as keepCalculation stores one for each result line in the same order.
        const std::optional<double> value =
            i < matched.size() ? std::optional<double>(matched[i]) : std::nullopt;
        writeTexts(json, {calc::namesOf(page.resultLines[i].quantity).column,
                          calculation.resultNumbers[i], orDash(value, separator)});
    }
    // The network as printed may have no analysis; its SWR is then a dash while the matched one
    // still shows.
    const std::optional<double> printedSwr =
        network.printed ? std::optional<double>(network.printed->swr) : std::nullopt;
    writeTexts(json, {"КСВ относительно R1", orDash(printedSwr, separator),
                      orDash(network.matched.swr, separator)});
    json.endArray();
    json.endObject();
}

void writeFiles(json::JsonWriter& json, const calc::CalculatorPage& page,
                const check::ShownCalculation& calculation) {
    json.beginArray();
    // Without a network to write, the array stays empty; otherwise every kind in the table is
    // offered.
    if (check::shownNetworkOf(page, calculation)) {
        for (const CheckFileKind& kind : kCheckFileKinds) {
            json.beginObject();
            json.key("format");
            json.value(kind.format);
            json.key("text");
            json.value(kind.text);
            json.key("name");
            json.value(std::string(page.name) + "." + std::string(check::fileSuffixOf(kind.file)));
            json.key("type");
            json.value(kind.type);
            json.endObject();
        }
    }
    json.endArray();
}

void writeChecked(json::JsonWriter& json, const calc::CalculatorPage& page,
                  const check::ShownCalculation& calculation,
                  const calc::DecimalSeparator& separator, std::string_view powerText) {
    // A power that is no positive number still checks the rest.
    const double watts =
        check::powerWattsOf(powerText).value_or(std::numeric_limits<double>::quiet_NaN());
    // The texts are read with the separator they were written with; the
    // panel writes its numbers with the one the page has now.
    const check::PageCheck check = check::checkPage(page, calculation, watts);
    const std::vector<std::string> lines = check::checkLines(check, separator);
    json.key("state");
    json.value(calculation.completed ? "checked" : "stopped");
    json.key("notice");
    // A stopped calculation shows the first of the check's lines as its notice and leaves the list
    // below empty, so that line does not appear twice. front() needs checkLines to give at least
    // one line in that case.
    json.value(calculation.completed ? std::string() : lines.front());
    json.key("lines");
    json.beginArray();
    if (calculation.completed) {
        for (const std::string& line : lines) {
            json.value(line);
        }
    }
    json.endArray();
    json.key("comparison");
    if (check.ran()) {
        writeComparison(json, check, calculation, separator);
    } else {
        json.null();
    }
    json.key("plot");
    // The curves are asked for apart from the comparison: a check that ran may have a table and no
    // plot, and "plot" is then null.
    const std::optional<check::CheckCurves> curves = check::checkCurves(check);
    if (curves) {
        writeCheckPlot(json, check, *curves, separator);
    } else {
        json.null();
    }
    json.key("files");
    writeFiles(json, page, calculation);
}

}  // namespace

std::string checkPanelJson(const WebPages& pages, std::size_t pageIndex,
                           const calc::DecimalSeparator& separator, std::string_view powerText) {
    json::JsonWriter json;
    json.beginObject();
    json.key("title");
    json.value("Проверка");
    json.key("powerLabel");
    json.value("Мощность в нагрузке, Вт");
    json.key("defaultPower");
    json.value(check::shortestText(check::kDefaultPowerWatts, separator));
    json.key("filesLabel");
    json.value("Файлы схемы (от f/2 до 4f)");
    const std::optional<check::ShownCalculation>& calculation = pages.lastCalculation(pageIndex);
    if (calculation) {
        // The index is used unchecked here because lastCalculation answers with an empty optional
        // for one out of range, so this branch is reached only for an existing page.
        writeChecked(json, *calc::calculatorPages()[pageIndex], *calculation, separator, powerText);
    } else {
        // The same keys as writeChecked writes, with nulls and empty arrays, so that the reader
        // finds one shape of object in every state.
        json.key("state");
        json.value("none");
        json.key("notice");
        json.value(kNoneYet);
        json.key("lines");
        json.beginArray();
        json.endArray();
        json.key("comparison");
        json.null();
        json.key("plot");
        json.null();
        json.key("files");
        json.beginArray();
        json.endArray();
    }
    json.endObject();
    return json.text();
}

}  // namespace zemlix::web
