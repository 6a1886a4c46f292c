// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check's Russian lines, one case per page, with both separators. The
// numbers were worked out independently and rounded by hand.
#include "check_lines.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>

namespace zemlix::check {
namespace {

using Lines = std::vector<std::string>;

// Compares the text that networkCheckLines and coilCheckLines build from the results of
// checkNetwork and checkCoil. Each full list is written once, with the comma; the same check is
// then formatted again with the full stop and compared with a converted copy of that list. Whole
// vectors are compared, so the order and number of lines count as much as their wording, and some
// refusal cases pick lines by index. A line added to the output therefore shifts those indexes
// too.
const calc::DecimalSeparator kFullStop;
const calc::DecimalSeparator kComma = calc::DecimalSeparator::fromUtf8(",");

// The same lines with the full stop: only a comma before a digit is a
// separator, the others punctuate the text.
Lines withFullStop(Lines lines) {
    for (std::string& line : lines) {
        // Writing i + 1 < size() also copes with an empty line, where size() - 1 would wrap around
        // to a huge number.
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            // The cast is needed because isdigit is undefined for negative values, which the bytes
            // of Cyrillic letters are where char is signed. In "-29,43 дБ, третья" the first comma
            // changes and the second stays.
            if (line[i] == ',' && std::isdigit(static_cast<unsigned char>(line[i + 1]))) {
                line[i] = '.';
            }
        }
    }
    return lines;
}

// The page must belong to inputs.topology, since its resultLines go to the formatter together with
// the check. The power is passed twice, once to compute with and once to print.
void expectNetworkLines(const NetworkInputs& inputs, const calc::CalculatorPage& page,
                        const Lines& expected) {
    const auto check = checkNetwork(inputs, 100.0);
    EXPECT_EQ(networkCheckLines(inputs, check, 100.0, page.resultLines, kComma), expected);
    EXPECT_EQ(networkCheckLines(inputs, check, 100.0, page.resultLines, kFullStop),
              withFullStop(expected));
}

// The figures hang together: SWR 2.613 gives |Г| = 1.613 / 3.613 ≈ 0.4465, hence a return loss of
// −20·lg 0.4465 ≈ 7.004 dB and a mismatch loss of −10·lg(1 − 0.4465²) ≈ 0.9655 dB. The transfer at
// f is that loss with its sign turned. С2 sits across the load, so its amplitude is √(2·100·50) =
// 100 V.
TEST(CheckLines, PiNetwork) {
    expectNetworkLines(
        {Topology::PiNetwork, 14.0, 3000.0, 50.0, 10.0, {4.35, 33.578, 260.1}},
        calc::piNetworkPage(),
        {"Проверка: схема из показанных значений с нагрузкой R2",
         "Входное сопротивление Zвх = 2949 − j2968 Ом", "КСВ относительно R1 = 2,613",
         "Коэффициент отражения |Г| = 0,4465", "Обратные потери = 7,004 дБ",
         "Потери рассогласования = 0,9655 дБ", "Передача на частоте f = -0,9655 дБ",
         "Полоса по уровню -3 дБ: 12,01 … 14,79 МГц",
         "Вторая гармоника = -29,43 дБ, третья = -41,00 дБ",
         "При 100 Вт в нагрузке:", "С1: 1090 В (амплитуда), 2,276 А (действующее)",
         "L1: 1163 В (амплитуда), 2,149 А (действующее)",
         "С2: 100,0 В (амплитуда), 1,618 А (действующее)", "Нагруженная добротность = 17,67",
         "Согласованный расчет (2π, без округления):", "Индуктивность катушки L1 = 3,883 мкГн",
         "Величина емкости С1 = 35,31 пФ", "Величина емкости С2 = 154,9 пФ",
         "КСВ согласованной схемы = 1,000"});
}

// L1 carries the load current, √(100 / 12.5) = 2.828 A. The shown 0.948 µH is well above the
// matched 0.5684 µH, which goes with the SWR of 3.500.
TEST(CheckLines, InputFilter) {
    expectNetworkLines(
        {Topology::InputFilter, 7.0, 50.0, 12.5, 1.0, {0.948, 909.92, 545.95}},
        calc::inputFilterPage(),
        {"Проверка: схема из показанных значений с нагрузкой R2",
         "Входное сопротивление Zвх = 138,7 − j67,18 Ом", "КСВ относительно R1 = 3,500",
         "Коэффициент отражения |Г| = 0,5556", "Обратные потери = 5,105 дБ",
         "Потери рассогласования = 1,603 дБ", "Передача на частоте f = -1,603 дБ",
         "Полоса по уровню -3 дБ: 2,182 … 8,906 МГц",
         "Вторая гармоника = -10,41 дБ, третья = -17,45 дБ",
         "При 100 Вт в нагрузке:", "С1: 30,00 В (амплитуда), 0,8490 А (действующее)",
         "С2: 174,1 В (амплитуда), 2,956 А (действующее)",
         "L1: 166,8 В (амплитуда), 2,828 А (действующее)",
         "Согласованный расчет (2π, без округления):", "Индуктивность катушки L1 = 0,5684 мкГн",
         "Величина емкости С1 = 909,5 пФ", "Величина емкости С2 = 545,7 пФ",
         "КСВ согласованной схемы = 1,000"});
}

// The lower edge is printed as "ниже 1,4", a tenth of f, because the −3 dB point was not found
// down to there. The tiny losses also pin the exponent form of small numbers, and 0,2480 shows
// that trailing zeros are kept.
TEST(CheckLines, TNetworkWithABandEdgeBeyondTheSearch) {
    expectNetworkLines(
        {Topology::TNetwork, 14.0, 50.0, 200.0, 0.0, {1.14, 113.74}}, calc::tNetworkPage(),
        {"Проверка: схема из показанных значений с нагрузкой R2",
         "Входное сопротивление Zвх = 49,95 + j0,2480 Ом", "КСВ относительно R1 = 1,005",
         "Коэффициент отражения |Г| = 0,002533", "Обратные потери = 51,93 дБ",
         "Потери рассогласования = 2,787e-05 дБ", "Передача на частоте f = -2,787e-05 дБ",
         "Полоса по уровню -3 дБ: ниже 1,4 … 19,64 МГц",
         "Вторая гармоника = -11,83 дБ, третья = -22,63 дБ",
         "При 100 Вт в нагрузке:", "L1: 200,7 В (амплитуда), 1,415 А (действующее)",
         "С1: 223,7 В (амплитуда), 1,583 А (действующее)",
         "L2: 100,3 В (амплитуда), 0,7071 А (действующее)",
         "Согласованный расчет (2π, без округления):", "Индуктивность катушек L1 и L2= 1,137 мкГн",
         "Величина емкости С1 = 113,7 пФ", "КСВ согласованной схемы = 1,000"});
}

TEST(CheckLines, Refusals) {
    const auto& page = calc::piNetworkPage();
    const auto linesFor = [&](const NetworkInputs& inputs, double watts) {
        return networkCheckLines(inputs, checkNetwork(inputs, watts), watts, page.resultLines,
                                 kComma);
    };
    EXPECT_EQ(linesFor({Topology::PiNetwork, 0.0, 3000.0, 50.0, 10.0, {4.35, 33.578, 260.1}}, 100),
              Lines{"Проверка невозможна: f, R1 и R2 должны быть положительными"});
    // The two halves are refused separately: the negative shown value stops the analysis, while Q
    // = 1 is below √(3000/50 − 1) = √59 ≈ 7.681 and stops the matching.
    EXPECT_EQ(linesFor({Topology::PiNetwork, 14.0, 3000.0, 50.0, 1.0, {4.35, -33.578, 260.1}}, 100),
              (Lines{"Проверка: схема из показанных значений с нагрузкой R2",
                     "Схема из показанных значений не анализируется: значение не положительное",
                     "Согласование при Q = 1,000 невозможно: нужна Q не меньше 7,681"}));
    // Index 2 relies on the 1e300 values being refused in a single line after the heading, as in
    // the case above.
    EXPECT_EQ(
        linesFor({Topology::InputFilter, 7.0, 12.5, 50.0, 1.0, {1e300, 1e300, 1e300}}, 100)[2],
        "Согласование этой схемой возможно только при R1 > R2");
    const Lines noPower =
        linesFor({Topology::PiNetwork, 14.0, 3000.0, 50.0, 10.0, {4.35, 33.578, 260.1}}, -1.0);
    // With no usable power one line at index 9 takes the place of the power heading and the three
    // component lines, so the loaded Q moves up to index 10.
    EXPECT_EQ(noPower[9], "Напряжения и токи не рассчитаны: мощность должна быть положительной");
    EXPECT_EQ(noPower[10], "Нагруженная добротность = 17,67");
}

// The deviation is (9.8622 − 10) / 10 = −1.378 %. Inductance grows with the square of the turns,
// so the turns needed are 31.2·√(10 / 9.8622) ≈ 31.42.
TEST(CheckLines, Coil) {
    const Lines expected{"Проверка по формуле Нагаоки (токовый слой)",
                         "Индуктивность при показанном числе витков = 9,862 мкГн",
                         "Отклонение от заданной = -1,378 %",
                         "Число витков для заданной индуктивности = 31,42"};
    const auto check = checkCoil({10.0, 20.0, 30.0, 31.2});
    EXPECT_EQ(coilCheckLines(check, kComma), expected);
    EXPECT_EQ(coilCheckLines(check, kFullStop), withFullStop(expected));
    EXPECT_EQ(coilCheckLines(std::nullopt, kComma),
              Lines{"Проверка невозможна: L, D, длина и число витков должны быть положительными"});
}

}  // namespace
}  // namespace zemlix::check
