// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Calculations that end early: which labels each page has written before the
// error, and which box shows.
#include <gtest/gtest.h>

#include "calculator_page.h"
#include "page_case.h"

namespace zemlix::calc {
namespace {

using testing::PageCase;

// Runs calculations that end early, or go on with NaN, and pins exactly what they leave on the
// page. Each case goes through runPageCase, which first fills the labels with an earlier text,
// then compares the error text, the boxes in order and the labels. A thrown exception stops the
// page where it stands, so the labels listed as changed show how far it got; a math-error report
// or a prompt goes to the boxes instead. Moving a conversion, a division or a label write within a
// page can therefore change the expected result.
const DecimalSeparator kComma = DecimalSeparator::fromUtf8(",");
// Marks progress in the cases: where it is missing from the changed labels, the page stopped
// before its first write.
constexpr auto kHeading = "Результаты расчета";
constexpr auto kZeroDivide = "Floating point division by zero.";
constexpr auto kInvalidOp = "Invalid floating point operation.";
constexpr auto kOverflow = "Floating point overflow.";
// A report of the math library lands in the boxes and does not stop the page: the root becomes
// NaN, and later labels show NAN. The three texts above come from exceptions and carry the full
// stop that errorBoxText appends; this one does not pass through it.
constexpr auto kSqrtDomain = "sqrt: DOMAIN error";

// The rejected text is quoted unchanged, blanks included: two blanks give '  ' between the quotes,
// and an empty edit gives ''. With the inputs of a case all unreadable, the quoted text tells
// which edit was converted first.
std::string notANumber(const std::string& text) {
    return "'" + text + "' is not a valid floating point value.";
}

class PageFailures : public ::testing::TestWithParam<PageCase> {};

// The comma serves both ways: inputs such as "12,5" are read with it, and numbers in the labels,
// such as 1,14, are written with it.
TEST_P(PageFailures, LeaveTheLabelsWrittenSoFar) { testing::runPageCase(GetParam(), kComma); }

using Inputs = std::vector<std::pair<std::string, std::string>>;

// The arguments follow f, R1, R2, Q, not the numbers of the edits. The default "Q" is not a
// number, yet cases using it run to the last label without a conversion error: this page only
// needs that edit to be non-empty.
Inputs filter(std::string f, std::string r1, std::string r2, std::string q = "Q") {
    return {{"Edit4", f}, {"Edit1", r1}, {"Edit2", r2}, {"Edit3", q}};
}

// R1 and R2 are converted and their ratio checked before the heading; f is read only after it. The
// ratio is kept as a single, so 50 / 50,000001, about 0,99999998, becomes 1 and traps like R1 =
// R2, and 1E30 / 1E-30 = 1E60 overflows. R1 = 0 gives L1 = 0, which is written before the next
// division by it traps. With a negative R1 the root reports first, and a blank f still ends the
// page afterwards. NaN / 0 raises no trap, so f = 0 then lets the labels fill with NAN.
INSTANTIATE_TEST_SUITE_P(
    InputFilter, PageFailures,
    ::testing::Values(
        PageCase{
            "R1 not a number", inputFilterPage, filter("7", "abc", "x"), {}, {}, notANumber("abc")},
        PageCase{"R2 blanks", inputFilterPage, filter("7", "50", "  "), {}, {}, notANumber("  ")},
        PageCase{"R1 = R2", inputFilterPage, filter("7", "50", "50"), {}, {}, kZeroDivide},
        PageCase{"ratio rounds to 1 from above",
                 inputFilterPage,
                 filter("7", "50", "50,000001"),
                 {},
                 {},
                 kZeroDivide},
        PageCase{"ratio rounds to 1 from below",
                 inputFilterPage,
                 filter("7", "50", "49,999999"),
                 {},
                 {},
                 kZeroDivide},
        PageCase{"R2 = 0", inputFilterPage, filter("7", "50", "0"), {}, {}, kZeroDivide},
        PageCase{"R1 = R2 = 0", inputFilterPage, filter("7", "0", "0"), {}, {}, kInvalidOp},
        PageCase{"ratio beyond single",
                 inputFilterPage,
                 filter("7", "1E30", "1E-30"),
                 {},
                 {},
                 kOverflow},
        PageCase{"f empty",
                 inputFilterPage,
                 filter("", "50", "12,5"),
                 {{"Label5", kHeading}, {"Label9", ""}},
                 {},
                 notANumber("")},
        PageCase{"f = 0",
                 inputFilterPage,
                 filter("0", "50", "12,5"),
                 {{"Label5", kHeading}, {"Label9", ""}},
                 {},
                 kZeroDivide},
        PageCase{"f = 0 and R1 = 0",
                 inputFilterPage,
                 filter("0", "0", "12,5"),
                 {{"Label5", kHeading}, {"Label9", ""}},
                 {},
                 kInvalidOp},
        PageCase{
            "R1 = 0",
            inputFilterPage,
            filter("7", "0", "12,5"),
            {{"Label5", kHeading}, {"Label9", ""}, {"Label6", "Индуктивность катушки L1 = 0 мкГн"}},
            {},
            kZeroDivide},
        PageCase{"R1 negative",
                 inputFilterPage,
                 filter("7", "-50", "12,5"),
                 {{"Label5", kHeading},
                  {"Label9", ""},
                  {"Label6", "Индуктивность катушки L1 = NAN мкГн"},
                  {"Label7", "Величина емкости С1 = NAN пФ"},
                  {"Label8", "Величина емкости С2 = NAN пФ"}},
                 {kSqrtDomain}},
        PageCase{"R1 negative and f = 0",
                 inputFilterPage,
                 filter("0", "-50", "12,5"),
                 {{"Label5", kHeading},
                  {"Label9", ""},
                  {"Label6", "Индуктивность катушки L1 = NAN мкГн"},
                  {"Label7", "Величина емкости С1 = NAN пФ"},
                  {"Label8", "Величина емкости С2 = NAN пФ"}},
                 {kSqrtDomain}},
        PageCase{"R1 negative and f blank",
                 inputFilterPage,
                 filter(" ", "-50", "12,5"),
                 {{"Label5", kHeading}, {"Label9", ""}},
                 {kSqrtDomain},
                 notANumber(" ")},
        PageCase{"Q empty",
                 inputFilterPage,
                 filter("7", "50", "12,5", ""),
                 {},
                 {"Введите недостающие величины"}}));

// This page has no Q edit. In the first case the three texts are all unreadable, and the error
// naming "a" shows that R1 is converted before R2 and f.
Inputs tee(std::string f, std::string r1, std::string r2) {
    return {{"Edit5", f}, {"Edit6", r1}, {"Edit7", r2}};
}

// The product of R1 and R2 comes before the heading: 1E200 · 1E200 = 1E400 exceeds the double
// range of about 1,8E308. Failures tied to f leave only Label16 changed, because Label15 is
// cleared after the division by f has succeeded. The f of 1E38 is itself below the largest single,
// 3,4E38, so the overflow arises in a value computed from it. R1 = 0 writes an inductance of 0
// before the capacitance divides by zero, so Label18 keeps the earlier text. A negative product
// reports once, and its NaN reaches both labels.
INSTANTIATE_TEST_SUITE_P(
    TNetwork, PageFailures,
    ::testing::Values(
        PageCase{"R1 before R2", tNetworkPage, tee("x", "a", "b"), {}, {}, notANumber("a")},
        PageCase{"R2 not a number",
                 tNetworkPage,
                 tee("14", "50", "200 Ом"),
                 {},
                 {},
                 notANumber("200 Ом")},
        PageCase{
            "product beyond double", tNetworkPage, tee("14", "1E200", "1E200"), {}, {}, kOverflow},
        PageCase{"f blanks",
                 tNetworkPage,
                 tee("   ", "50", "200"),
                 {{"Label16", kHeading}},
                 {},
                 notANumber("   ")},
        PageCase{
            "f = 0", tNetworkPage, tee("0", "50", "200"), {{"Label16", kHeading}}, {}, kZeroDivide},
        PageCase{"f = 0 and G = 0",
                 tNetworkPage,
                 tee("0", "0", "200"),
                 {{"Label16", kHeading}},
                 {},
                 kInvalidOp},
        PageCase{"f beyond single",
                 tNetworkPage,
                 tee("1E38", "50", "200"),
                 {{"Label16", kHeading}},
                 {},
                 kOverflow},
        PageCase{"R1 = 0",
                 tNetworkPage,
                 tee("14", "0", "200"),
                 {{"Label16", kHeading},
                  {"Label15", ""},
                  {"Label17", "Индуктивность катушек L1 и L2= 0 мкГн"}},
                 {},
                 kZeroDivide},
        PageCase{"R1 negative",
                 tNetworkPage,
                 tee("14", "-50", "200"),
                 {{"Label16", kHeading},
                  {"Label15", ""},
                  {"Label17", "Индуктивность катушек L1 и L2= NAN мкГн"},
                  {"Label18", "Величина емкости С1 = NAN пФ"}},
                 {kSqrtDomain}},
        PageCase{"R1 negative and f = 0",
                 tNetworkPage,
                 tee("0", "-50", "200"),
                 {{"Label16", kHeading},
                  {"Label15", ""},
                  {"Label17", "Индуктивность катушек L1 и L2= NAN мкГн"},
                  {"Label18", "Величина емкости С1 = NAN пФ"}},
                 {kSqrtDomain}}));

// Unlike on the filter page, Q is converted to a number here and used as a divisor, so the cases
// give it a numeric text unless its conversion is what fails.
Inputs pi(std::string f, std::string r1, std::string r2, std::string q) {
    return {{"Edit8", f}, {"Edit9", r1}, {"Edit10", r2}, {"Edit11", q}};
}

// Only an empty f brings the prompt; an empty Q passes that check and fails in its conversion,
// after the heading. Q = 1E-50 becomes 0 as a single and so divides like Q = 0. Two negative
// resistances report no domain error, since -50 · -50 = 2500 has a real root; the terms then
// cancel to 0, which gives 0/0 with Q = 0 or f = 0, and otherwise L1 = 0 followed by a division by
// zero. With one negative resistance the NaN runs through even f = 0 and Q = 0 without a trap.
INSTANTIATE_TEST_SUITE_P(
    PiNetwork, PageFailures,
    ::testing::Values(
        PageCase{
            "R1 not a number", piNetworkPage, pi("7", "R1", "R2", "1"), {}, {}, notANumber("R1")},
        PageCase{"f not a number",
                 piNetworkPage,
                 pi("7 МГц", "50", "50", "1"),
                 {{"Label25", kHeading}},
                 {},
                 notANumber("7 МГц")},
        PageCase{"Q empty",
                 piNetworkPage,
                 pi("7", "50", "50", ""),
                 {{"Label25", kHeading}},
                 {},
                 notANumber("")},
        PageCase{"Q = 0",
                 piNetworkPage,
                 pi("7", "50", "50", "0"),
                 {{"Label25", kHeading}},
                 {},
                 kZeroDivide},
        PageCase{"Q below the single range",
                 piNetworkPage,
                 pi("7", "50", "50", "1E-50"),
                 {{"Label25", kHeading}},
                 {},
                 kZeroDivide},
        PageCase{"Q = 0 and R1 + G = 0",
                 piNetworkPage,
                 pi("7", "-50", "-50", "0"),
                 {{"Label25", kHeading}},
                 {},
                 kInvalidOp},
        PageCase{"f = 0",
                 piNetworkPage,
                 pi("0", "50", "50", "1"),
                 {{"Label25", kHeading}},
                 {},
                 kZeroDivide},
        PageCase{"f = 0 and XL1 = 0",
                 piNetworkPage,
                 pi("0", "-50", "-50", "1"),
                 {{"Label25", kHeading}},
                 {},
                 kInvalidOp},
        PageCase{"R1 = 0",
                 piNetworkPage,
                 pi("7", "0", "50", "1"),
                 {{"Label25", kHeading},
                  {"Label24", ""},
                  {"Label26", "Индуктивность катушки L1 = 1,14 мкГн"}},
                 {},
                 kZeroDivide},
        PageCase{"R2 = 0",
                 piNetworkPage,
                 pi("7", "50", "0", "1"),
                 {{"Label25", kHeading},
                  {"Label24", ""},
                  {"Label26", "Индуктивность катушки L1 = 1,14 мкГн"}},
                 {},
                 kZeroDivide},
        PageCase{"R1 = R2 < 0",
                 piNetworkPage,
                 pi("7", "-50", "-50", "1"),
                 {{"Label25", kHeading},
                  {"Label24", ""},
                  {"Label26", "Индуктивность катушки L1 = 0 мкГн"}},
                 {},
                 kZeroDivide},
        PageCase{"R1 negative",
                 piNetworkPage,
                 pi("7", "-50", "50", "1"),
                 {{"Label25", kHeading},
                  {"Label24", ""},
                  {"Label26", "Индуктивность катушки L1 = NAN мкГн"},
                  {"Label27", "Величина емкости С1 = NAN пФ"},
                  {"Label28", "Величина емкости С2 = NAN пФ"}},
                 {kSqrtDomain}},
        PageCase{"R1 negative, f = 0 and Q = 0",
                 piNetworkPage,
                 pi("0", "-50", "50", "0"),
                 {{"Label25", kHeading},
                  {"Label24", ""},
                  {"Label26", "Индуктивность катушки L1 = NAN мкГн"},
                  {"Label27", "Величина емкости С1 = NAN пФ"},
                  {"Label28", "Величина емкости С2 = NAN пФ"}},
                 {kSqrtDomain}},
        PageCase{"R1 negative and Q empty",
                 piNetworkPage,
                 pi("7", "-50", "50", ""),
                 {{"Label25", kHeading}},
                 {kSqrtDomain},
                 notANumber("")},
        PageCase{"f empty",
                 piNetworkPage,
                 pi("", "50", "50", "1"),
                 {},
                 {"Введите недостающие величины"}}));

// The arguments follow the edits' order, L, D, length, but the page converts D first, then the
// length and L last, as the first three cases show.
Inputs coilOf(std::string l, std::string d, std::string length) {
    return {{"Edit12", l}, {"Edit13", d}, {"Edit14", length}};
}

// 9·D is computed before the length is read: 9E4932 passes the extended limit of about 1,19E4932,
// so the unreadable "x" is never reached. The square of D goes through double and the denominator
// is stored as a single, which gives three outcomes. 2E154 squared, 4E308, exceeds double: pow
// reports it, and L = 0 still yields 0 turns. 2E153 squared, 4E306, fits double but not single,
// and traps. 1E-100 squared, 1E-200, becomes 0 as a single and causes a division by zero. With L
// and the length tiny as well, the numerator also vanishes and 0/0 is invalid.
INSTANTIATE_TEST_SUITE_P(
    Coil, PageFailures,
    ::testing::Values(
        PageCase{"D converted first", coilPage, coilOf("a", "b", "c"), {}, {}, notANumber("b")},
        PageCase{"length before L", coilPage, coilOf("a", "20", "c"), {}, {}, notANumber("c")},
        PageCase{"L not a number",
                 coilPage,
                 coilOf("10 мкГн", "20", "30"),
                 {},
                 {},
                 notANumber("10 мкГн")},
        PageCase{
            "numerator beyond single", coilPage, coilOf("1E30", "1", "1E30"), {}, {}, kOverflow},
        PageCase{"9·D beyond extended", coilPage, coilOf("1", "1E4932", "x"), {}, {}, kOverflow},
        PageCase{"D = 0",
                 coilPage,
                 coilOf("10", "0", "30"),
                 {{"Label35", kHeading}, {"Label34", ""}},
                 {},
                 kZeroDivide},
        PageCase{"D = 0 and L = 0",
                 coilPage,
                 coilOf("0", "0", "30"),
                 {{"Label35", kHeading}, {"Label34", ""}},
                 {},
                 kInvalidOp},
        PageCase{"D = 0 and length = 0",
                 coilPage,
                 coilOf("10", "0", "0"),
                 {{"Label35", kHeading}, {"Label34", ""}},
                 {},
                 kInvalidOp},
        PageCase{"L negative",
                 coilPage,
                 coilOf("-10", "20", "30"),
                 {{"Label35", kHeading}, {"Label34", ""}, {"Label36", "Число витков = NAN"}},
                 {kSqrtDomain}},
        PageCase{"square of D overflows",
                 coilPage,
                 coilOf("0", "2E154", "30"),
                 {{"Label35", kHeading}, {"Label34", ""}, {"Label36", "Число витков = 0"}},
                 {"pow: OVERFLOW error"}},
        PageCase{"denominator beyond single",
                 coilPage,
                 coilOf("0", "2E153", "30"),
                 {{"Label35", kHeading}, {"Label34", ""}},
                 {},
                 kOverflow},
        PageCase{"square of D too small for a single",
                 coilPage,
                 coilOf("10", "1E-100", "30"),
                 {{"Label35", kHeading}, {"Label34", ""}},
                 {},
                 kZeroDivide},
        PageCase{"D beyond double",
                 coilPage,
                 coilOf("0", "1E400", "30"),
                 {{"Label35", kHeading}, {"Label34", ""}},
                 {},
                 kOverflow},
        PageCase{"square of D underflows",
                 coilPage,
                 coilOf("1E-200", "1E-160", "1E-160"),
                 {{"Label35", kHeading}, {"Label34", ""}},
                 {},
                 kInvalidOp},
        PageCase{"length empty",
                 coilPage,
                 coilOf("10", "20", ""),
                 {},
                 {"Введите недостающие величины"}}));

}  // namespace
}  // namespace zemlix::calc
