// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line_calculator.h"

#include <algorithm>
#include <new>
#include <string>
#include <variant>

#include "check_options.h"
#include "network_export_options.h"
#include "network_export_run.h"
#include "page_commands.h"
#include "page_run.h"
#include "run_check.h"
#include "table_options.h"
#include "table_run.h"

namespace zemlix::cli {

namespace {

// Decides from the arguments which kind of run is wanted, starts it and returns the exit status.
// runArguments answers help and version first, then finds the page, and then tells a network
// export, a table and a one-shot run apart, in that order. Parsers return either their result or a
// problem text, and usageError turns such a text into the message and status. runCommandLine wraps
// all this to catch a lack of memory.
constexpr std::string_view kUsageHead =
    "Usage: zemlix-calc PAGE [--check [--power W]] TEXT...\n"
    "       zemlix-calc PAGE --table [FILE] [--format tsv|csv|json] [--check [--power W]]\n"
    "       zemlix-calc PAGE --sweep FROM:TO:POINTS [--format FORMAT] TEXT...\n"
    "       zemlix-calc PAGE --spice TEXT...\n"
    "       zemlix-calc -h|--help|--version\n"
    "Runs one calculator page once on the texts given, each exactly as typed into its edit.\n"
    "\n"
    "Pages and their texts:\n";

// Defaults and limits such as 100 watts or 1000000 points are plain text here, not built from the
// constants the code uses, so a change to those needs one here too. The doubled backslashes in the
// examples print as \t and \n, which the shell's printf then interprets.
constexpr std::string_view kUsageTail =
    "\n"
    "Units: f in MHz, R1 and R2 in ohms, L in microhenries, D and LEN in millimetres.\n"
    "The decimal separator follows the locale (LC_ALL, LC_NUMERIC, LANG).\n"
    "Results go to stdout, messages to stderr. Exit status: 0 when the calculation ran\n"
    "to its end, 1 when it stopped with a message or an error, 2 for a usage error.\n"
    "\n"
    "With --table the page runs once for every line of FILE (standard input when FILE\n"
    "is absent or -): a line holds the texts in the order above, separated by tabs.\n"
    "Missing texts are empty (Q of pi-network keeps its preset 1), empty lines are\n"
    "skipped, and every row starts on a fresh page.\n"
    "  --format tsv   a header line, then per row its texts, the number of each\n"
    "                 result and the messages joined by \" | \" (the default)\n"
    "  --format csv   the same columns as RFC 4180 CSV\n"
    "  --format json  JSON Lines: per row \"texts\", \"labels\" (stdout of a one-shot\n"
    "                 run), \"messages\" (its stderr), \"status\" and \"results\";\n"
    "                 bytes that are not UTF-8 show as U+FFFD\n"
    "Exit status: 0 when every row ran to its end, 1 when any row stopped, 2 for a\n"
    "usage error or when FILE cannot be read.\n"
    "\n"
    "With --check the page's lines are followed by an empty line and the check of\n"
    "the network built from the values as shown, with R2 attached and driven from\n"
    "R1: input impedance, SWR, return and mismatch loss, transfer, -3 dB band,\n"
    "harmonics, each element's peak voltage and RMS current for W watts into R2\n"
    "(--power, 100 by default; Pi: the loaded Q), and the same network designed to\n"
    "match, with its SWR. For coil: the inductance its turns give by Nagaoka's\n"
    "formula. In a table, tsv and csv get the check's columns before the messages,\n"
    "json a \"check\" object per row (null where the page stopped).\n"
    "\n"
    "--sweep and --spice run a matching page once and write the network that its\n"
    "results show, as built from the values shown, for other programs:\n"
    "  --sweep FROM:TO:POINTS  POINTS frequencies (1 to 1000000) from FROM to TO MHz:\n"
    "                 f, input impedance, SWR against R1 and transducer gain in dB\n"
    "                 with R2 as the load; --format tsv (the default), csv, json\n"
    "                 (JSON Lines) or touchstone (S-parameters of the LC network\n"
    "                 alone against 50 ohms, port 1 on the R1 side)\n"
    "  --spice        a SPICE netlist with R1, the network and R2 that ngspice -b\n"
    "                 runs: node voltages, input impedance and gain at f\n"
    "Exit status 1 when the page stops or shows no network (the coil).\n"
    "\n"
    "A T-network between 50 and 200 ohms for the HF bands, and the same at 14 MHz\n"
    "for R2 from 100 to 300 ohms as JSON for a script:\n"
    "  printf '%s\\t50\\t200\\n' 1.8 3.5 7 10.1 14 18.068 21 24.89 28 |\n"
    "    LC_ALL=C zemlix-calc t-network --table\n"
    "  printf '14\\t50\\t%s\\n' $(seq 100 100 300) |\n"
    "    LC_ALL=C zemlix-calc t-network --table --format json\n"
    "The Pi-network's response from 10 to 20 MHz, and its netlist through ngspice:\n"
    "  LC_ALL=C zemlix-calc pi-network --sweep 10:20:101 14 3000 50 10\n"
    "  LC_ALL=C zemlix-calc pi-network --spice 14 3000 50 10 | ngspice -b\n";

void printUsage(std::ostream& stream) {
    stream << kUsageHead;
    // The list is taken from pageCommands, so a page added there shows up in the help without a
    // change here.
    for (const PageCommand& command : pageCommands()) {
        // Usages line up after the names, with a blank at least.
        constexpr std::size_t kNameWidth = 14;
        const std::string_view name = command.name();
        // The comparison comes before the subtraction because the sizes are unsigned and a longer
        // name would wrap around. "pi-network" has 10 characters and gets 4 blanks; a name of 14
        // or more gets one.
        stream << "  " << name
               << std::string(name.size() < kNameWidth ? kNameWidth - name.size() : 1, ' ')
               << command.usage() << '\n';
    }
    stream << kUsageTail;
}

// One line that names the problem and one that points to the help, as
// other command-line tools do.
int usageError(std::string_view problem, std::ostream& err) {
    err << "zemlix-calc: " << problem << "\nTry 'zemlix-calc --help'.\n";
    return kUsageError;
}

bool isHelp(std::string_view argument) { return argument == "--help" || argument == "-h"; }

// What is wrong with the number of texts of a one-shot run. Table options
// among them were meant for a table, and a text that starts with "--" (no
// number does) was meant as an option.
std::string wrongTextCount(const PageCommand& command, std::span<const std::string_view> texts) {
    const auto has = [texts](auto matches) {
        return std::any_of(texts.begin(), texts.end(), matches);
    };
    // The options that exist but stand in the wrong place are looked for first. The general search
    // for "--" further down would find them too and call them unknown.
    if (has([](std::string_view text) { return text == "--table"; })) {
        return "--table goes right after the page's name";
    }
    if (has([](std::string_view text) {
            return text == "--check" || text == "--power" || text.starts_with("--power=");
        })) {
        return "--check and --power go right after the page's name";
    }
    if (has([](std::string_view text) {
            return text == "--format" || text.starts_with("--format=");
        })) {
        return "--format goes with --table";
    }
    const auto option = std::find_if(texts.begin(), texts.end(),
                                     [](std::string_view text) { return text.starts_with("--"); });
    if (option != texts.end()) {
        return "unknown option '" + std::string(*option) + "'";
    }
    // No text looks like an option, so the number of texts itself is wrong and the page's usage is
    // the most helpful answer.
    return "page " + std::string(command.name()) + " takes " + std::string(command.usage());
}

int runOnce(const PageCommand& command, std::span<const std::string_view> texts,
            const CheckOptions& checkOptions, const calc::DecimalSeparator& separator,
            std::ostream& out, std::ostream& err) {
    // The texts are searched for misplaced options only when their number is wrong. With a fitting
    // number, each one goes to the page as typed, even one that starts with "--".
    if (texts.size() < command.requiredTexts() || texts.size() > command.mostTexts()) {
        return usageError(wrongTextCount(command, texts), err);
    }
    PageRunner runner(command, separator);
    const PageRun& run = runner.run(texts);
    // Messages go to err and labels to out, so a script can read the results without filtering.
    // Both are written whatever the run's status is.
    for (const std::string_view message : run.messages()) {
        err << message << '\n';
    }
    run.forEachShownLabel([&out](std::string_view label) { out << label << '\n'; });
    // The empty line separates the page's own lines from the check's. The check is asked for even
    // when the page stopped, so checkOfRun has to cope with such a run.
    if (checkOptions.check) {
        out << '\n';
        const check::PageCheck check =
            checkOfRun(command.page(), run, separator, checkOptions.powerWatts);
        for (const std::string& line : check::checkLines(check, separator)) {
            out << line << '\n';
        }
    }
    // The status is the page's own; what the check finds does not change it.
    return run.status();
}

// Takes the check's options that stand first; what is left are the texts
// or the table's options.
std::variant<std::size_t, std::string> takeLeadingCheckOptions(
    std::span<const std::string_view> arguments, CheckOptions& options) {
    std::size_t index = 0;
    while (index < arguments.size()) {
        // The count can be 1 or 2, so the index moves by whole options: for "--check --power 50 14
        // 50 200" it goes from 0 to 1 to 3, and the texts start at 3.
        const auto taken = takeCheckOption(arguments, index, options);
        if (const auto* problem = std::get_if<std::string>(&taken)) {
            return *problem;
        }
        // A count of 0 has to end the loop, since the index would no longer move. It also marks
        // the first argument that belongs to the texts or to the table.
        if (std::get<std::size_t>(taken) == 0) {
            break;
        }
        index += std::get<std::size_t>(taken);
    }
    return index;
}

// Expects the arguments without the program's name, so the first one is the page or a general
// option. Each step returns as soon as it has an answer, and the later steps rely on what the
// earlier ones ruled out.
int runArguments(std::span<const std::string_view> arguments,
                 const calc::DecimalSeparator& separator, std::ostream& out, std::ostream& err,
                 const ReadBytes& standardInput) {
    // Has to come first: arguments[0] and the subspan(1) calls below need at least one argument.
    if (arguments.empty()) {
        return usageError("no page given", err);
    }
    const std::string_view first = arguments[0];
    // Help and version are recognised only in the first place and must stand alone, so "--help
    // pi-network" is a usage error.
    if (isHelp(first) || first == "--version") {
        if (arguments.size() > 1) {
            return usageError(std::string(first) + " takes no arguments", err);
        }
        if (isHelp(first)) {
            printUsage(out);
        } else {
            out << "zemlix-calc " << ZEMLIX_VERSION << '\n';
        }
        return kCompleted;
    }
    const PageCommand* command = findPageCommand(first);
    if (command == nullptr) {
        // The leading dash only chooses the wording: "-x" is reported as an unknown option, "foo"
        // as an unknown page.
        return usageError((first.starts_with('-') ? "unknown option '" : "unknown page '") +
                              std::string(first) + "'",
                          err);
    }
    // Asked before the check's options are taken, so the export parser sees everything after the
    // page's name and judges a --check among it by its own rules.
    if (asksForNetworkExport(arguments.subspan(1))) {
        const auto exportOptions =
            parseNetworkExportOptions(*command, arguments.subspan(1), separator);
        if (const auto* problem = std::get_if<std::string>(&exportOptions)) {
            return usageError(*problem, err);
        }
        return runNetworkExport(*command, std::get<NetworkExportOptions>(exportOptions), separator,
                                out, err);
    }
    CheckOptions checkOptions;
    const auto leading = takeLeadingCheckOptions(arguments.subspan(1), checkOptions);
    if (const auto* problem = std::get_if<std::string>(&leading)) {
        return usageError(*problem, err);
    }
    // The count in leading starts after the page's name, hence the 1. With "pi-network --check
    // --power 50 14" it is 3, and the rest begins at argument 4, the text 14.
    const auto rest = arguments.subspan(1 + std::get<std::size_t>(leading));
    if (!asksForTable(rest)) {
        // Asked only for a one-shot run, whose check options are complete at this point. For a
        // table, the ones taken so far are handed to parseTableOptions together with the remaining
        // arguments.
        if (const auto problem = checkOptionsProblem(checkOptions)) {
            return usageError(*problem, err);
        }
        return runOnce(*command, rest, checkOptions, separator, out, err);
    }
    const auto options = parseTableOptions(rest, checkOptions);
    if (const auto* problem = std::get_if<std::string>(&options)) {
        return usageError(*problem, err);
    }
    return runTable(*command, std::get<TableOptions>(options), separator, standardInput, out, err);
}

}  // namespace

int runCommandLine(std::span<const std::string_view> arguments,
                   const calc::DecimalSeparator& separator, std::ostream& out, std::ostream& err,
                   const ReadBytes& standardInput) {
    // Only a lack of memory is handled here; other exceptions pass on to the caller. It can happen
    // in the middle of a run, so output written before it stays written. The message is a literal
    // and needs no string to be built at a moment when memory is short.
    try {
        return runArguments(arguments, separator, out, err, standardInput);
    } catch (const std::bad_alloc&) {
        err << "zemlix-calc: out of memory\n";
        return kUsageError;
    }
}

}  // namespace zemlix::cli
