// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A page is known by what it is, not by where it lives: the check window's
// module keeps its own copy of the page descriptions and is handed the
// program's.
#include "page_topology.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using zemlix::calc::CalculatorPage;
using zemlix::check::Topology;
using zemlix::check::topologyOf;

struct PageCase {
    const CalculatorPage& (*page)();
    std::optional<Topology> topology;
};

class PageTopology : public testing::TestWithParam<PageCase> {};

TEST_P(PageTopology, IsTheSameForACopyOfThePage) {
    const CalculatorPage& page = GetParam().page();
    const CalculatorPage copy = page;
    ASSERT_NE(&copy, &page);
    EXPECT_EQ(topologyOf(page), GetParam().topology);
    EXPECT_EQ(topologyOf(copy), GetParam().topology);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, PageTopology,
                         testing::Values(PageCase{zemlix::calc::inputFilterPage,
                                                  Topology::InputFilter},
                                         PageCase{zemlix::calc::tNetworkPage, Topology::TNetwork},
                                         PageCase{zemlix::calc::piNetworkPage, Topology::PiNetwork},
                                         PageCase{zemlix::calc::coilPage, std::nullopt}));

}  // namespace
