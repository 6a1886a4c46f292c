// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_page.h"

#include <string>

#include "number_text.h"
#include "runtime_math.h"

namespace zemlix::calc {

namespace {

// Every label that the construction blanks, in the order it blanks them.
constexpr std::array<std::string_view, 17> kBlankedAtStart = {
    "Label5",  "Label6",  "Label7",  "Label8",  "Label9",  "Label15",
    "Label16", "Label17", "Label18", "Label24", "Label25", "Label26",
    "Label27", "Label28", "Label34", "Label35", "Label36"};

constexpr std::string_view kQualityFactorPresetEdit = "Edit11";
constexpr std::string_view kQualityFactorPreset = "1";

// The digits argument that every result line passes; the general format
// ignores it.
constexpr int kUnusedDigits = 2;

}  // namespace

// The list holds the inputs plus two plus the result lines: three inputs and five lines give ten
// names. The views are copied from the page's own, so they do not own their characters.
std::vector<std::string_view> CalculatorPage::controls() const {
    std::vector<std::string_view> controls;
    for (const PageInput& input : inputs) {
        controls.push_back(input.control);
    }
    controls.push_back(prompt);
    controls.push_back(heading);
    for (const ResultLine& line : resultLines) {
        controls.push_back(line.label);
    }
    return controls;
}

void CalculatorPage::triggerChanged(PageView& view) const { view.setText(prompt, kPromptText); }

CalculationOutcome CalculatorPage::calculate(PageView& view,
                                             const DecimalSeparator& separator) const {
    // The first empty input ends the run with a single message, before any label is touched. Only
    // emptiness is tested here: a blank space or a word passes and meets StrToFloat when the steps
    // convert it.
    for (const std::string_view input : required) {
        if (view.text(input).empty()) {
            view.showMessage(kMissingValuesMessage);
            return CalculationOutcome::MissingValues;
        }
    }
    // The run-time library reports its math errors on the page that runs.
    const ScopedMathErrorDisplay mathErrors(
        [&view](std::string_view report) { view.showMathError(report); });
    // mathErrors above is a named local so that it lasts while the steps run and ends on a return
    // as well as on a throw. The Calculation holds references only and must not outlive this call.
    Calculation calculation(*this, view, separator);
    steps(calculation);
    return CalculationOutcome::Completed;
}

// The view from text() is used up at once, before another read can replace what it points to.
Extended Calculation::convert(std::string_view input) const {
    return StrToFloat(view_.text(input), separator_);
}

void Calculation::writeHeading() { view_.setText(page_.heading, kResultsHeadingText); }

void Calculation::clearPrompt() { view_.setText(page_.prompt, ""); }

// An index past the page's result lines throws std::out_of_range before anything is written. The
// view gets the joined text for the label and the number by itself: prefix "A = ", number "12.5"
// and suffix " B" give "A = 12.5 B" and "12.5". The reserve adds up the three lengths, here 4 + 4
// + 2 bytes, so the joining needs no regrowth.
void Calculation::writeResultLine(std::size_t index, Single value) {
    const ResultLine& line = page_.resultLines.at(index);
    const std::string number = FloatToStrF(Float80::fromFloat(value.value()), ffGeneral,
                                           line.precision, kUnusedDigits, separator_);
    std::string text;
    text.reserve(line.prefix.size() + number.size() + line.suffix.size());
    text += line.prefix;
    text += number;
    text += line.suffix;
    view_.setResultLine(line.label, text, number);
}

// The view must already have all these controls: the main window's setText throws on an unknown
// name, which would leave the remaining labels and the preset unset.
void initialisePages(PageView& view) {
    for (const std::string_view label : kBlankedAtStart) {
        view.setText(label, "");
    }
    view.setText(kQualityFactorPresetEdit, kQualityFactorPreset);
}

}  // namespace zemlix::calc
