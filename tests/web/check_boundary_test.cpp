// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check panel's functions, through their C interface, on the pages that
// zemlix_handle calculates: what they answer is compared with the check and
// the files made directly from a separate run of the same page.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "boundary_calls.h"
#include "check_curves.h"
#include "json_value.h"
#include "page_check.h"
#include "page_recorder.h"
#include "page_registry.h"
#include "shown_network.h"
#include "spice_netlist.h"
#include "sweep_writer.h"

namespace zemlix::web {
namespace {

using testing::checkFile;
using testing::checkPanel;
using testing::handle;
using testing::JsonReader;
using testing::JsonValue;
using testing::setText;

// Drives the check panel through the boundary and compares its answers with a second, independent
// calculation of the same page. The constants are indexes into calc::calculatorPages(). The
// boundary keeps a page's last calculation between calls, so a test first types texts and presses
// the page's button, and then asks for a panel or a file. runDirectly repeats the work on its own
// recorder, and its texts go to the check functions for the expected lines or to directFile for
// the expected file. JsonReader turns the panel's text into values that the tests pick by name.
constexpr int kInputFilter = 0;
constexpr int kTNetwork = 1;
constexpr int kPiNetwork = 2;
constexpr int kCoil = 3;

// A page's calculation as a fresh recorder runs it, apart from the
// boundary: the texts of its inputs and the number texts it printed.
struct DirectRun {
    // What calculate returned. A test that builds its expected check from the run asserts this
    // first.
    bool completed;
    std::vector<std::string> inputs;
    std::vector<std::string> numbers;

    // The views point into the strings of this run, so the run has to stay alive and unchanged
    // while a check reads them.
    std::vector<std::string_view> inputViews() const { return {inputs.begin(), inputs.end()}; }
    std::vector<std::string_view> numberViews() const { return {numbers.begin(), numbers.end()}; }
};

// The texts fill the page's inputs from the first on, so there may be fewer of them than inputs
// but not more: the index into page.inputs is not checked.
DirectRun runDirectly(int pageIndex, const std::vector<std::string>& texts,
                      const calc::DecimalSeparator& separator) {
    const calc::CalculatorPage& page = *calc::calculatorPages()[pageIndex];
    calc::PageRecorder recorder(page.controls());
    // Initialising comes before the texts are put, so that nothing it sets can replace a text of
    // the test.
    calc::initialisePages(recorder);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        recorder.putText(page.inputs[i].control, texts[i]);
    }
    // The calculation runs while the run is built; the two lists are filled afterwards from what
    // it left in the recorder.
    DirectRun run{recorder.calculate(page, separator), {}, {}};
    // Inputs are read back from the recorder instead of being copied from texts, so the list has
    // an entry for each input of the page, also for those that got no text.
    for (const calc::PageInput& input : page.inputs) {
        run.inputs.emplace_back(recorder.textAt(recorder.slotOf(input.control)));
    }
    // The numbers follow the order of resultLines, which is also the order in which the comparison
    // test expects the panel's rows.
    for (const calc::ResultLine& line : page.resultLines) {
        run.numbers.emplace_back(recorder.numberAt(recorder.slotOf(line.label)));
    }
    return run;
}

// Types the texts into the page's inputs and presses its button through
// the boundary.
void calculateThroughBoundary(int pageIndex, const std::vector<std::string>& texts,
                              const char* separator) {
    const calc::CalculatorPage& page = *calc::calculatorPages()[pageIndex];
    for (std::size_t i = 0; i < texts.size(); ++i) {
        setText(page.inputs[i].control, texts[i]);
    }
    // The event's name is the button's name with "Click" added, as "Edit7Change" names a change of
    // a text further down.
    handle(std::string(page.button) + "Click", separator);
}

// An element that is not a string makes string() throw, so a list of the wrong shape fails the
// test instead of being skipped over.
std::vector<std::string> stringsOf(const JsonValue& array) {
    std::vector<std::string> strings;
    for (const JsonValue& value : array.array()) {
        strings.push_back(value.string());
    }
    return strings;
}

// One calculation and the power typed in the panel. The name becomes part of the test's name, so
// it must be unique and have only letters, digits or underscores. The power stays a text because
// it goes to the boundary as typed.
struct CheckCase {
    const char* name;
    int page;
    std::vector<std::string> texts;
    const char* separator;
    const char* power;
};

class CheckPanelTest : public ::testing::TestWithParam<CheckCase> {};

// Compares the panel's lines with checkLines for the direct run, then looks at which parts the
// panel has. The coil page keeps its lines and comparison but has neither plot nor files.
TEST_P(CheckPanelTest, LinesAreTheCheckOfTheSameCalculation) {
    const CheckCase& c = GetParam();
    calculateThroughBoundary(c.page, c.texts, c.separator);
    const JsonValue panel = JsonReader::read(checkPanel(c.page, c.separator, c.power));

    const auto separator = calc::DecimalSeparator::fromUtf8(c.separator);
    const DirectRun run = runDirectly(c.page, c.texts, separator);
    ASSERT_TRUE(run.completed);
    // std::stod would throw for "abc", so that case is given as NaN, the value the panel's answer
    // must agree with. The other powers in the cases are written with a full stop, since stod does
    // not take the page's separator: "2,5" would be read as 2.
    const double watts = std::string_view(c.power) == "abc" ? std::nan("") : std::stod(c.power);
    const check::PageCheck check =
        check::checkPage(*calc::calculatorPages()[c.page], true, run.inputViews(),
                         run.numberViews(), separator, watts);
    EXPECT_EQ(panel["state"].string(), "checked");
    EXPECT_EQ(panel["notice"].string(), "");
    EXPECT_EQ(stringsOf(panel["lines"]), check::checkLines(check, separator));
    EXPECT_FALSE(panel["comparison"].isNull());
    EXPECT_EQ(panel["plot"].isNull(), c.page == kCoil);
    EXPECT_EQ(panel["files"].array().size(), c.page == kCoil ? 0U : 3U);
}

// The cases cover all four pages, both separators, an input with a decimal part ("12,5"), a power
// below ten and a power that is not a number.
INSTANTIATE_TEST_SUITE_P(
    Pages, CheckPanelTest,
    ::testing::Values(
        CheckCase{"InputFilterComma", kInputFilter, {"7", "50", "12,5", "1"}, ",", "100"},
        CheckCase{"TNetworkFullStop", kTNetwork, {"14", "50", "200"}, ".", "100"},
        CheckCase{"TNetworkSmallPower", kTNetwork, {"14", "50", "200"}, ",", "2.5"},
        CheckCase{"TNetworkPowerNotANumber", kTNetwork, {"14", "50", "200"}, ",", "abc"},
        CheckCase{"PiNetworkLowQ", kPiNetwork, {"14", "3000", "50", "1"}, ",", "100"},
        CheckCase{"Coil", kCoil, {"10", "20", "30"}, ",", "100"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(CheckPanelBoundaryTest, PowerTypedWithACommaIsTheSameAsWithAFullStop) {
    calculateThroughBoundary(kTNetwork, {"14", "50", "200"}, ",");
    // Kept as a string of its own, so that the comparisons do not depend on how long the
    // boundary's returned text lives.
    const std::string comma = checkPanel(kTNetwork, ",", "2,5");
    EXPECT_EQ(comma, checkPanel(kTNetwork, ",", "2.5"));
    // Without this line the test would also pass if the power had no effect on the panel at all.
    EXPECT_NE(comma, checkPanel(kTNetwork, ",", "100"));
}

TEST(CheckPanelBoundaryTest, StoppedCalculationShowsNoCheck) {
    // A completed calculation comes first, so that there is an earlier result which the panel
    // could wrongly go on showing after "12a" stops the second one.
    calculateThroughBoundary(kTNetwork, {"14", "50", "200"}, ",");
    calculateThroughBoundary(kTNetwork, {"14", "50", "12a"}, ",");
    const JsonValue panel = JsonReader::read(checkPanel(kTNetwork, ",", "100"));
    EXPECT_EQ(panel["state"].string(), "stopped");
    EXPECT_EQ(panel["notice"].string(), "Проверки нет: расчет не завершен");
    EXPECT_TRUE(panel["lines"].array().empty());
    EXPECT_TRUE(panel["comparison"].isNull());
    EXPECT_TRUE(panel["plot"].isNull());
    EXPECT_TRUE(panel["files"].array().empty());
    EXPECT_STREQ(checkFile(kTNetwork, "csv", ","), "");
}

TEST(CheckPanelBoundaryTest, TextsTypedAfterTheCalculationDoNotChangeItsCheck) {
    calculateThroughBoundary(kTNetwork, {"14", "50", "200"}, ",");
    const std::string before = checkPanel(kTNetwork, ",", "100");
    // The text changes and its change event is handled, but no button is pressed. The panel must
    // therefore answer from the texts kept at the calculation, not from those now on the page.
    setText("Edit5", "7");
    handle("Edit7Change", ",");
    EXPECT_EQ(checkPanel(kTNetwork, ",", "100"), before);
}

TEST(CheckPanelBoundaryTest, ComparisonHasTheShownAndTheMatchedValuesAndTheirSwr) {
    calculateThroughBoundary(kPiNetwork, {"7", "50", "50", "1"}, ",");
    // The member is copied into a value. A reference would point into the temporary that read
    // returns and would dangle after this statement.
    const JsonValue comparison = JsonReader::read(checkPanel(kPiNetwork, ",", "100"))["comparison"];
    const auto separator = calc::DecimalSeparator::fromUtf8(",");
    const DirectRun run = runDirectly(kPiNetwork, {"7", "50", "50", "1"}, separator);
    const auto& rows = comparison["rows"].array();
    // An assertion that ends the test, because the rows are indexed up to 3 below.
    ASSERT_EQ(rows.size(), 4U);  // L1, C1, C2, SWR
    EXPECT_EQ(stringsOf(comparison["head"]).size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        // Column 1 is the value as the page printed it, so it must equal the direct run's text
        // exactly. Column 2, the matched value, has no counterpart in the run and is only required
        // to be there.
        EXPECT_EQ(rows[i].array()[1].string(), run.numbers[i]);
        EXPECT_FALSE(rows[i].array()[2].string().empty());
    }
    EXPECT_EQ(rows[3].array()[0].string(), "КСВ относительно R1");
}

// Counts the points of an SVG path and checks that they stay in the view
// box of 360 × 484 units.
std::size_t pointsInside(const std::string& path) {
    std::size_t points = 0;
    std::istringstream in(path);
    char command = 0;
    double x = 0;
    double y = 0;
    // Each point is one letter and two numbers: "M 0 0 L 360 484" gives 2. Reading stops at the
    // end or at the first piece that does not fit, so a malformed path gives too few points and
    // fails the caller's comparison of counts.
    while (in >> command >> x >> y) {
        EXPECT_TRUE(command == 'M' || command == 'L') << command;
        // The edges belong to the box, so a curve cut off exactly at 0, 360 or 484 passes.
        EXPECT_TRUE(x >= 0 && x <= 360 && y >= 0 && y <= 484) << x << ' ' << y;
        ++points;
    }
    return points;
}

TEST(CheckPanelBoundaryTest, PlotHasBothNetworksCurvesOverTheirRanges) {
    calculateThroughBoundary(kTNetwork, {"14", "50", "200"}, ".");
    const JsonValue plot = JsonReader::read(checkPanel(kTNetwork, ".", "100"))["plot"];
    EXPECT_EQ(plot["viewBox"].string(), "0 0 360.0 484.0");
    EXPECT_NE(plot["label"].string().find("f = 14 МГц"), std::string::npos);
    std::vector<std::size_t> printed;
    std::vector<std::size_t> matched;
    std::vector<std::string> markers;
    for (const JsonValue& shape : plot["shapes"].array()) {
        // A shape without attributes or without a class makes operator[] throw, so each shape in
        // the plot has to carry one.
        const std::string& kind = shape["attrs"]["class"].string();
        // Any path whose class is not "printed" is counted as matched, so an unexpected extra
        // curve shows up as one entry too many in that list.
        if (shape["tag"].string() == "path") {
            (kind == "printed" ? printed : matched)
                .push_back(pointsInside(shape["attrs"]["d"].string()));
        }
        if (kind == "marker-name") {
            markers.push_back(shape["text"].string());
        }
    }
    // The SWR from f/2 to 2f, then the transfer from f/2 to 4f.
    EXPECT_EQ(printed, (std::vector<std::size_t>{151, check::kCurvePoints}));
    EXPECT_EQ(matched, (std::vector<std::size_t>{151, check::kCurvePoints}));
    // Comparing whole vectors also fixes the order in which the shapes come in the array.
    EXPECT_EQ(markers, (std::vector<std::string>{"f", "f", "2f", "3f"}));
}

// Makes the expected file without the boundary. Any format other than "spice" and "csv" is written
// as Touchstone, so an unknown name must not be passed here.
std::string directFile(int pageIndex, const std::vector<std::string>& texts,
                       std::string_view format, const calc::DecimalSeparator& separator) {
    const DirectRun run = runDirectly(pageIndex, texts, separator);
    const auto network = check::shownNetworkOf(*calc::calculatorPages()[pageIndex],
                                               run.inputViews(), run.numberViews(), separator);
    // std::get throws when the page gave no network, so this helper is for calculations that have
    // one. The reference stays valid because network lives to the end of the function.
    const auto& shown = std::get<check::ShownNetwork>(network);
    if (format == "spice") {
        return check::spiceNetlist(shown.ladder, shown.frequencyMhz, shown.title);
    }
    std::string text;
    // The sweep arrives in pieces, which the lambda joins into one text to compare.
    check::writeSweep(shown.ladder, check::curveRange(shown.frequencyMhz),
                      format == "csv" ? check::SweepFormat::Csv : check::SweepFormat::Touchstone,
                      shown.title, separator, [&text](std::string_view piece) { text += piece; });
    return text;
}

TEST(CheckPanelBoundaryTest, FilesAreTheNetworkOfTheLastCalculation) {
    const std::vector<std::string> texts{"7", "50", "12,5", "1"};
    calculateThroughBoundary(kInputFilter, texts, ",");
    const auto separator = calc::DecimalSeparator::fromUtf8(",");
    for (const char* format : {"csv", "touchstone", "spice"}) {
        EXPECT_EQ(checkFile(kInputFilter, format, ","),
                  directFile(kInputFilter, texts, format, separator))
            << format;
    }
    // A format the boundary does not know answers with an empty text, even though the page has a
    // network to write.
    EXPECT_STREQ(checkFile(kInputFilter, "pdf", ","), "");
}

// The browser's language may change between a calculation and its check:
// the texts kept are read with the separator they were written with, and
// the panel and files write with the one the page has now.
TEST(CheckPanelBoundaryTest, ASeparatorChangedAfterTheCalculationReadsItsTextsAsWritten) {
    const std::vector<std::string> commaTexts{"7", "50", "12,5", "1"};
    calculateThroughBoundary(kInputFilter, commaTexts, ",");
    // Calculated with a comma, but asked for with a full stop.
    const JsonValue panel = JsonReader::read(checkPanel(kInputFilter, ".", "100"));
    ASSERT_EQ(panel["state"].string(), "checked");

    const auto comma = calc::DecimalSeparator::fromUtf8(",");
    const auto fullStop = calc::DecimalSeparator::fromUtf8(".");
    const DirectRun run = runDirectly(kInputFilter, commaTexts, comma);
    // The expected check reads the kept texts with the comma, so "12,5" is 12.5; only the writing
    // of its lines below uses the full stop.
    const check::PageCheck check =
        check::checkPage(*calc::calculatorPages()[kInputFilter], true, run.inputViews(),
                         run.numberViews(), comma, 100.0);
    // If neither side could read the texts, their lines might still agree, so the test first makes
    // sure that a network was found.
    ASSERT_TRUE(check.network.has_value());
    EXPECT_EQ(stringsOf(panel["lines"]), check::checkLines(check, fullStop));
    // The expected file comes from a run made with the full stop throughout, "12.5" included: the
    // same numbers must give the same file.
    EXPECT_EQ(checkFile(kInputFilter, "csv", "."),
              directFile(kInputFilter, {"7", "50", "12.5", "1"}, "csv", fullStop));
}

TEST(CheckPanelBoundaryTest, PagesThatDoNotExistAnswerNothing) {
    // One below the first index, the first index past the coil page's 3, and one far outside.
    for (const int page : {-1, 4, 1000}) {
        // A missing page still gets well-formed JSON, the word null, while its file is an empty
        // text.
        EXPECT_STREQ(checkPanel(page, ",", "100"), "null") << page;
        EXPECT_STREQ(checkFile(page, "csv", ","), "") << page;
    }
    // JavaScript may pass null for a text: it reads as empty.
    EXPECT_STRNE(zemlix_check_panel(kTNetwork, nullptr, 0, nullptr, 0), "null");
    EXPECT_STREQ(zemlix_check_file(kCoil, nullptr, 0, nullptr, 0), "");
}

}  // namespace
}  // namespace zemlix::web
