// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network_export_run.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "network_check.h"
#include "page_network.h"
#include "page_run.h"
#include "positive_finite.h"
#include "spice_netlist.h"
#include "sweep_table.h"

namespace zemlix::cli {

namespace {

bool buildable(const check::NetworkInputs& network) {
    return check::isPositiveFinite(network.frequencyMhz) &&
           check::isPositiveFinite(network.r1Ohms) && check::isPositiveFinite(network.r2Ohms) &&
           std::all_of(network.shown.begin(), network.shown.end(), check::isPositiveFinite);
}

// What a file's title names: the program, the page and every text of its
// inputs, those it kept from its start included.
std::string titleOf(const PageCommand& command, std::span<const std::string_view> inputTexts) {
    std::string title = "Zemlix " + std::string(command.name());
    for (const std::string_view text : inputTexts) {
        title += ' ';
        title += text;
    }
    return title;
}

int refuse(std::string_view problem, std::ostream& err) {
    err << "zemlix-calc: " << problem << '\n';
    return kFailed;
}

}  // namespace

int runNetworkExport(const PageCommand& command, const NetworkExportOptions& options,
                     const calc::DecimalSeparator& separator, std::ostream& out,
                     std::ostream& err) {
    PageRunner runner(command, separator);
    const PageRun& run = runner.run(options.texts);
    if (run.status() != kCompleted) {
        for (const std::string& message : run.messages()) {
            err << message << '\n';
        }
        return run.status();
    }
    std::vector<std::string_view> inputTexts;
    for (std::size_t i = 0; i < command.mostTexts(); ++i) {
        inputTexts.push_back(run.inputText(i));
    }
    std::vector<std::string_view> resultNumbers;
    for (std::size_t i = 0; i < run.resultLineCount(); ++i) {
        resultNumbers.push_back(run.resultNumber(i));
    }
    const std::optional<check::NetworkInputs> network =
        check::shownNetwork(command.page(), inputTexts, resultNumbers, separator);
    const std::string page(command.name());
    if (!network) {
        return refuse("page " + page + " shows no LC network to export", err);
    }
    if (!buildable(*network)) {
        return refuse("page " + page +
                          " shows a value that is no positive finite number, so no network "
                          "can be built of it",
                      err);
    }
    const check::Ladder ladder =
        check::buildLadder(network->topology, network->r1Ohms, network->r2Ohms, network->shown);
    const std::string title = titleOf(command, inputTexts);
    if (const auto* sweep = std::get_if<SweepExport>(&options.kind)) {
        writeSweep(ladder, *sweep, title, separator, out);
    } else {
        out << check::spiceNetlist(ladder, network->frequencyMhz, title);
    }
    out.flush();
    if (!out) {
        err << "zemlix-calc: cannot write the output\n";
        return kUsageError;
    }
    return kCompleted;
}

}  // namespace zemlix::cli
