// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_lines.h"

#include <algorithm>

#include "significant_text.h"

namespace zemlix::check {

namespace {

// Puts a check into Russian sentences, one string per line of output. For a network the analysis
// of the shown values comes first and the matched design second, and each part gives its own
// reason when it has no numbers. A check that is absent altogether gives a single line naming the
// inputs that must be positive. Computed numbers go through significantText and range limits and
// the power through shortestText, all with the caller's decimal separator.
constexpr std::string_view kOutOfRange = "величины вне диапазона чисел";

// The pages write capacitors with the Cyrillic С.
std::string russianName(std::string_view name) {
    // The Latin C is one byte, so substr(1) leaves just the digits: C1 gets the Cyrillic letter,
    // while L1 passes unchanged.
    return name.starts_with('C') ? "С" + std::string(name.substr(1)) : std::string(name);
}

// An absent edge means that the gain did not fall to the -3 dB level within the searched range, so
// the text gives the limit of the search with a word for "below" or "above" instead of a
// frequency.
std::string bandEdgeText(const std::optional<double>& edgeMhz, std::string_view beyond,
                         double limitMhz, const calc::DecimalSeparator& separator) {
    return edgeMhz ? significantText(*edgeMhz, separator)
                   : std::string(beyond) + shortestText(limitMhz, separator);
}

void addPrintedLines(std::vector<std::string>& lines, const NetworkInputs& inputs,
                     const PrintedAnalysis& a, double powerWatts,
                     const calc::DecimalSeparator& separator) {
    const auto text = [&](double x) { return significantText(x, separator); };
    const double f = inputs.frequencyMhz;
    lines.push_back("Входное сопротивление Zвх = " + impedanceText(a.inputImpedance, separator) +
                    " Ом");
    lines.push_back("КСВ относительно R1 = " + text(a.swr));
    lines.push_back("Коэффициент отражения |Г| = " + text(a.reflection));
    lines.push_back("Обратные потери = " + text(a.returnLossDb) + " дБ");
    lines.push_back("Потери рассогласования = " + text(a.mismatchLossDb) + " дБ");
    lines.push_back("Передача на частоте f = " + text(a.transferDb) + " дБ");
    // The limits f/10 and 10·f repeat the search range of bandEdge and must change with it. At f =
    // 7 MHz, a band with neither edge found reads as below 0.7 and above 70 MHz.
    lines.push_back(
        "Полоса по уровню -3 дБ: " + bandEdgeText(a.bandLowMhz, "ниже ", f / 10.0, separator) +
        " … " + bandEdgeText(a.bandHighMhz, "выше ", 10.0 * f, separator) + " МГц");
    lines.push_back("Вторая гармоника = " + text(a.secondHarmonicDb) +
                    " дБ, третья = " + text(a.thirdHarmonicDb) + " дБ");
    // An empty element list is read as a power that was not positive; the lines above do not need
    // the power and are printed either way.
    if (a.elements.empty()) {
        lines.push_back("Напряжения и токи не рассчитаны: мощность должна быть положительной");
    } else {
        lines.push_back("При " + shortestText(powerWatts, separator) + " Вт в нагрузке:");
        for (const ElementStress& e : a.elements) {
            lines.push_back(russianName(e.name) + ": " + text(e.peakVoltage) + " В (амплитуда), " +
                            text(e.rmsCurrent) + " А (действующее)");
        }
    }
    // Without a loaded Q the line is left out, unlike the JSON, which writes null.
    if (a.loadedQ) {
        lines.push_back("Нагруженная добротность = " + text(*a.loadedQ));
    }
}

// The obstacles are tested in a fixed order and the first one found ends the function, so at most
// one reason is shown and no values follow it.
void addMatchedLines(std::vector<std::string>& lines, const NetworkInputs& inputs,
                     const MatchedDesign& m, std::span<const calc::ResultLine> pageResultLines,
                     const calc::DecimalSeparator& separator) {
    if (m.inputFilterNeedsR1AboveR2) {
        lines.emplace_back("Согласование этой схемой возможно только при R1 > R2");
        return;
    }
    // A minQ that is present means the entered Q was too low: with Q = 2 and minQ = 3 the line
    // says that matching at 2 is impossible and at least 3 is needed.
    if (m.minQ) {
        lines.push_back("Согласование при Q = " + significantText(inputs.q, separator) +
                        " невозможно: нужна Q не меньше " + significantText(*m.minQ, separator));
        return;
    }
    if (m.outOfRange) {
        lines.push_back("Согласованный расчет не выполняется: " + std::string(kOutOfRange));
        return;
    }
    lines.emplace_back("Согласованный расчет (2π, без округления):");
    // Values and page lines are paired by index, and the shorter list sets the count, so a
    // mismatch in length cannot read past either end.
    const std::size_t count = std::min(m.values.size(), pageResultLines.size());
    for (std::size_t i = 0; i < count; ++i) {
        const calc::ResultLine& line = pageResultLines[i];
        // Reusing the page's own prefix and suffix gives the matched value the same wording and
        // unit as the printed one, so the two can be compared line by line. The number itself is
        // formatted by significantText.
        lines.push_back(std::string(line.prefix) + significantText(m.values[i], separator) +
                        std::string(line.suffix));
    }
    if (m.swr) {
        lines.push_back("КСВ согласованной схемы = " + significantText(*m.swr, separator));
    }
}

}  // namespace

// An absent check and an absent printed analysis are different cases: the first ends with one
// line, the second only replaces the analysis with a reason and still goes on to the matched
// design.
std::vector<std::string> networkCheckLines(const NetworkInputs& inputs,
                                           const std::optional<NetworkCheck>& check,
                                           double powerWatts,
                                           std::span<const calc::ResultLine> pageResultLines,
                                           const calc::DecimalSeparator& separator) {
    if (!check) {
        return {"Проверка невозможна: f, R1 и R2 должны быть положительными"};
    }
    std::vector<std::string> lines{"Проверка: схема из показанных значений с нагрузкой R2"};
    if (check->printed) {
        addPrintedLines(lines, inputs, *check->printed, powerWatts, separator);
    } else {
        // whyNotPrinted is read only when there is no printed analysis. Any reason other than
        // ValueNotPositive gets the out-of-range wording, so a new enumerator would need its own
        // branch here.
        lines.push_back("Схема из показанных значений не анализируется: " +
                        std::string(check->whyNotPrinted == Unanalysable::ValueNotPositive
                                        ? "значение не положительное"
                                        : kOutOfRange));
    }
    addMatchedLines(lines, inputs, check->matched, pageResultLines, separator);
    return lines;
}

// Gives either one line with the reason or four lines: a heading, the inductance at the shown
// number of turns, its deviation from the given one, and the turns that the given inductance
// needs.
std::vector<std::string> coilCheckLines(const std::optional<CoilCheck>& check,
                                        const calc::DecimalSeparator& separator) {
    if (!check) {
        return {"Проверка невозможна: L, D, длина и число витков должны быть положительными"};
    }
    return {
        "Проверка по формуле Нагаоки (токовый слой)",
        "Индуктивность при показанном числе витков = " +
            significantText(check->nagaokaMicrohenries, separator) + " мкГн",
        "Отклонение от заданной = " + significantText(check->deviationPercent, separator) + " %",
        "Число витков для заданной индуктивности = " +
            significantText(check->nagaokaTurns, separator)};
}

}  // namespace zemlix::check
