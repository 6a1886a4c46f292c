// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The protocol that every calculator page follows: a blank start, the prompt
// when the page's last required input changes, the missing-values check, the
// results heading and result lines of one shape.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "decimal_separator.h"
#include "extended.h"
#include "page_view.h"
#include "quantity.h"

namespace zemlix::calc {

inline constexpr std::string_view kPromptText = "Нажмите на клавишу <Выполнить расчет>";
inline constexpr std::string_view kResultsHeadingText = "Результаты расчета";
inline constexpr std::string_view kMissingValuesMessage = "Введите недостающие величины";

// An input edit and what it stands for.
struct PageInput {
    std::string_view control;
    Quantity quantity;
};

// A label that shows prefix + number text + suffix.
struct ResultLine {
    std::string_view label;
    Quantity quantity;
    std::string_view prefix;
    int precision;
    std::string_view suffix;
};

class Calculation;

enum class CalculationOutcome { Completed, MissingValues };

struct CalculatorPage {
    std::string_view name;                     // as zemlix-calc and links name it: "t-network"
    std::string_view caption;                  // of the page's tab
    std::vector<PageInput> inputs;             // in their order on the page
    std::array<std::string_view, 3> required;  // in the order they are checked
    std::string_view trigger;                  // its every change shows the prompt
    std::string_view button;                   // the calculate button
    std::string_view prompt;
    std::string_view heading;
    std::vector<ResultLine> resultLines;  // in the order they are written
    void (*steps)(Calculation&);          // the page's own steps after the check

    // Every control that the page's handlers read or write: its inputs in
    // their order, then the prompt, the heading and the result lines.
    std::vector<std::string_view> controls() const;

    // A change of the trigger input: shows the prompt, nothing else.
    void triggerChanged(PageView& view) const;

    // The calculate button: the missing-values check, then the page's steps.
    // A math error of the run-time library goes to the view's showMathError
    // and the steps go on. Conversion errors and floating-point traps
    // propagate to the caller, leaving the labels written so far.
    CalculationOutcome calculate(PageView& view, const DecimalSeparator& separator) const;
};

// A calculation's access to its page while its steps run.
class Calculation {
public:
    Calculation(const CalculatorPage& page, PageView& view, const DecimalSeparator& separator)
        : page_(page), view_(view), separator_(separator) {}

    // The current text of an input, read now and converted.
    Extended convert(std::string_view input) const;

    void writeHeading();
    void clearPrompt();
    // Writes result line `index` with the number text of `value`.
    void writeResultLine(std::size_t index, Single value);

private:
    const CalculatorPage& page_;
    PageView& view_;
    const DecimalSeparator& separator_;
};

// The four pages; calculatorPages() lists them in notebook order.
const CalculatorPage& inputFilterPage();
const CalculatorPage& tNetworkPage();
const CalculatorPage& piNetworkPage();
const CalculatorPage& coilPage();

// What the main window does to the pages when it is built: blanks every
// results heading, result line and prompt label in label order, then puts
// the preset "1" into the Pi page's quality factor.
void initialisePages(PageView& view);

}  // namespace zemlix::calc
