// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_registry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "page_handlers.h"

namespace zemlix::calc {
namespace {

// Checks the lookups of the page registry: from an event handler name to a page and action, from a
// page name to the page, and from a quantity to its index among a page's inputs or results. The
// handler names run as a table of HandlerCase rows through one parameterised test, with a null
// page for names that must not be found. Pages are compared by address, so an accessor such as
// coilPage() has to return the same object on every call.
struct HandlerCase {
    std::string name;
    const CalculatorPage* page;  // nullptr: no page handler
    // Not looked at when page is null, so the value in those rows has no meaning.
    PageAction action;
};

class HandlerNames : public ::testing::TestWithParam<HandlerCase> {};

// The layouts bind these names; the handlers are found from the pages'
// trigger edits and calculate buttons, and nothing else passes for one.
TEST_P(HandlerNames, FindTheirPageAndAction) {
    const HandlerCase& c = GetParam();
    const std::optional<PageHandler> handler = findPageHandler(c.name);
    if (c.page == nullptr) {
        EXPECT_FALSE(handler.has_value());
        // The handler is empty here, so the checks below must not be reached.
        return;
    }
    // ASSERT rather than EXPECT, because the next lines dereference the optional.
    ASSERT_TRUE(handler.has_value());
    EXPECT_EQ(handler->page, c.page);
    EXPECT_EQ(handler->action, c.action);
}

// The first eight rows give two names for each page, one for the trigger edit and one for the
// calculate button. The pi-network page is triggered by Edit10, not by its last input Edit11,
// which is preset at start.
INSTANTIATE_TEST_SUITE_P(
    Layouts, HandlerNames,
    ::testing::Values(HandlerCase{"Edit3Change", &inputFilterPage(), PageAction::TriggerChange},
                      HandlerCase{"Button1Click", &inputFilterPage(), PageAction::Calculate},
                      HandlerCase{"Edit7Change", &tNetworkPage(), PageAction::TriggerChange},
                      HandlerCase{"Button4Click", &tNetworkPage(), PageAction::Calculate},
                      HandlerCase{"Edit10Change", &piNetworkPage(), PageAction::TriggerChange},
                      HandlerCase{"Button6Click", &piNetworkPage(), PageAction::Calculate},
                      HandlerCase{"Edit14Change", &coilPage(), PageAction::TriggerChange},
                      HandlerCase{"Button8Click", &coilPage(), PageAction::Calculate},
                      // edits that are no trigger, buttons that are no calculate button
                      HandlerCase{"Edit4Change", nullptr, PageAction::TriggerChange},
                      HandlerCase{"Edit1Change", nullptr, PageAction::TriggerChange},
                      HandlerCase{"Button2Click", nullptr, PageAction::Calculate},
                      HandlerCase{"Button3Click", nullptr, PageAction::Calculate},
                      // the right control with the wrong event, and bare events
                      HandlerCase{"Edit3Click", nullptr, PageAction::Calculate},
                      HandlerCase{"Button1Change", nullptr, PageAction::Calculate},
                      HandlerCase{"Edit3", nullptr, PageAction::Calculate},
                      HandlerCase{"Change", nullptr, PageAction::Calculate},
                      HandlerCase{"", nullptr, PageAction::Calculate}));

TEST(PageRegistry, ListsThePagesInNotebookOrderByName) {
    const auto pages = calculatorPages();
    // Has to stop the test on a mismatch: the loop runs over pages.size() and would read past the
    // two arrays of four if there were more pages.
    ASSERT_EQ(pages.size(), 4U);
    const char* names[] = {"input-filter", "t-network", "pi-network", "coil"};
    const char* captions[] = {"Фильтр_1", "Фильтр_Т", "Фильтр_П", "Катушка"};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i]->name, names[i]);
        EXPECT_EQ(pages[i]->caption, captions[i]);
        // The lookup must lead back to the very object in the list, not to an equal one.
        EXPECT_EQ(findCalculatorPage(names[i]), pages[i]);
    }
    // A caption is not a key: this one belongs to the pi-network page, which is found only as
    // "pi-network".
    EXPECT_EQ(findCalculatorPage("Фильтр_П"), nullptr);
    EXPECT_EQ(findCalculatorPage(""), nullptr);
}

TEST(PageRegistry, FindsInputsAndResultsByQuantity) {
    // These indexes follow the page's list of inputs, which is not the order in which a
    // calculation reads them: the input filter page starts reading at Edit1.
    EXPECT_EQ(inputIndexOf(inputFilterPage(), Quantity::Frequency), 0U);  // Edit4 comes first
    EXPECT_EQ(inputIndexOf(inputFilterPage(), Quantity::R2), 2U);
    EXPECT_EQ(inputIndexOf(piNetworkPage(), Quantity::QualityFactor), 3U);
    // A quantity the page lacks gives nullopt, which callers must keep apart from the valid index
    // 0.
    EXPECT_EQ(inputIndexOf(tNetworkPage(), Quantity::QualityFactor), std::nullopt);
    // The T-network page has one result for both coils. Asking for L1 alone does not fall back to
    // it.
    EXPECT_EQ(resultIndexOf(tNetworkPage(), Quantity::L1AndL2), 0U);
    EXPECT_EQ(resultIndexOf(tNetworkPage(), Quantity::L1), std::nullopt);
    EXPECT_EQ(resultIndexOf(piNetworkPage(), Quantity::C2), 2U);
    EXPECT_EQ(resultIndexOf(coilPage(), Quantity::Turns), 0U);
}

}  // namespace
}  // namespace zemlix::calc
