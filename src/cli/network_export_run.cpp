// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network_export_run.h"

#include <string>
#include <vector>

#include "page_run.h"
#include "shown_network.h"
#include "spice_netlist.h"
#include "sweep_writer.h"

namespace zemlix::cli {

namespace {

// Runs the page, collects the texts its run holds and has a network built from them, which is then
// written as a sweep or a netlist. Each step that fails ends the export with its own message and
// status. Nothing is written to `out` before the network exists.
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
        for (const std::string_view message : run.messages()) {
            err << message << '\n';
        }
        return run.status();
    }
    std::vector<std::string_view> inputTexts;
    // The inputs are read back from the run and not from `options.texts`, because an input whose
    // text was left out still holds its preset.
    for (std::size_t i = 0; i < command.mostTexts(); ++i) {
        inputTexts.push_back(run.inputText(i));
    }
    std::vector<std::string_view> resultNumbers;
    for (std::size_t i = 0; i < run.resultLineCount(); ++i) {
        resultNumbers.push_back(run.resultNumber(i));
    }
    const auto network =
        check::shownNetworkOf(command.page(), inputTexts, resultNumbers, separator);
    if (const auto* problem = std::get_if<std::string>(&network)) {
        return refuse(*problem, err);
    }
    // The problem text has been ruled out above, so this `get` cannot throw.
    const check::ShownNetwork& shown = std::get<check::ShownNetwork>(network);
    if (const auto* sweep = std::get_if<SweepExport>(&options.kind)) {
        check::writeSweep(shown.ladder, sweep->range, sweep->format, shown.title, separator,
                          [&out](std::string_view piece) { out << piece; });
    } else {
        out << check::spiceNetlist(shown.ladder, shown.frequencyMhz, shown.title);
    }
    // A stream may hold output back, so a write can fail as late as the flush. The state is tested
    // only after it.
    out.flush();
    if (!out) {
        err << "zemlix-calc: cannot write the output\n";
        return kUsageError;
    }
    return kCompleted;
}

}  // namespace zemlix::cli
