// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "command_line_calculator.h"
#include "command_run.h"

namespace zemlix::cli {
namespace {

using testing::kComma;
using testing::linesOf;
using testing::Outcome;
using testing::run;

// Checks the export of a page's LC network, as a frequency sweep in TSV, CSV, JSON or Touchstone
// or as a SPICE netlist, through whole runs of the command line. Output is cut into lines by
// linesOf, then into fields by fieldsOf or parsed by Qt, and number turns a field into a double
// for comparison with a tolerance. A wrong option gives status 2 and the pointer to the help; a
// page that stops or has no network gives status 1. In both cases the output stays empty.
std::vector<std::string> fieldsOf(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    // getline yields no field after a trailing separator, so "a\t" counts as one field. The size
    // checks below therefore rely on the last column being filled.
    for (std::string field; std::getline(stream, field, separator);) {
        fields.push_back(field);
    }
    return fields;
}

// The text is taken by value because the comma is replaced in it: from_chars reads a full stop
// whatever the locale, so "13,5" becomes 13.5. Text left over after the number counts as a
// failure, as ptr must reach the end. EXPECT is used since ASSERT cannot return from a function
// with a value; the caller goes on with whatever was read, or 0.
double number(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << text;
    return value;
}

// The problem is the middle of the error text; the test puts the program's name before it and the
// pointer to the help after it.
struct UsageCase {
    std::vector<std::string_view> arguments;
    std::string problem;
};

class ExportUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(ExportUsage, IsOneLineAndStatusTwo) {
    const Outcome result = run(GetParam().arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "zemlix-calc: " + GetParam().problem + "\nTry 'zemlix-calc --help'.\n");
}

// The entries with 0 and 1000001 points lie just outside the limits 1 and 1000000. A comma is fine
// in a frequency, as in 13,5 below, but '2,5' is refused as a number of points. One point has no
// step, so 1:2:1 is refused while 7:7:1 runs below. Here '--table' is an unknown option, and
// options after the texts get a message about their place.
INSTANTIATE_TEST_SUITE_P(
    Options, ExportUsage,
    ::testing::Values(
        UsageCase{{"pi-network", "--sweep"}, "--sweep needs a value"},
        UsageCase{{"pi-network", "--sweep", "1:2", "14", "3000", "50"},
                  "--sweep takes FROM:TO:POINTS, such as 1:30:300, not '1:2'"},
        UsageCase{{"pi-network", "--sweep=1:2:3:4", "14", "3000", "50"},
                  "--sweep takes FROM:TO:POINTS, such as 1:30:300, not '1:2:3:4'"},
        UsageCase{{"pi-network", "--sweep", "0:2:3", "14", "3000", "50"},
                  "FROM of --sweep is no positive frequency in MHz: '0'"},
        UsageCase{{"pi-network", "--sweep", "1:inf:3", "14", "3000", "50"},
                  "TO of --sweep is no positive frequency in MHz: 'inf'"},
        UsageCase{{"pi-network", "--sweep", "1:2x:3", "14", "3000", "50"},
                  "TO of --sweep is no positive frequency in MHz: '2x'"},
        UsageCase{{"pi-network", "--sweep", ":2:3", "14", "3000", "50"},
                  "FROM of --sweep is no positive frequency in MHz: ''"},
        UsageCase{{"pi-network", "--sweep", "1:2:0", "14", "3000", "50"},
                  "POINTS of --sweep is no whole number from 1 to 1000000: '0'"},
        UsageCase{{"pi-network", "--sweep", "1:2:1000001", "14", "3000", "50"},
                  "POINTS of --sweep is no whole number from 1 to 1000000: '1000001'"},
        UsageCase{{"pi-network", "--sweep", "1:2:2,5", "14", "3000", "50"},
                  "POINTS of --sweep is no whole number from 1 to 1000000: '2,5'"},
        UsageCase{{"pi-network", "--sweep", "1:2:-3", "14", "3000", "50"},
                  "POINTS of --sweep is no whole number from 1 to 1000000: '-3'"},
        UsageCase{{"pi-network", "--sweep", "1:2:1", "14", "3000", "50"},
                  "--sweep of one point needs FROM equal to TO"},
        UsageCase{{"pi-network", "--sweep", "2:1:5", "14", "3000", "50"},
                  "--sweep needs FROM below TO"},
        UsageCase{{"pi-network", "--sweep", "1:2:3", "--format", "xml", "14", "3000", "50"},
                  "unknown format 'xml'; use tsv, csv, json or touchstone"},
        UsageCase{{"pi-network", "--format=json", "--sweep", "1:2:3", "--sweep=1:2:3", "14", "3000",
                   "50"},
                  "--sweep is given twice"},
        UsageCase{{"pi-network", "--spice", "--spice", "14", "3000", "50"},
                  "--spice is given twice"},
        UsageCase{{"pi-network", "--spice", "--sweep", "1:2:3", "14", "3000", "50"},
                  "--sweep and --spice do not go together"},
        UsageCase{{"pi-network", "--spice", "--format", "tsv", "14", "3000", "50"},
                  "--format goes with --sweep, not with --spice"},
        UsageCase{{"pi-network", "--spice", "--table", "14", "3000", "50"},
                  "unknown option '--table' with --sweep or --spice"},
        UsageCase{{"pi-network", "--spice", "14", "3000", "50", "--format", "json"},
                  "options go right after the page's name, before its texts"},
        UsageCase{{"t-network", "--spice", "14", "50"}, "page t-network takes f R1 R2"},
        UsageCase{{"t-network", "--sweep", "1:2:3", "14", "50", "200", "1"},
                  "page t-network takes f R1 R2"}));

// The last text is "5O" with a letter O, so the page cannot read R2. An export must then report
// exactly what the plain run reports, with no header or partial netlist before it.
TEST(NetworkExport, StoppedPageGivesItsOwnMessagesAndStatus) {
    for (const std::string_view option : {"--spice", "--sweep=1:2:3"}) {
        const Outcome once = run({"pi-network", "14", "3000", "5O"});
        const Outcome exported = run({"pi-network", option, "14", "3000", "5O"});
        // Unless the plain run stops, there is no message to compare the export with, so the test
        // ends here.
        ASSERT_EQ(once.status, 1);
        EXPECT_EQ(exported.status, 1) << option;
        EXPECT_EQ(exported.err, once.err) << option;
        EXPECT_EQ(exported.out, "") << option;
    }
}

// The command line itself is well formed, hence status 1 and no pointer to the help.
TEST(NetworkExport, CoilHasNoNetwork) {
    const Outcome result = run({"coil", "--spice", "5", "20", "30"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "zemlix-calc: page coil shows no LC network to export\n");
}

// Five points from 13,5 to 14,5 include both ends, so the step is (14,5 - 13,5) / (5 - 1) = 0,25.
// Six lines are the header and the five rows.
TEST(NetworkExport, TsvSweepHasAHeaderAndARowPerFrequency) {
    const Outcome result = run({"pi-network", "--sweep", "13,5:14,5:5", "14", "3000", "50", "10"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "f, МГц\tZвх re, Ом\tZвх im, Ом\tКСВ\tпередача, дБ");
    const std::vector<std::string> frequencies = {"13,5", "13,75", "14", "14,25", "14,5"};
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const std::vector<std::string> fields = fieldsOf(lines[i + 1], '\t');
        ASSERT_EQ(fields.size(), 5u) << lines[i + 1];
        EXPECT_EQ(fields[0], frequencies[i]);
        EXPECT_EQ(fields[0].find('.'), std::string::npos) << lines[i + 1];
        // A passive network: no SWR below 1, no gain above 0 dB.
        EXPECT_GE(number(fields[3]), 1.0) << lines[i + 1];
        // The small margin lets a loss of exactly 0 dB come out a rounding error above zero.
        EXPECT_LE(number(fields[4]), 1e-12) << lines[i + 1];
    }
    // At f the worked input impedance of these values: 2949 - j2968 ohms.
    const std::vector<std::string> atF = fieldsOf(lines[3], '\t');
    // Index 3 is the row for 14 MHz, after the header, 13,5 and 13,75. By hand with C2 = 260.1 pF,
    // L1 = 4.35 uH and C1 = 33.578 pF: C2 across 50 ohms gives about 21.7 - j24.8, L1 adds j382.6,
    // and C1 across that gives about 2949 - j2968.
    EXPECT_NEAR(number(atF[1]), 2949, 1);
    EXPECT_NEAR(number(atF[2]), -2968, 1);
}

// The comma is both the decimal separator and the CSV separator, so a fraction must be quoted or
// it would split into two fields; the whole number 7 stays bare.
TEST(NetworkExport, CsvSweepQuotesTheCommas) {
    const Outcome result =
        run({"input-filter", "--format", "csv", "--sweep", "7:7:1", "7", "50", "12,5", "1"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 2u);
    // Rows end in CRLF and linesOf cuts at LF, so the CR is still at the end of the line. КСВ
    // holds no comma and has no quotes.
    EXPECT_EQ(lines[0], "\"f, МГц\",\"Zвх re, Ом\",\"Zвх im, Ом\",КСВ,\"передача, дБ\"\r");
    EXPECT_TRUE(lines[1].starts_with("7,\"138,")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with("\r")) << lines[1];
}

// The run uses the comma by default, yet JSON numbers need a full stop, so parsing each line
// checks that too. There is no header: four points are four lines, with a step of (28 - 7) / (4 -
// 1) = 7 MHz.
TEST(NetworkExport, JsonSweepHasOneObjectPerPointWithFullStops) {
    const Outcome result = run({"t-network", "--sweep=7:28:4", "--format=json", "14", "50", "200"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<double> frequencies = {7, 14, 21, 28};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(lines[i]), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[i];
        const QJsonObject point = document.object();
        // Qt returns the keys of an object sorted, so the expected list is alphabetical and says
        // nothing about the order in the line.
        EXPECT_EQ(point.keys(),
                  (QStringList{"f_mhz", "input_impedance_ohm", "swr", "transfer_db"}));
        EXPECT_EQ(point["f_mhz"].toDouble(), frequencies[i]);
        EXPECT_EQ(point["input_impedance_ohm"].toArray().size(), 2);
        EXPECT_GE(point["swr"].toDouble(), 1.0);
        EXPECT_LE(point["transfer_db"].toDouble(), 1e-12);
    }
    // Matched at f: R1 seen at the input.
    const QJsonArray zin = QJsonDocument::fromJson(QByteArray::fromStdString(lines[1]))
                               .object()["input_impedance_ohm"]
                               .toArray();
    // The second line is 14 MHz, the f of the page. The two numbers are the real and the imaginary
    // part, so a match to R1 is 50 and 0.
    EXPECT_NEAR(zin[0].toDouble(), 50, 1);
    EXPECT_NEAR(zin[1].toDouble(), 0, 1);
}

// Q is left out of the arguments, and the 1 that ends the comment line is the page's preset for
// it.
TEST(NetworkExport, TouchstoneSweepIsTheNetworkAlone) {
    const Outcome result =
        run({"pi-network", "--format", "touchstone", "--sweep", "1:30:30", "14", "3000", "50"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = linesOf(result.out);
    EXPECT_EQ(lines.front(), "! Zemlix pi-network 14 3000 50 1");
    const auto option = std::find(lines.begin(), lines.end(), "# MHz S RI R 50");
    ASSERT_NE(option, lines.end());
    // The option line and 30 points make 31 lines, so nothing may follow the data.
    ASSERT_EQ(lines.end() - option, 31);
    for (auto line = option + 1; line != lines.end(); ++line) {
        const std::vector<std::string> fields = fieldsOf(*line, ' ');
        // A two-port row is the frequency and four S-parameters as real and imaginary parts: 1 + 4
        // * 2 = 9. A doubled space would add an empty field and break the count.
        ASSERT_EQ(fields.size(), 9u) << *line;
        // The step is (30 - 1) / (30 - 1) = 1 MHz, so the n-th line after the option line is n
        // MHz.
        EXPECT_EQ(number(fields[0]), static_cast<double>(line - option));
    }
}

// SPICE takes the first line as the title, so the page and its texts stand there. The values have
// full stops although the run uses the comma.
TEST(NetworkExport, SpiceNetlistDrivesTheShownNetwork) {
    const Outcome result = run({"pi-network", "--spice", "14", "3000", "50", "10"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = linesOf(result.out);
    EXPECT_EQ(lines.front(), "Zemlix pi-network 14 3000 50 10");
    EXPECT_EQ(lines.back(), ".end");
    // Whole lines are looked up wherever they stand, so the order of the elements is not fixed by
    // this test.
    for (const std::string_view line : {"R1 src in 3000", "R2 out 0 50", "*   C1 33.578 pF shunt",
                                        "*   L1 4.35 uH series", "*   C2 260.1 pF shunt"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
}

}  // namespace
}  // namespace zemlix::cli
