// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "calculator_page.h"
#include "exceptions.h"
#include "page_registry.h"
#include "recording_page.h"

namespace zemlix::calc {
namespace {

using testing::labelsOf;
using testing::RecordingPage;

// Runs the calculator pages against a recording view and checks the exact texts and boxes that
// come out: at start, on a trigger change, and on a calculation with missing, unconvertible or
// repeated input. A test puts inputs straight into the view's texts, which leaves its writes
// empty, so whatever turns up there comes from the page code. Comparing whole vectors fixes the
// order and number of writes as well as their content.
const DecimalSeparator kComma = DecimalSeparator::fromUtf8(",");

TEST(PageProtocol, StartBlanksEveryHeadingLineAndPromptInOrderThenPresetsTheQualityFactor) {
    RecordingPage page;
    initialisePages(page);
    // Edit11 is the quality factor input of the pi-network page and the one control here that does
    // not start blank.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Label5", ""},  {"Label6", ""},  {"Label7", ""},  {"Label8", ""},  {"Label9", ""},
        {"Label15", ""}, {"Label16", ""}, {"Label17", ""}, {"Label18", ""}, {"Label24", ""},
        {"Label25", ""}, {"Label26", ""}, {"Label27", ""}, {"Label28", ""}, {"Label34", ""},
        {"Label35", ""}, {"Label36", ""}, {"Edit11", "1"}};
    EXPECT_EQ(page.writes, expected);
}

TEST(PageProtocol, BlankingCoversEveryLabelThatAPageWrites) {
    RecordingPage page;
    initialisePages(page);
    for (const CalculatorPage* calculator : calculatorPages()) {
        for (const std::string& label : labelsOf(*calculator)) {
            // contains() asks for an entry, not for a non-empty text, so a label blanked to ""
            // counts. A page that gains a label needs it in initialisePages too.
            EXPECT_TRUE(page.texts.contains(label)) << label;
        }
    }
}

TEST(PageProtocol, TriggerChangeShowsThePromptAndNothingElse) {
    for (const CalculatorPage* calculator : calculatorPages()) {
        RecordingPage page;
        calculator->triggerChanged(page);
        const std::vector<std::pair<std::string, std::string>> expected = {
            {std::string(calculator->prompt), "Нажмите на клавишу <Выполнить расчет>"}};
        EXPECT_EQ(page.writes, expected) << calculator->caption;
    }
}

TEST(PageProtocol, TheTriggerIsTheLastRequiredInput) {
    for (const CalculatorPage* calculator : calculatorPages()) {
        // The order of the required list matters: its last entry is the edit whose change shows
        // the prompt. back() also needs the list to be non-empty.
        EXPECT_EQ(calculator->trigger, calculator->required.back()) << calculator->caption;
    }
}

// One empty required input, or all of them: one message, no label written.
TEST(PageProtocol, AnEmptyRequiredInputGivesOneMessageAndChangesNothing) {
    for (const CalculatorPage* calculator : calculatorPages()) {
        const std::size_t count = calculator->required.size();
        // The loop runs one step past the last index: with three inputs, 0, 1 and 2 leave one of
        // them blank and 3 blanks them all.
        for (std::size_t empty = 0; empty <= count; ++empty) {
            RecordingPage page;
            for (std::size_t i = 0; i < count; ++i) {
                // Without the first condition the last round would fill every input, as no i
                // equals count.
                const bool filled = empty < count && i != empty;
                page.texts[std::string(calculator->required[i])] = filled ? "1" : "";
            }
            EXPECT_EQ(calculator->calculate(page, kComma), CalculationOutcome::MissingValues);
            EXPECT_EQ(page.boxes, std::vector<std::string>{"Введите недостающие величины"})
                << calculator->caption << " empty input " << empty;
            EXPECT_TRUE(page.writes.empty()) << calculator->caption;
        }
    }
}

TEST(PageProtocol, BlanksPassTheCheckAndFailInTheConversion) {
    RecordingPage page;
    // A single space is not empty, so Edit6 gets past the check for missing values and only the
    // conversion rejects it.
    page.texts = {{"Edit5", "14"}, {"Edit6", " "}, {"Edit7", "200"}};
    try {
        tNetworkPage().calculate(page, kComma);
        // Reached only when calculate() returns instead of throwing.
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), "' ' is not a valid floating point value");
    }
    // The page itself shows no box for a failed conversion; the exception goes to the caller.
    EXPECT_TRUE(page.boxes.empty());
}

TEST(PageProtocol, ASecondClickWritesTheSameTextsAgain) {
    RecordingPage page;
    page.texts = {{"Edit5", "14"}, {"Edit6", "50"}, {"Edit7", "200"}};
    tNetworkPage().calculate(page, kComma);
    // This has to be a copy, since the next line empties the vector. The second run then starts
    // with the results of the first still on the page.
    const auto first = page.writes;
    page.writes.clear();
    tNetworkPage().calculate(page, kComma);
    EXPECT_EQ(page.writes, first);
    EXPECT_EQ(page.texts["Label15"], "");
}

}  // namespace
}  // namespace zemlix::calc
