// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zemlix-calc --check: the page's lines as without it, then the check's,
// in one-shot runs and in every format of a table.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "command_line_calculator.h"
#include "command_run.h"

namespace zemlix::cli {
namespace {

using testing::kComma;
using testing::kFullStop;
using testing::linesOf;
using testing::Outcome;
using testing::run;

// Runs zemlix-calc through the test helper and reads its output, first as text for single
// calculations, then as JSON, TSV and CSV for tables. In text, the check is whatever follows the
// first empty line, and lines are matched by their beginnings. In tables, the check is a nested
// object or a block of columns on each row, null or blank where the row stopped. Exit status 0
// means a finished calculation, 1 one that stopped at a bad value, and 2 a misused option.
bool hasLine(const std::vector<std::string>& lines, std::string_view start) {
    return std::any_of(lines.begin(), lines.end(),
                       [start](const std::string& line) { return line.starts_with(start); });
}

// The check's lines: what follows the empty line after the page's own.
std::vector<std::string> checkLinesOf(const std::string& out) {
    const std::vector<std::string> lines = linesOf(out);
    // The first empty line counts, so the page's own lines must not contain one. Without any, the
    // result is empty and the line checks fail instead of reading past the end.
    const auto empty = std::find(lines.begin(), lines.end(), "");
    return empty == lines.end() ? std::vector<std::string>{}
                                : std::vector<std::string>(empty + 1, lines.end());
}

// Worked by hand from the network with its load: a Pi-network at 14 MHz
// from 3000 to 50 ohms at Q 10, as the page shows it (4,35 µH, 33,578 pF,
// 260,1 pF), and the input filter at 7 MHz from 50 to 12,5 ohms.
TEST(CheckCommand, PiNetworkKeepsThePageLinesAndAddsTheCheck) {
    const Outcome plain = run({"pi-network", "14", "3000", "50", "10"});
    const Outcome checked = run({"pi-network", "--check", "14", "3000", "50", "10"});
    EXPECT_EQ(checked.status, 0);
    EXPECT_EQ(checked.err, "");
    // The page's output must come through byte for byte, followed by one empty line, so adding
    // --check cannot alter what the plain run prints. Fatal, since the rest relies on that split.
    ASSERT_TRUE(checked.out.starts_with(plain.out + "\n"));
    const std::vector<std::string> check = checkLinesOf(checked.out);
    // No --power is given, so the stresses are for the default 100 W.
    for (const char* line :
         {"Входное сопротивление Zвх = 2949 − j2968 Ом", "КСВ относительно R1 = 2,613",
          "Полоса по уровню -3 дБ: 12,01 … 14,79 МГц",
          "Вторая гармоника = -29,43 дБ, третья = -41,00 дБ",
          "При 100 Вт в нагрузке:", "С1: 1090 В (амплитуда)", "Нагруженная добротность = 17,67",
          "КСВ согласованной схемы = 1,000"}) {
        EXPECT_TRUE(hasLine(check, line)) << line << "\n" << checked.out;
    }
    // The current does not open the coil's line, so it is searched for inside the line instead of
    // by prefix.
    EXPECT_TRUE(std::any_of(check.begin(), check.end(), [](const std::string& line) {
        return line.starts_with("L1: ") && line.find("2,149 А") != std::string::npos;
    })) << checked.out;
}

TEST(CheckCommand, InputFilterShowsItsMismatch) {
    const Outcome checked = run({"input-filter", "--check", "7", "50", "12,5", "q"});
    EXPECT_EQ(checked.status, 0);
    const std::vector<std::string> check = checkLinesOf(checked.out);
    EXPECT_TRUE(hasLine(check, "Входное сопротивление Zвх = 138,7 − j67,18 Ом")) << checked.out;
    // The values as shown give an SWR of 3.5, while the matched network below reaches 1.000, so
    // the mismatch lies in the shown values and not in the topology.
    EXPECT_TRUE(hasLine(check, "КСВ относительно R1 = 3,500")) << checked.out;
    EXPECT_TRUE(hasLine(check, "КСВ согласованной схемы = 1,000")) << checked.out;
}

TEST(CheckCommand, CoilByNagaoka) {
    const Outcome checked = run({"coil", "--check", "10", "20", "30"}, "", kFullStop);
    EXPECT_EQ(checked.status, 0);
    const std::vector<std::string> check = checkLinesOf(checked.out);
    EXPECT_TRUE(hasLine(check, "Индуктивность при показанном числе витков = 9.862 мкГн"))
        << checked.out;
    // Measured against the 10 µH asked for: (9.862 - 10) / 10 is about -1.38 %. Too little
    // inductance at the shown count is also why the next line asks for more turns.
    EXPECT_TRUE(hasLine(check, "Отклонение от заданной = -1.378 %")) << checked.out;
    EXPECT_TRUE(hasLine(check, "Число витков для заданной индуктивности = 31.42")) << checked.out;
}

// Voltages grow with the square root of the power, currents too.
TEST(CheckCommand, PowerScalesTheElementsStress) {
    // Four times the default power doubles the stress: C1 goes from 1089.513 V to 2179.026 V,
    // printed as 2179.
    const Outcome checked =
        run({"pi-network", "--check", "--power", "400", "14", "3000", "50", "10"});
    EXPECT_EQ(checked.status, 0);
    const std::vector<std::string> check = checkLinesOf(checked.out);
    EXPECT_TRUE(hasLine(check, "При 400 Вт в нагрузке:")) << checked.out;
    EXPECT_TRUE(hasLine(check, "С1: 2179 В (амплитуда)")) << checked.out;
    // The two options may come in either order, and the power may be joined with an equals sign or
    // stand as its own argument.
    EXPECT_EQ(checked.out,
              run({"pi-network", "--power=400", "--check", "14", "3000", "50", "10"}).out);
}

TEST(CheckCommand, AStoppedPageHasNoCheck) {
    const Outcome checked = run({"t-network", "--check", "14", "50", "x"});
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.err, "'x' is not a valid floating point value.\n");
    // Compared whole, so the notice must be the only line after the empty one, with no partial
    // figures.
    EXPECT_EQ(checkLinesOf(checked.out),
              std::vector<std::string>{"Проверки нет: расчет не завершен"});
}

// `problem` is only the middle of the message; the test adds the program's name before it and the
// hint after it.
struct UsageCase {
    std::vector<std::string_view> arguments;
    std::string problem;
};

class CheckUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CheckUsage, IsOneLineAndTheHint) {
    const Outcome result = run(GetParam().arguments);
    // Status 2 and an empty standard output set a misused option apart from a bad value, which
    // gives status 1 and still prints the page so far.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "zemlix-calc: " + GetParam().problem + "\nTry 'zemlix-calc --help'.\n");
}

// The overflowing 1e999 is refused just like 0, and the message quotes only the value, without the
// option's name. Options are accepted only before the first value, and --power without --check is
// refused for tables as well.
INSTANTIATE_TEST_SUITE_P(
    Options, CheckUsage,
    ::testing::Values(
        UsageCase{{"t-network", "--power", "5", "14", "50", "200"}, "--power goes with --check"},
        UsageCase{{"t-network", "--check", "--check", "14", "50", "200"}, "--check is given twice"},
        UsageCase{{"t-network", "--check", "--power", "0", "14", "50", "200"},
                  "--power needs a positive number of watts, not '0'"},
        UsageCase{{"t-network", "--check", "--power=1e999", "14", "50", "200"},
                  "--power needs a positive number of watts, not '1e999'"},
        UsageCase{{"t-network", "--check", "--power"}, "--power needs a power in watts"},
        UsageCase{{"t-network", "14", "--check", "50", "200"},
                  "--check and --power go right after the page's name"},
        UsageCase{{"t-network", "--table", "--power", "3"}, "--power goes with --check"}));

// Text that is not a JSON object yields an empty object, so bad output shows up as missing keys in
// the tests and not as a crash here.
QJsonObject parsed(const std::string& line) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
}

double numberAt(const QJsonValue& value) {
    EXPECT_TRUE(value.isDouble()) << "not a number";
    return value.toDouble();
}

TEST(CheckTable, JsonLinesCarryEveryKey) {
    // The middle row holds a bad value, and the third asks for a Q too low to match. All three
    // must still produce a line.
    const Outcome result = run({"pi-network", "--table", "--check", "--format", "json"},
                               "14\t3000\t50\t10\n14\t3000\tx\n14\t3000\t50\t5\n", kComma);
    // One stopped row is enough for status 1, although the other rows are complete.
    EXPECT_EQ(result.status, 1);
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 3U);

    const QJsonObject check = parsed(lines[0])["check"].toObject();
    const QStringList keys = {
        "band_mhz",       "elements", "harmonics_db",     "input_impedance_ohm",
        "loaded_q",       "matched",  "mismatch_loss_db", "reflection",
        "return_loss_db", "swr",      "transfer_db"};
    // QJsonObject returns its keys sorted, so the expected list must be in alphabetical order.
    // Equality also catches a key too many.
    EXPECT_EQ(check.keys(), keys);
    // The tolerances are half a unit of the last digit in the text output, so the JSON may carry
    // more digits but must round to the same figure.
    EXPECT_NEAR(numberAt(check["input_impedance_ohm"][0]), 2949, 0.5);
    EXPECT_NEAR(numberAt(check["input_impedance_ohm"][1]), -2968, 0.5);
    EXPECT_NEAR(numberAt(check["swr"]), 2.613, 0.0005);
    EXPECT_NEAR(numberAt(check["loaded_q"]), 17.67, 0.005);
    EXPECT_NEAR(numberAt(check["band_mhz"][0]), 12.01, 0.005);
    EXPECT_NEAR(numberAt(check["band_mhz"][1]), 14.79, 0.005);
    EXPECT_NEAR(numberAt(check["harmonics_db"][0]), -29.43, 0.005);
    const QJsonArray elements = check["elements"].toArray();
    // Fatal, because the checks below pick elements by position, in the order they stand from
    // source to load.
    ASSERT_EQ(elements.size(), 3);
    EXPECT_EQ(elements[0]["name"].toString(), "C1");
    EXPECT_NEAR(numberAt(elements[0]["peak_voltage_v"]), 1090, 0.5);
    EXPECT_EQ(elements[1]["name"].toString(), "L1");
    EXPECT_NEAR(numberAt(elements[1]["rms_current_a"]), 2.149, 0.0005);
    const QJsonObject matched = check["matched"].toObject();
    EXPECT_EQ(matched.keys(), (QStringList{"min_q", "swr", "values"}));
    // The least Q is given only when the one asked for cannot match; here 10 is enough.
    EXPECT_TRUE(matched["min_q"].isNull());
    EXPECT_NEAR(numberAt(matched["swr"]), 1.0, 1e-9);
    EXPECT_EQ(matched["values"].toObject().keys(), (QStringList{"C1", "C2", "L1"}));

    // A row that stopped has no check; one whose Q cannot match has no
    // matched values but the least Q that would.
    EXPECT_TRUE(parsed(lines[1]).contains("check"));
    // The key stays with a null value, so a reader finds `check` on each row whether or not it
    // finished.
    EXPECT_TRUE(parsed(lines[1])["check"].isNull());
    const QJsonObject lowQ = parsed(lines[2])["check"].toObject()["matched"].toObject();
    EXPECT_TRUE(lowQ["values"].isNull());
    EXPECT_TRUE(lowQ["swr"].isNull());
    // With 3000 and 50 ohms the least Q is sqrt(60 - 1), about 7.68: the 5 of this row falls
    // short, while the 10 of the first row suffices.
    EXPECT_NEAR(numberAt(lowQ["min_q"]), std::sqrt(3000.0 / 50.0 - 1.0), 1e-12);
}

// The power goes with a table as with a one-shot run: worked by hand, C1's
// peak voltage at 400 W is twice its 1089.5 V at 100 W.
TEST(CheckTable, PowerReachesEveryRow) {
    const Outcome result =
        run({"pi-network", "--table", "--check", "--power", "400", "--format", "json"},
            "14\t3000\t50\t10\n", kComma);
    const QJsonArray elements =
        parsed(linesOf(result.out).at(0))["check"].toObject()["elements"].toArray();
    ASSERT_EQ(elements.size(), 3);
    EXPECT_NEAR(numberAt(elements[0]["peak_voltage_v"]), 2179.026, 0.001);
    // Twice the 2.1488 A that the coil carries at 100 W.
    EXPECT_NEAR(numberAt(elements[1]["rms_current_a"]), 4.2976, 0.0001);
}

TEST(CheckTable, CoilRowsCarryTheNagaokaKeys) {
    const Outcome result =
        run({"coil", "--table", "--check", "--format", "json"}, "10\t20\t30\n", kComma);
    // Taking the line with at() makes missing output fail the test with an exception instead of
    // reading out of range.
    const QJsonObject check = parsed(linesOf(result.out).at(0))["check"].toObject();
    // A coil has a key set of its own, with none of the network's keys.
    EXPECT_EQ(check.keys(),
              (QStringList{"deviation_percent", "nagaoka_inductance_uh", "nagaoka_turns"}));
    EXPECT_NEAR(numberAt(check["nagaoka_inductance_uh"]), 9.862, 0.0005);
    EXPECT_NEAR(numberAt(check["deviation_percent"]), -1.378, 0.0005);
    EXPECT_NEAR(numberAt(check["nagaoka_turns"]), 31.42, 0.005);
}

// Every row has as many fields as the header, the check's columns between
// the results and the messages, empty where a row has no check.
TEST(CheckTable, DelimitedRowsKeepTheirColumns) {
    for (const char* format : {"tsv", "csv"}) {
        SCOPED_TRACE(format);
        const char separator = std::string_view(format) == "tsv" ? '\t' : ',';
        // Full stops in the output let std::stod read the SWR below.
        const Outcome result = run({"t-network", "--check", "--table", "--format", format},
                                   "14\t50\t200\n14\t50\tx\n", kFullStop);
        const std::vector<std::string> lines = linesOf(result.out);
        ASSERT_EQ(lines.size(), 3U);
        const auto fields = [separator](std::string_view line) {
            // Fields as RFC 4180 reads them: quotes around a field that holds
            // the separator, a doubled quote inside them.
            if (line.ends_with('\r')) {
                // A carriage return left here would stick to the last field, and the comparison of
                // the last heading would fail.
                line.remove_suffix(1);
            }
            // Starts with one empty field, so an empty line counts as one field and a trailing
            // separator leaves an empty last one.
            std::vector<std::string> all(1);
            bool quoted = false;
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (line[i] == '"') {
                    // Inside quotes, two quotes in a row stand for one: "a""b" reads as a"b. The
                    // extra step of the index skips the second, which would otherwise close the
                    // field.
                    if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                        all.back() += '"';
                        ++i;
                    } else {
                        quoted = !quoted;
                    }
                } else if (line[i] == separator && !quoted) {
                    all.emplace_back();
                } else {
                    all.back() += line[i];
                }
            }
            return all;
        };
        const std::vector<std::string> header = fields(lines[0]);
        // The check's columns start at index 5, after the page's own. This heading contains a
        // comma, so in CSV it arrives whole only if the writer quoted it.
        EXPECT_EQ(header.at(5), "Zвх re, Ом");
        EXPECT_EQ(header.back(), "сообщения");
        const std::vector<std::string> good = fields(lines[1]);
        ASSERT_EQ(good.size(), header.size());
        const auto swr = std::find(header.begin(), header.end(), "КСВ") - header.begin();
        // A heading that is not found gives an index past the end, and at() then throws. The wide
        // tolerance covers the shown values' real SWR of about 1.005.
        EXPECT_NEAR(std::stod(good.at(swr)), 1.0, 0.03);
        const std::vector<std::string> stopped = fields(lines[2]);
        ASSERT_EQ(stopped.size(), header.size());
        // Runs from the first check column to the one before the last; the last holds the
        // messages, which a stopped row may fill.
        for (std::size_t i = 5; i + 1 < stopped.size(); ++i) {
            EXPECT_EQ(stopped[i], "") << header[i];
        }
    }
}

}  // namespace
}  // namespace zemlix::cli
