// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Completed calculations: the labels each page shows for known inputs.
#include <gtest/gtest.h>

#include "calculator_page.h"
#include "page_case.h"

namespace zemlix::calc {
namespace {

using testing::PageCase;

// Checks the finished result texts of the four calculator pages, digit for digit. A helper for
// each page turns input and result texts into a PageCase with the page's own control names and
// captions, and runPageCase() plays it with a given decimal separator. The tables run with a
// comma, which therefore has to work both when inputs are read and when results are written.
// Separate tests cover the unconverted quality factor, the full stop and the order in which inputs
// are read.
const DecimalSeparator kComma = DecimalSeparator::fromUtf8(",");
constexpr auto kHeading = "Результаты расчета";

class PageResults : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageResults, ShowsTheExpectedLabels) { testing::runPageCase(GetParam(), kComma); }

// Results are passed as texts, so the number of digits, the separator and the exponent form are
// all checked, not just the value.
PageCase inputFilter(std::string f, std::string r1, std::string r2, std::string l1, std::string c1,
                     std::string c2) {
    return {"Фильтр_1 " + f + "; " + r1 + "; " + r2,
            inputFilterPage,
            {{"Edit4", f}, {"Edit1", r1}, {"Edit2", r2}, {"Edit3", "Q"}},
            {{"Label5", kHeading},
             {"Label9", ""},
             {"Label6", "Индуктивность катушки L1 = " + l1 + " мкГн"},
             {"Label7", "Величина емкости С1 = " + c1 + " пФ"},
             {"Label8", "Величина емкости С2 = " + c2 + " пФ"}}};
}

// Takes one inductance, as both coils share a line. That caption has no space before its equals
// sign, unlike the others.
PageCase tNetwork(std::string f, std::string r1, std::string r2, std::string l, std::string c1) {
    return {"Фильтр_Т " + f + "; " + r1 + "; " + r2,
            tNetworkPage,
            {{"Edit5", f}, {"Edit6", r1}, {"Edit7", r2}},
            {{"Label16", kHeading},
             {"Label15", ""},
             {"Label17", "Индуктивность катушек L1 и L2= " + l + " мкГн"},
             {"Label18", "Величина емкости С1 = " + c1 + " пФ"}}};
}

PageCase piNetwork(std::string f, std::string r1, std::string r2, std::string q, std::string l1,
                   std::string c1, std::string c2) {
    return {"Фильтр_П " + f + "; " + r1 + "; " + r2 + "; " + q,
            piNetworkPage,
            {{"Edit8", f}, {"Edit9", r1}, {"Edit10", r2}, {"Edit11", q}},
            {{"Label25", kHeading},
             {"Label24", ""},
             {"Label26", "Индуктивность катушки L1 = " + l1 + " мкГн"},
             {"Label27", "Величина емкости С1 = " + c1 + " пФ"},
             {"Label28", "Величина емкости С2 = " + c2 + " пФ"}}};
}

PageCase coil(std::string l, std::string d, std::string length, std::string turns) {
    return {"Катушка " + l + "; " + d + "; " + length,
            coilPage,
            {{"Edit12", l}, {"Edit13", d}, {"Edit14", length}},
            {{"Label35", kHeading}, {"Label34", ""}, {"Label36", "Число витков = " + turns}}};
}

// R2 above R1 is accepted: swapping 50 and 200 turns the sign of L1 and C2 and leaves C1 at
// 113,74. The last row shows where the exponent form begins: a capacitance has five significant
// digits, so 76433 still fits and the larger one becomes 1,2739E5.
INSTANTIATE_TEST_SUITE_P(
    InputFilter, PageResults,
    ::testing::Values(inputFilter("7", "50", "12,5", "0,948", "909,92", "545,95"),
                      inputFilter("3,5", "50", "12,5", "1,9", "1819,8", "1091,9"),
                      inputFilter("14", "50", "200", "-1,9", "113,74", "-68,244"),
                      inputFilter("14", "200", "50", "1,9", "113,74", "68,244"),
                      inputFilter("0,05", "50", "12,5", "133", "1,2739E5", "76433")));

// The first row fits sqrt(50 * 200) / (6,28 * 14) = 100 / 87,92 = 1,137, shown with three digits
// as 1,14. Swapping the resistances changes nothing, and a negative frequency only turns the
// signs.
INSTANTIATE_TEST_SUITE_P(TNetwork, PageResults,
                         ::testing::Values(tNetwork("14", "50", "200", "1,14", "113,74"),
                                           tNetwork("14", "200", "50", "1,14", "113,74"),
                                           tNetwork("7", "50", "300", "2,79", "185,74"),
                                           tNetwork("28", "50", "50", "0,284", "113,74"),
                                           tNetwork("0,01", "50", "200", "1,59E3", "1,5924E5"),
                                           tNetwork("-14", "50", "200", "-1,14", "-113,74")));

// Swapping the two resistances swaps C1 and C2 and keeps L1, as the second and third rows show.
INSTANTIATE_TEST_SUITE_P(
    PiNetwork, PageResults,
    ::testing::Values(piNetwork("7", "50", "50", "1", "4,55", "227,48", "227,48"),
                      piNetwork("14", "3000", "50", "10", "4,35", "33,578", "260,1"),
                      piNetwork("14", "50", "3000", "10", "4,35", "260,1", "33,578"),
                      piNetwork("-7", "50", "50", "1", "-4,55", "-227,48", "-227,48"),
                      piNetwork("0,01", "50", "50", "1", "3,18E3", "1,5924E5", "1,5924E5")));

// Turns are not rounded to whole numbers, and trailing zeros are dropped, hence 12. A negative
// diameter still gives a positive count, and zero inductance gives a plain 0.
INSTANTIATE_TEST_SUITE_P(
    Coil, PageResults,
    ::testing::Values(coil("10", "20", "30", "31,2"), coil("1", "10", "10", "12"),
                      coil("5", "12", "25", "32,5"), coil("10", "-20", "30", "22,9"),
                      coil("0", "20", "30", "0"), coil("10000", "10", "100", "3,23E3")));

TEST(PageResults, QualityFactorOfTheInputFilterIsNeverConverted) {
    for (const std::string q : {"abc", "  ", "1"}) {
        auto c = inputFilter("7", "50", "12,5", "0,948", "909,92", "545,95");
        // Relies on inputFilter() listing Edit3 last; another order there would overwrite a
        // different input.
        c.inputs.back().second = q;
        testing::runPageCase(c, kComma);
    }
}

TEST(PageResults, FullStopSeparatorInBothDirections) {
    // Whole numbers would test only the output side; 0.01 makes the input conversion depend on the
    // separator too.
    auto c = tNetwork("0.01", "50", "200", "1.59E3", "1.5924E5");
    testing::runPageCase(c, DecimalSeparator());
}

TEST(PageResults, ConversionsReadOnlyThePagesOwnInputsInTheirOrder) {
    // Each list holds two passes: the check for missing values, then the conversions. For the
    // T-network page that is Edit5, Edit6, Edit7, then Edit6, Edit7, Edit5. Edit3 occurs only in
    // the first pass, as it is required but not converted; Edit11 only in the second, as it is
    // converted but not checked.
    const struct {
        const CalculatorPage& (*page)();
        std::vector<std::string> reads;
    } cases[] = {
        {inputFilterPage, {"Edit1", "Edit2", "Edit3", "Edit1", "Edit2", "Edit4"}},
        {tNetworkPage, {"Edit5", "Edit6", "Edit7", "Edit6", "Edit7", "Edit5"}},
        {piNetworkPage, {"Edit8", "Edit9", "Edit10", "Edit9", "Edit10", "Edit8", "Edit11"}},
        {coilPage, {"Edit12", "Edit13", "Edit14", "Edit13", "Edit14", "Edit12"}},
    };
    for (const auto& c : cases) {
        testing::RecordingPage view;
        // Four values are enough because no page has more inputs; a fifth would read past the
        // array. They must not be empty, or the calculation would stop after the first pass.
        const char* values[] = {"2", "3", "5", "7"};
        for (std::size_t i = 0; i < c.page().inputs.size(); ++i) {
            view.texts[std::string(c.page().inputs[i].control)] = values[i];
        }
        c.page().calculate(view, kComma);
        EXPECT_EQ(view.reads, c.reads) << c.page().caption;
    }
}

}  // namespace
}  // namespace zemlix::calc
