// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tables: many rows in one run, each row exactly a one-shot run of its own.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cstdio>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "command_line_calculator.h"
#include "command_run.h"
#include "page_commands.h"
#include "text_input.h"

namespace zemlix::cli {
namespace {

using testing::textInput;
using namespace std::string_literals;

using testing::kComma;
using testing::kFullStop;
using testing::linesOf;
using testing::Outcome;
using testing::run;

// Checks table runs, where tab-separated rows come in as input and leave as TSV, CSV or JSON
// lines. The helper table builds the arguments and passes the rows to run, which feeds them in
// pieces of the given size. A row that stops turns the status of the run to 1 but leaves its
// neighbours alone; status 2 is for usage errors and for reading, writing or memory that fails.
// The last test closes the circle: it runs each row again as a one-shot run and compares labels,
// messages and status with both the JSON and the TSV line.
Outcome table(std::string_view page, std::string_view format, std::string input,
              const calc::DecimalSeparator& separator = kComma, std::size_t piece = 7) {
    return run({page, "--table", "--format", format}, std::move(input), separator, piece);
}

// The joint stands between parts alone, so an empty list gives an empty text and a single part
// comes back unchanged. It builds input rows with tabs and the messages column with " | ".
std::string join(const std::vector<std::string>& parts, std::string_view joint) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        joined += (i > 0 ? std::string(joint) : "") + parts[i];
    }
    return joined;
}

// The columns are the page's inputs, then its results, then the messages. A line of this page thus
// has 3 + 2 + 1 = 6 fields, and a result that was not reached leaves its field empty.
const std::string kTNetworkHeader = "f, МГц\tR1, Ом\tR2, Ом\tL1 и L2, мкГн\tС1, пФ\tсообщения\n";

TEST(Table, MixedRowsEachGetTheirOwnLine) {
    const Outcome result = table("t-network", "tsv",
                                 "14\t50\t200\n"     // completes
                                 "14\t0\t200\n"      // stops after the inductance
                                 "14\t\t200\n"       // a row after an error starts fresh
                                 "\n"                // skipped
                                 "7\t50\t12,5\r\n"   // CRLF
                                 "14\t50\n"          // the missing R2 is empty
                                 "14\t50\t200\t1\n"  // a text too many
                                 "14\tabc\t200");    // the last line without LF
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "");
    // Eight input lines give seven output lines, as the empty one is skipped. The row with four
    // texts echoes the three that have a column; its message tells of the fourth. Zero as R1 stops
    // the page after the inductance, so that field is filled and the capacitance is not.
    EXPECT_EQ(result.out,
              kTNetworkHeader +
                  "14\t50\t200\t1,14\t113,74\t\n"
                  "14\t0\t200\t0\t\tFloating point division by zero.\n"
                  "14\t\t200\t\t\tВведите недостающие величины\n"
                  "7\t50\t12,5\t0,569\t909,92\t\n"
                  "14\t50\t\t\t\tВведите недостающие величины\n"
                  "14\t50\t200\t\t\tthe row has 4 texts, page t-network takes 3: f R1 R2\n"
                  "14\tabc\t200\t\t\t'abc' is not a valid floating point value.\n");
}

TEST(Table, StatusIsZeroOnlyWhenEveryRowRanToItsEnd) {
    EXPECT_EQ(table("t-network", "tsv", "14\t50\t200\n7\t50\t50\n").status, 0);
    // A math error is a message, yet the calculation runs to its end.
    const Outcome nan = table("coil", "tsv", "-10\t20\t30\n");
    EXPECT_EQ(nan.status, 0);
    EXPECT_EQ(nan.out,
              "L, мкГн\tD, мм\tLEN, мм\tЧисло витков\tсообщения\n"
              "-10\t20\t30\tNAN\tsqrt: DOMAIN error\n");
    // No rows: the header alone.
    const Outcome empty = table("t-network", "tsv", "\n\n");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, kTNetworkHeader);
    // JSON lines have no header, so an input without rows leaves the output empty.
    EXPECT_EQ(table("t-network", "json", "").out, "");
}

// What counts is the last tab, not the text after it. "7\t50\t50" has no Q and is calculated as
// with Q 1, while "7\t50\t50\t" has an empty Q and stops. Both echo an empty Q column, so the
// results and the message tell them apart.
TEST(Table, PiPageKeepsItsPresetWhenQIsMissing) {
    const Outcome result = table("pi-network", "tsv",
                                 "7\t50\t50\n"
                                 "7\t50\t50\t1\n"
                                 "7\t50\t50\t\n"  // present but empty: not a number
                                 "14\t3000\t50\t10\n");
    EXPECT_EQ(result.out,
              "f, МГц\tR1, Ом\tR2, Ом\tQ\tL1, мкГн\tС1, пФ\tС2, пФ\tсообщения\n"
              "7\t50\t50\t\t4,55\t227,48\t227,48\t\n"
              "7\t50\t50\t1\t4,55\t227,48\t227,48\t\n"
              "7\t50\t50\t\t\t\t\t'' is not a valid floating point value.\n"
              "14\t3000\t50\t10\t4,35\t33,578\t260,1\t\n");
    EXPECT_EQ(result.status, 1);
}

// The separator works in both directions: it decides which texts are numbers and how results are
// written. The same "12.5" is calculated with the full stop and refused with the comma.
TEST(Table, FollowsTheSeparatorItIsGiven) {
    const std::string rows = "14\t50\t200\n7\t50\t12.5\n";
    EXPECT_EQ(table("t-network", "tsv", rows, kFullStop).out,
              kTNetworkHeader + "14\t50\t200\t1.14\t113.74\t\n7\t50\t12.5\t0.569\t909.92\t\n");
    EXPECT_EQ(table("t-network", "tsv", rows, kComma).out,
              kTNetworkHeader +
                  "14\t50\t200\t1,14\t113,74\t\n"
                  "7\t50\t12.5\t\t\t'12.5' is not a valid floating point value.\n");
}

// A comma, a quote or a CR in a field brings the quotes, and a quote inside is doubled: "5"0 is
// written as """5""0". The messages repeat the bad text, so they need the same care. With the full
// stop as separator, 1.14 needs no quotes.
TEST(Table, CsvQuotesWhereRfc4180Needs) {
    const Outcome result = table("t-network", "csv",
                                 "14\t50\t200\n"
                                 "14\t\"5\"0\t200\n"
                                 "14\t5,0 x\t200\n"
                                 "14\t5\r0\t200\n");
    EXPECT_EQ(result.out,
              "\"f, МГц\",\"R1, Ом\",\"R2, Ом\",\"L1 и L2, мкГн\",\"С1, пФ\",сообщения\r\n"
              "14,50,200,\"1,14\",\"113,74\",\r\n"
              "14,\"\"\"5\"\"0\",200,,,\"'\"\"5\"\"0' is not a valid floating point value.\"\r\n"
              "14,\"5,0 x\",200,,,\"'5,0 x' is not a valid floating point value.\"\r\n"
              "14,\"5\r0\",200,,,\"'5\r0' is not a valid floating point value.\"\r\n");
    EXPECT_EQ(table("t-network", "csv", "14\t50\t200\n", kFullStop).out,
              "\"f, МГц\",\"R1, Ом\",\"R2, Ом\",\"L1 и L2, мкГн\",\"С1, пФ\",сообщения\r\n"
              "14,50,200,1.14,113.74,\r\n");
}

// A reader that splits lines at CR as well as LF must still see one line per
// row: a CR inside a field is written as \r, and so a backslash as \\.
TEST(Table, TsvEscapesCarriageReturnAndBackslash) {
    const Outcome result = table("t-network", "tsv",
                                 "1\r4\t50\t200\n"
                                 "14\t5\\0\t200\n"
                                 "14\t\\r\t200\r\n");
    // The two cases stay distinct for a reader that undoes the escapes: a real CR comes out as \r,
    // but a backslash followed by the letter r comes out as \\r. The CR that ends the third row
    // belongs to its line ending and is not part of the text.
    EXPECT_EQ(result.out, kTNetworkHeader +
                              "1\\r4\t50\t200\t\t\t'1\\r4' is not a valid floating point value.\n"
                              "14\t5\\\\0\t200\t\t\t'5\\\\0' is not a valid floating point value.\n"
                              "14\t\\\\r\t200\t\t\t'\\\\r' is not a valid floating point value.\n");
    EXPECT_EQ(result.out.find('\r'), std::string::npos);
}

// Returning a value rules out ASSERT, so a line that does not parse is reported here and the
// caller goes on with an empty object.
QJsonObject parsedLine(const std::string& line) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
    return document.object();
}

// A value that is not an array, or is absent, gives an empty list, and an item that is not a
// string gives an empty text.
std::vector<std::string> stringsOf(const QJsonValue& value) {
    std::vector<std::string> strings;
    for (const QJsonValue item : value.toArray()) {
        strings.push_back(item.toString().toStdString());
    }
    return strings;
}

TEST(Table, JsonEscapesEveryTextItCarries) {
    // A quote, a backslash, control characters, a NUL byte, bytes that are
    // not UTF-8, and Cyrillic that is.
    const std::string odd = "a\"b\\c\x01\x1f\rd\0e\xffж"s;
    const Outcome result = table("coil", "json", "10\t" + odd + "\t30\n");
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 1U);
    for (const char c : lines[0]) {
        // Without the cast, bytes of UTF-8 sequences are negative where char is signed and would
        // fail the comparison.
        EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "a raw control character in the line";
    }
    EXPECT_NE(lines[0].find(R"(a\"b\\c\u0001\u001f\rd\u0000e)"), std::string::npos) << lines[0];
    const QJsonObject row = parsedLine(lines[0]);
    // The byte \xff is not UTF-8, so it is read back from JSON as U+FFFD; the other characters
    // return unchanged.
    const std::string asRead = "a\"b\\c\x01\x1f\rd\0e\uFFFDж"s;
    EXPECT_EQ(stringsOf(row["texts"]), (std::vector<std::string>{"10", asRead, "30"}));
    EXPECT_EQ(stringsOf(row["messages"]),
              (std::vector<std::string>{"'" + asRead + "' is not a valid floating point value."}));
    EXPECT_EQ(stringsOf(row["labels"]), std::vector<std::string>{});
    // The default -1 keeps a missing status or one that is no number from passing for a real one.
    EXPECT_EQ(row["status"].toInt(-1), 1);
}

// JSON has a list for the texts instead of fixed columns, so the fourth and fifth text survive
// here, unlike in TSV and CSV.
TEST(Table, JsonKeepsEveryTextOfARowWithTooMany) {
    const Outcome result = table("coil", "json", "1\t2\t3\t4\t5\n");
    const QJsonObject row = parsedLine(linesOf(result.out).at(0));
    EXPECT_EQ(stringsOf(row["texts"]), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(stringsOf(row["messages"]),
              std::vector<std::string>{"the row has 5 texts, page coil takes 3: L D LEN"});
    EXPECT_EQ(row["status"].toInt(-1), 1);
}

TEST(Table, BadBytesGetTheirMessageInTheirOwnRow) {
    const std::string huge(10'000'000, '5');
    // An octal escape takes at most three digits, so "5\0000" is a 5, a NUL byte and the digit 0.
    // The rows arrive in pieces of 65536 bytes, as the default of 7 would take more than 1.4
    // million reads for the long text.
    const Outcome result = table("t-network", "tsv",
                                 "14\t5\0000\t200\n"s +            // a NUL byte
                                     "14\t\xff\xfe\t200\n" +       // not UTF-8
                                     "14\t" + huge + "x\t200\n" +  // a 10 MB text
                                     "14\t50\t200\n",
                                 kComma, 1 << 16);
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[1], "14\t5\0000\t200\t\t\t'5\0000' is not a valid floating point value."s);
    // TSV passes these bytes through as they are, while JSON replaces them.
    EXPECT_EQ(lines[2], "14\t\xff\xfe\t200\t\t\t'\xff\xfe' is not a valid floating point value.");
    EXPECT_EQ(lines[3],
              "14\t" + huge + "x\t200\t\t\t'" + huge + "x' is not a valid floating point value.");
    EXPECT_EQ(lines[4], "14\t50\t200\t1,14\t113,74\t");
    EXPECT_EQ(result.status, 1);
}

// Rows far larger than any real one: a line of tabs keeps only the texts
// that the page takes, yet JSON still lists every text; a huge single text
// is echoed whole. The other rows around them are untouched.
TEST(Table, HugeRowsKeepTheirOutput) {
    // 300000 tabs separate 300001 texts, which is the count the message has to give.
    const std::size_t tabs = 300'000;
    const std::string digits(1'000'000, '5');
    // The five bytes repeat, so the sequence cut short at the end of one round is followed by the
    // bad byte of the next and can never be completed.
    const std::string broken = [] {
        std::string text;
        for (int i = 0; i < 100'000; ++i) {
            text += "\xff\xd0\xb6\xe2\x82";  // a bad byte, a "ж", a sequence cut short
        }
        return text;
    }();
    const std::string input = "14\t50\t200\n" + std::string(tabs, '\t') + "\n" + digits + "\n" +
                              broken + "\n14\t50\t200\n";
    const std::string tooMany =
        "the row has " + std::to_string(tabs + 1) + " texts, page t-network takes 3: f R1 R2";
    const std::string missing = "Введите недостающие величины";

    const Outcome tsv = table("t-network", "tsv", input, kComma, 1 << 16);
    EXPECT_EQ(tsv.status, 1);
    // Five tabs stand before each message, for three inputs and two results. The long digits and
    // the broken text fill the first column, and as R1 and R2 are missing, the page asks for them
    // before it reads f.
    EXPECT_EQ(tsv.out, kTNetworkHeader + "14\t50\t200\t1,14\t113,74\t\n" + "\t\t\t\t\t" + tooMany +
                           "\n" + digits + "\t\t\t\t\t" + missing + "\n" + broken + "\t\t\t\t\t" +
                           missing + "\n14\t50\t200\t1,14\t113,74\t\n");

    const Outcome csv = table("t-network", "csv", input, kComma, 1 << 16);
    const std::vector<std::string> csvLines = linesOf(csv.out);
    // Five rows and the header. JSON has one line fewer below.
    ASSERT_EQ(csvLines.size(), 6U);
    EXPECT_EQ(csvLines[2], ",,,,,\"" + tooMany + "\"\r");  // its comma quotes it
    EXPECT_EQ(csvLines[3], digits + ",,,,," + missing + "\r");

    const Outcome json = table("t-network", "json", input, kComma, 1 << 16);
    const std::vector<std::string> jsonLines = linesOf(json.out);
    ASSERT_EQ(jsonLines.size(), 5U);
    const QJsonObject tabRow = parsedLine(jsonLines[1]);
    EXPECT_EQ(stringsOf(tabRow["texts"]), std::vector<std::string>(tabs + 1));
    EXPECT_EQ(stringsOf(tabRow["messages"]), std::vector<std::string>{tooMany});
    EXPECT_EQ(stringsOf(parsedLine(jsonLines[2])["texts"]), std::vector<std::string>{digits});
    const QJsonObject brokenRow = parsedLine(jsonLines[3]);
    // Qt's decoding of the raw bytes is the measure here, so the number of replacement characters
    // per broken sequence must agree too.
    EXPECT_EQ(brokenRow["texts"].toArray().at(0).toString(), QString::fromUtf8(broken));
    EXPECT_EQ(stringsOf(brokenRow["messages"]), std::vector<std::string>{missing});
    // The first and last rows are equal, so equal lines show that the huge rows between them left
    // no trace.
    EXPECT_EQ(jsonLines[4], jsonLines[0]);
}

// Input whose first read gives one row and whose next read throws
// `failure`: the row keeps its line, the run stops with status 2 and says
// why in `message`.
template <typename Failure>
void expectStopAfterFirstRow(const Failure& failure, const std::string& message) {
    std::ostringstream out;
    std::ostringstream err;
    // Counts the calls of the reader, which captures it by reference: the first call delivers a
    // row, the second one fails.
    int reads = 0;
    const std::vector<std::string_view> arguments = {"t-network", "--table"};
    const int status = runCommandLine(arguments, kComma, out, err, [&](std::span<char> buffer) {
        if (reads++ > 0) {
            // A throw copies the object by its static type. The template keeps that type exact,
            // where a reference to a base class would cut the exception down to the base.
            throw failure;
        }
        const std::string_view row = "14\t50\t200\n";
        // The row is 10 bytes long, so the run must offer a buffer of at least that size on its
        // first read.
        std::copy(row.begin(), row.end(), buffer.begin());
        return row.size();
    });
    EXPECT_EQ(status, 2);
    // The header and the finished row must have been written although the input broke afterwards.
    EXPECT_EQ(out.str(), kTNetworkHeader + "14\t50\t200\t1,14\t113,74\t\n");
    EXPECT_EQ(err.str(), message);
}

TEST(Table, RunningOutOfMemoryKeepsTheRowsBeforeAndSaysSo) {
    // Throwing from the reader plays the failed allocation without using up memory.
    expectStopAfterFirstRow(std::bad_alloc(), "zemlix-calc: out of memory\n");
}

TEST(Table, ResultsGoOutBeforeTheNextRowIsAwaited) {
    // Rows typed one by one: each row's line is written before the run waits
    // for the next row.
    std::ostringstream out;
    std::ostringstream err;
    int reads = 0;
    // A copy of the output taken when the second read begins. A check after the run could not tell
    // early writing from writing at the end.
    std::string seenAtSecondRead;
    const std::vector<std::string_view> arguments = {"t-network", "--table"};
    // The return type is spelled out because row.size() and the plain 0 below have different
    // types, so it could not be deduced.
    runCommandLine(arguments, kComma, out, err, [&](std::span<char> buffer) -> std::size_t {
        ++reads;
        if (reads == 1) {
            const std::string_view row = "14\t50\t200\n";
            std::copy(row.begin(), row.end(), buffer.begin());
            return row.size();
        }
        seenAtSecondRead = out.str();
        // Zero bytes mean the end of the input, which lets the run finish.
        return 0;
    });
    EXPECT_EQ(seenAtSecondRead, kTNetworkHeader + "14\t50\t200\t1,14\t113,74\t\n");
}

// The file and the standard input hold different rows, so the output shows which of the two was
// read.
TEST(Table, ReadsANamedFileOrStandardInput) {
    const std::string path = ::testing::TempDir() + "zemlix_table_rows.tsv";
    // The temporary stream is destroyed at the end of this statement, which writes and closes the
    // file before the run opens it.
    std::ofstream(path) << "14\t50\t200\n";
    const std::string expected = kTNetworkHeader + "14\t50\t200\t1,14\t113,74\t\n";
    const Outcome fromFile = run({"t-network", "--table", path}, "7\t50\t50\n");
    EXPECT_EQ(fromFile.out, expected);
    EXPECT_EQ(fromFile.status, 0);
    std::remove(path.c_str());
    // A dash and a missing file name both stand for the standard input.
    EXPECT_EQ(run({"t-network", "--format", "tsv", "--table", "-"}, "14\t50\t200\n").out, expected);
    EXPECT_EQ(run({"t-network", "--table"}, "14\t50\t200\n").out, expected);
}

// The arguments are judged before a file is opened: with "rows.tsv more.tsv" the complaint is
// about the second name, not about reading the first.
TEST(Table, UsageErrorsAreOneLineAndAPointerToTheHelp) {
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> wrong = {
        {{"t-network", "--tabel"}, "unknown option '--tabel'"},
        {{"t-network", "--table", "--format"}, "--format needs a format: tsv, csv or json"},
        {{"t-network", "--table", "--format", "xml"}, "unknown format 'xml'; use tsv, csv or json"},
        {{"t-network", "--table", "--format=yaml"}, "unknown format 'yaml'; use tsv, csv or json"},
        {{"t-network", "--table", "-", "--table"}, "--table is given twice"},
        {{"t-network", "--table", "--format", "csv", "--format", "tsv"}, "--format is given twice"},
        {{"t-network", "--table", "rows.tsv", "more.tsv"}, "unexpected argument 'more.tsv'"},
        {{"t-network", "--table", "--tsv"}, "unknown option '--tsv'"},
        {{"t-network", "--format", "csv"}, "--format goes with --table"},
        {{"antenna", "--table"}, "unknown page 'antenna'"},
    };
    for (const auto& [arguments, problem] : wrong) {
        // A good row is waiting on the input, so the empty output shows that the run ended before
        // it calculated anything.
        const Outcome result = run(arguments, "14\t50\t200\n");
        EXPECT_EQ(result.status, 2) << problem;
        EXPECT_EQ(result.out, "") << problem;
        EXPECT_EQ(result.err, "zemlix-calc: " + problem + "\nTry 'zemlix-calc --help'.\n");
    }
}

// The first path does not exist and the second is a directory, so the trouble may show up on
// opening or on the first read. In neither case may the header be written.
TEST(Table, UnreadableFileIsAUsageError) {
    for (const std::string_view path : {"/nonexistent/rows.tsv", "/"}) {
        const Outcome result = run({"t-network", "--table", path});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        // The reason after the path is left open and only the start is compared.
        EXPECT_EQ(result.err.rfind("zemlix-calc: " + std::string(path) + ": ", 0), 0U)
            << result.err;
    }
}

TEST(Table, ReadAndWriteFailuresStopTheRunWithStatusTwo) {
    std::ostringstream err;
    // A stream without a buffer is in a bad state from the beginning, so whatever is written to it
    // fails.
    std::ostream broken(nullptr);
    const std::vector<std::string_view> arguments = {"t-network", "--table"};
    EXPECT_EQ(runCommandLine(arguments, kComma, broken, err, textInput("14\t50\t200\n")), 2);
    EXPECT_EQ(err.str(), "zemlix-calc: cannot write the table\n");

    expectStopAfterFirstRow(InputError("standard input: Input/output error"),
                            "zemlix-calc: standard input: Input/output error\n");
}

// Rows for every page, good and bad: each must show exactly what a one-shot
// run with the same texts shows.
struct PageRows {
    std::string_view page;
    std::vector<std::vector<std::string>> rows;
};

// Each text probes another path: missing, blank, zero, negative, beyond the range of a double, no
// number, the wrong separator for a run with the comma, and a number whose square overflows.
const std::vector<std::string> kAnyPageTexts = {"",       " ",   "0",    "-1",
                                                "1E4000", "abc", "12.5", "2E154"};

// The first row of each page must be a good one, because the test copies it and replaces one text
// at a time.
const std::vector<PageRows> kPageRows = {
    {"input-filter",
     {{"7", "50", "12,5", "q"},
      {"7", "50", "12,5"},
      {"7", "-50", "12,5", " "},
      {"7", "50", "50", "1"},
      {"", "50", "12,5", "1"},
      {"0", "50", "12,5", "1"}}},
    {"t-network", {{"14", "50", "200"}, {"14", "0", "200"}, {"0", "50", "200"}, {"14", "50"}}},
    {"pi-network",
     {{"7", "50", "50"},
      {"14", "3000", "50", "10"},
      {"7", "50", "50", ""},
      {"7", "50", "50", "0"},
      {"7", "-50", "50", "1"}}},
    {"coil", {{"10", "20", "30"}, {"-10", "20", "30"}, {"0", "2E154", "30"}, {"1,5", "20", "0"}}},
};

// GoogleTest prints a parameter through this operator when a test fails; without it the message
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const PageRows& rows) { return out << rows.page; }

class RowAsOneShot : public ::testing::TestWithParam<PageRows> {};

// The rows go through one table run for each of JSON and TSV, then one at a time through one-shot
// runs. Sharing a run among good and bad rows also shows that no row changes the next.
TEST_P(RowAsOneShot, ShowsWhatTheOneShotRunShows) {
    // The result is dereferenced unchecked, so the pages in kPageRows must be known names.
    const PageCommand& command = *findPageCommand(GetParam().page);
    std::vector<std::vector<std::string>> rows = GetParam().rows;
    // Every text in every place, the others filled with a good value.
    for (std::size_t place = 0; place < command.mostTexts(); ++place) {
        for (const std::string& text : kAnyPageTexts) {
            std::vector<std::string> row = rows.front();
            // The first row of pi-network has three texts, so its Q is filled with "1" here.
            row.resize(command.mostTexts(), "1");
            row[place] = text;
            rows.push_back(row);
        }
    }
    std::string input;
    for (const auto& row : rows) {
        // A row with an empty first text still has its tabs, so it is not taken for an empty line
        // and skipped, which would shift the rows after it.
        input += join(row, "\t") + "\n";
    }
    const std::vector<std::string> json = linesOf(table(command.name(), "json", input).out);
    const std::vector<std::string> tsv = linesOf(table(command.name(), "tsv", input).out);
    ASSERT_EQ(json.size(), rows.size());
    // The header makes one line more, so row r is found at json[r] but at tsv[r + 1].
    ASSERT_EQ(tsv.size(), rows.size() + 1);
    const calc::CalculatorPage& page = command.page();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(join(rows[r], "|"));
        // A missing text is an empty one, down to what the one-shot run needs.
        std::vector<std::string> texts = rows[r];
        // The row "14", "50" becomes "14", "50", "" and gets the page's message instead of a usage
        // error. Texts beyond the required number stay, and a missing Q of pi-network is not
        // filled in, so the preset applies in both runs.
        texts.resize(std::max(texts.size(), command.requiredTexts()));
        // The list holds views into texts, which must stay unchanged until the one-shot run is
        // over.
        const std::vector<std::string_view> arguments = [&] {
            std::vector<std::string_view> list = {command.name()};
            list.insert(list.end(), texts.begin(), texts.end());
            return list;
        }();
        const Outcome once = run(arguments);
        const std::vector<std::string> labels = linesOf(once.out);
        const std::vector<std::string> messages = linesOf(once.err);

        const QJsonObject row = parsedLine(json[r]);
        // The comparison uses the row as written, without the padding: JSON lists the texts that
        // were there.
        EXPECT_EQ(stringsOf(row["texts"]), rows[r]);
        EXPECT_EQ(stringsOf(row["labels"]), labels);
        EXPECT_EQ(stringsOf(row["messages"]), messages);
        EXPECT_EQ(row["status"].toInt(-1), once.status);

        // The TSV line: the texts, the result lines' numbers that rebuild
        // the one-shot's result lines, the messages.
        std::vector<std::string> fields;
        std::istringstream line(tsv[r + 1]);
        for (std::string field; std::getline(line, field, '\t');) {
            fields.push_back(field);
        }
        // getline drops the empty field after a final tab, which is the messages column of a row
        // without messages. It is put back here so that the count below holds.
        if (tsv[r + 1].ends_with('\t')) {
            fields.emplace_back();
        }
        const std::size_t inputs = page.inputs.size();
        ASSERT_EQ(fields.size(), inputs + page.resultLines.size() + 1);
        std::vector<std::string> rebuilt;
        for (std::size_t i = 0; i < page.resultLines.size(); ++i) {
            const std::string& number = fields[inputs + i];
            // The results in JSON stand in the order of the page's result lines, with an empty
            // text for one that was not reached.
            EXPECT_EQ(number, stringsOf(row["results"]).at(i));
            if (!number.empty()) {
                const calc::ResultLine& result = page.resultLines[i];
                // For t-network the number 1,14 between its prefix and suffix gives back
                // "Индуктивность катушек L1 и L2= 1,14 мкГн".
                rebuilt.push_back(std::string(result.prefix) + number + std::string(result.suffix));
            }
        }
        // The first label is the heading, which has no column of its own. A run that stopped
        // before the heading has no labels, and begin() + 1 would then point past the end.
        const std::vector<std::string> resultLabels =
            labels.empty() ? labels : std::vector<std::string>(labels.begin() + 1, labels.end());
        EXPECT_EQ(rebuilt, resultLabels);
        // JSON keeps the messages apart; TSV puts them into one field with " | " between them.
        EXPECT_EQ(fields.back(), join(messages, " | "));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPage, RowAsOneShot, ::testing::ValuesIn(kPageRows),
                         [](const auto& info) {
                             std::string name(info.param.page);
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // so "t-network" becomes "tnetwork". The names must still differ from
                             // one another afterwards.
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace zemlix::cli
