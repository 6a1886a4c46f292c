// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line_calculator.h"

#include <array>
#include <map>
#include <string>

#include "calculator_page.h"
#include "error_box_text.h"
#include "exceptions.h"
#include "runtime_math.h"

namespace zemlix::cli {

namespace {

struct PageCommand {
    std::string_view name;
    const calc::CalculatorPage& (*page)();
    std::array<std::string_view, 4> edits;  // in argument order; unused ones empty
    std::size_t requiredTexts;
    std::string_view usage;
};

// The Pi page's last text may be left out: it stands for the preset "1".
const std::array<PageCommand, 4> kCommands = {{
    {"input-filter", calc::inputFilterPage, {"Edit4", "Edit1", "Edit2", "Edit3"}, 4, "f R1 R2 Q"},
    {"t-network", calc::tNetworkPage, {"Edit5", "Edit6", "Edit7", ""}, 3, "f R1 R2"},
    {"pi-network", calc::piNetworkPage, {"Edit8", "Edit9", "Edit10", "Edit11"}, 3, "f R1 R2 [Q]"},
    {"coil", calc::coilPage, {"Edit12", "Edit13", "Edit14", ""}, 3, "L D LEN"},
}};

constexpr std::string_view kUsageHead =
    "Usage: zemlix-calc PAGE TEXT...\n"
    "Runs one calculator page once on the texts given, each exactly as typed into its edit.\n"
    "\n"
    "Pages and their texts:\n";

constexpr std::string_view kUsageTail =
    "\n"
    "Units: f in MHz, R1 and R2 in ohms, L in microhenries, D and LEN in millimetres.\n"
    "The decimal separator follows the locale (LC_ALL, LC_NUMERIC, LANG).\n"
    "Results go to stdout, messages to stderr. Exit status: 0 when the calculation ran\n"
    "to its end, 1 when it stopped with a message or an error, 2 for a usage error.\n";

void printUsage(std::ostream& stream) {
    stream << kUsageHead;
    for (const PageCommand& command : kCommands) {
        stream << "  " << command.name << std::string(14 - command.name.size(), ' ')
               << command.usage << '\n';
    }
    stream << kUsageTail;
}

// A fresh page whose edits hold the given texts; labels start empty.
class CommandLinePage final : public calc::PageView {
public:
    explicit CommandLinePage(std::ostream& err) : err_(err) {}

    std::string text(std::string_view control) const override {
        const auto found = texts_.find(control);
        return found == texts_.end() ? std::string() : found->second;
    }
    void setText(std::string_view control, std::string_view text) override {
        texts_.insert_or_assign(std::string(control), std::string(text));
    }
    void showMessage(std::string_view message) override { err_ << message << '\n'; }

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::ostream& err_;
};

void printResults(const calc::CalculatorPage& page, const CommandLinePage& view,
                  std::ostream& out) {
    const auto printIfShown = [&](std::string_view label) {
        const std::string text = view.text(label);
        if (!text.empty()) {
            out << text << '\n';
        }
    };
    printIfShown(page.heading);
    for (const calc::ResultLine& line : page.resultLines) {
        printIfShown(line.label);
    }
}

int runPage(const PageCommand& command, std::span<const std::string_view> texts,
            const calc::DecimalSeparator& separator, std::ostream& out, std::ostream& err) {
    CommandLinePage view(err);
    calc::initialisePages(view);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        view.setText(command.edits[i], texts[i]);
    }
    const calc::CalculatorPage& page = command.page();
    const calc::ScopedMathErrorDisplay mathErrors(
        [&err](std::string_view text) { err << text << '\n'; });

    int status = kCompleted;
    try {
        if (page.calculate(view, separator) == calc::CalculationOutcome::MissingValues) {
            status = kFailed;
        }
    } catch (const calc::Exception& error) {
        err << calc::errorBoxText(error.message()) << '\n';
        status = kFailed;
    }
    printResults(page, view, out);
    return status;
}

}  // namespace

int runCommandLine(std::span<const std::string_view> arguments,
                   const calc::DecimalSeparator& separator, std::ostream& out, std::ostream& err) {
    if (arguments.size() == 1 && arguments[0] == "--help") {
        printUsage(out);
        return kCompleted;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        out << "zemlix-calc " << ZEMLIX_VERSION << '\n';
        return kCompleted;
    }
    if (arguments.empty()) {
        printUsage(err);
        return kUsageError;
    }
    for (const PageCommand& command : kCommands) {
        if (arguments[0] != command.name) {
            continue;
        }
        const auto texts = arguments.subspan(1);
        const std::size_t most = command.edits[3].empty() ? 3 : 4;
        if (texts.size() < command.requiredTexts || texts.size() > most) {
            err << "zemlix-calc: page " << command.name << " takes " << command.usage << '\n';
            printUsage(err);
            return kUsageError;
        }
        return runPage(command, texts, separator, out, err);
    }
    err << "zemlix-calc: unknown page '" << arguments[0] << "'\n";
    printUsage(err);
    return kUsageError;
}

}  // namespace zemlix::cli
