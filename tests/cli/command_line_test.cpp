// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "command_line_calculator.h"

namespace zemlix::cli {
namespace {

// Runs the command line in one-shot mode, where the texts of one page stand in the arguments, and
// compares the exit status and the exact output and error text. Cases and tests hand their
// arguments to run, which gives runCommandLine two string streams and returns what they hold.
// Status 0 goes with a calculation that ran to its end, 1 with one that stopped at a text or a
// division, and 2 with a command line that asks for no valid run.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The arguments are views, so the characters they point to must outlive the call; the tests pass
// string literals. The default separator is a temporary that lives until the caller's full
// expression ends, which covers the run.
Outcome run(std::vector<std::string_view> arguments,
            const calc::DecimalSeparator& separator = calc::DecimalSeparator::fromUtf8(",")) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCommandLine(arguments, separator, out, err);
    return {status, out.str(), err.str()};
}

// A message does not imply a failure: coil with -10 prints NAN and "sqrt: DOMAIN error" with
// status 0, while t-network with an R1 of 0 keeps the line it had printed and has status 1.
struct CliCase {
    std::vector<std::string_view> arguments;
    int status;
    std::string out;
    std::string err;
};

// GoogleTest puts the cases of this fixture in the suite Pages/CommandLine, so the plain tests
// below can use the name CommandLine although their fixture class is another one.
class CommandLine : public ::testing::TestWithParam<CliCase> {};

TEST_P(CommandLine, PrintsResultsAndBoxes) {
    const Outcome result = run(GetParam().arguments);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.out, GetParam().out);
    EXPECT_EQ(result.err, GetParam().err);
}

// An empty text is reported before a malformed one: '--14' beside an empty R1 gives the message
// about missing values. A bad R2 such as '12.5' stops t-network before the heading, a bad f such
// as '--14' after it, so the texts are not read in the order given. The Q of input-filter may be
// "q" or a blank, yet an empty Q of pi-network is refused as a number. Even squared, 2E154 gives
// 4E308, above the largest double of about 1.8E308, so pow overflows.
INSTANTIATE_TEST_SUITE_P(
    Pages, CommandLine,
    ::testing::Values(
        CliCase{{"t-network", "14", "50", "200"},
                0,
                "Результаты расчета\n"
                "Индуктивность катушек L1 и L2= 1,14 мкГн\n"
                "Величина емкости С1 = 113,74 пФ\n",
                ""},
        CliCase{{"input-filter", "7", "50", "12,5", "q"},
                0,
                "Результаты расчета\n"
                "Индуктивность катушки L1 = 0,948 мкГн\n"
                "Величина емкости С1 = 909,92 пФ\n"
                "Величина емкости С2 = 545,95 пФ\n",
                ""},
        CliCase{{"pi-network", "7", "50", "50"},
                0,
                "Результаты расчета\n"
                "Индуктивность катушки L1 = 4,55 мкГн\n"
                "Величина емкости С1 = 227,48 пФ\n"
                "Величина емкости С2 = 227,48 пФ\n",
                ""},
        CliCase{{"pi-network", "14", "3000", "50", "10"},
                0,
                "Результаты расчета\n"
                "Индуктивность катушки L1 = 4,35 мкГн\n"
                "Величина емкости С1 = 33,578 пФ\n"
                "Величина емкости С2 = 260,1 пФ\n",
                ""},
        CliCase{{"coil", "10", "20", "30"}, 0, "Результаты расчета\nЧисло витков = 31,2\n", ""},
        CliCase{{"coil", "-10", "20", "30"},
                0,
                "Результаты расчета\nЧисло витков = NAN\n",
                "sqrt: DOMAIN error\n"},
        CliCase{{"coil", "0", "2E154", "30"},
                0,
                "Результаты расчета\nЧисло витков = 0\n",
                "pow: OVERFLOW error\n"},
        CliCase{{"t-network", "14", "0", "200"},
                1,
                "Результаты расчета\nИндуктивность катушек L1 и L2= 0 мкГн\n",
                "Floating point division by zero.\n"},
        CliCase{{"t-network", "0", "50", "200"},
                1,
                "Результаты расчета\n",
                "Floating point division by zero.\n"},
        CliCase{{"t-network", "14", " 50", "12.5"},
                1,
                "",
                "'12.5' is not a valid floating point value.\n"},
        CliCase{{"t-network", "14", "", "200"}, 1, "", "Введите недостающие величины\n"},
        // A text that looks like an option is still a text of a one-shot run.
        CliCase{{"t-network", "--14", "", "200"}, 1, "", "Введите недостающие величины\n"},
        CliCase{{"t-network", "--14", "50", "200"},
                1,
                "Результаты расчета\n",
                "'--14' is not a valid floating point value.\n"},
        CliCase{{"pi-network", "7", "50", "50", ""},
                1,
                "Результаты расчета\n",
                "'' is not a valid floating point value.\n"},
        CliCase{{"input-filter", "7", "-50", "12,5", " "},
                0,
                "Результаты расчета\n"
                "Индуктивность катушки L1 = NAN мкГн\n"
                "Величина емкости С1 = NAN пФ\n"
                "Величина емкости С2 = NAN пФ\n",
                "sqrt: DOMAIN error\n"}));

// A default-constructed separator is the full stop. The inputs are those of the first case above,
// so 1,14 turns into 1.14 and nothing else changes.
TEST(CommandLine, UsesTheSeparatorItIsGiven) {
    const Outcome result = run({"t-network", "14", "50", "200"}, calc::DecimalSeparator());
    EXPECT_EQ(result.out,
              "Результаты расчета\n"
              "Индуктивность катушек L1 и L2= 1.14 мкГн\n"
              "Величина емкости С1 = 113.74 пФ\n");
}

// A dash-led argument is named as an option here where the count is off: coil with "1 2 3
// --verbose" has four texts for three places. With the right count, as in "--14 50 200" above, it
// stays a text.
TEST(CommandLine, UsageErrorsAreOneLineAndAPointerToTheHelp) {
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> wrong = {
        {{}, "no page given"},
        {{"antenna", "1", "2", "3"}, "unknown page 'antenna'"},
        {{"-x"}, "unknown option '-x'"},
        {{"t-network", "14", "50"}, "page t-network takes f R1 R2"},
        {{"t-network", "14", "50", "200", "1"}, "page t-network takes f R1 R2"},
        {{"input-filter", "7", "50", "12,5"}, "page input-filter takes f R1 R2 Q"},
        {{"pi-network", "7", "50"}, "page pi-network takes f R1 R2 [Q]"},
        {{"pi-network", "7", "50", "50", "1", "1"}, "page pi-network takes f R1 R2 [Q]"},
        {{"coil", "1", "2", "3", "4"}, "page coil takes L D LEN"},
        {{"coil", "1", "2", "3", "--verbose"}, "unknown option '--verbose'"},
        {{"--help", "coil"}, "--help takes no arguments"},
        {{"-h", "coil"}, "-h takes no arguments"},
        {{"--version", "x"}, "--version takes no arguments"},
        // Table options after the texts of a one-shot run.
        {{"t-network", "14", "50", "200", "--format", "json"}, "--format goes with --table"},
        {{"t-network", "14", "50", "200", "--format=csv"}, "--format goes with --table"},
        {{"t-network", "14", "50", "200", "--table"}, "--table goes right after the page's name"},
        {{"t-network", "14", "--format", "csv", "--table"},
         "--table goes right after the page's name"},
    };
    // The failures carry the problem text to tell which entry broke, and EXPECT lets the remaining
    // entries run.
    for (const auto& [arguments, problem] : wrong) {
        const Outcome result = run(arguments);
        EXPECT_EQ(result.status, 2) << problem;
        EXPECT_EQ(result.out, "") << problem;
        EXPECT_EQ(result.err, "zemlix-calc: " + problem + "\nTry 'zemlix-calc --help'.\n");
    }
}

TEST(CommandLine, HelpAndVersion) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    // Just a fragment is matched, so the rest of the help can be reworded without touching this
    // test.
    EXPECT_NE(help.out.find("Usage: zemlix-calc PAGE [--check [--power W]] TEXT..."),
              std::string::npos);
    EXPECT_NE(help.out.find("pi-network"), std::string::npos);
    EXPECT_EQ(help.err, "");
    const Outcome shortHelp = run({"-h"});
    EXPECT_EQ(shortHelp.status, 0);
    EXPECT_EQ(shortHelp.out, help.out);
    EXPECT_EQ(shortHelp.err, "");
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // With position 0, rfind tries the start of the text alone, so this means "starts with"; the
    // version number itself is left open.
    EXPECT_EQ(version.out.rfind("zemlix-calc ", 0), 0U);
}

}  // namespace
}  // namespace zemlix::cli
