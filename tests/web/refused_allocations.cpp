// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "refused_allocations.h"

#include <limits>

#include "allocation_hook.h"

namespace {

// The limit and the hook that reads it are shared by the whole program, so only one
// RefusedAllocations should live at a time.
constexpr std::size_t kNoneRefused = std::numeric_limits<std::size_t>::max();

std::size_t smallestRefused = kNoneRefused;

bool refuses(std::size_t size) { return size >= smallestRefused; }

}  // namespace

namespace zemlix::web::testing {

RefusedAllocations::RefusedAllocations(std::size_t smallest) {
    // The limit is set before the hook, so the hook does not start with an old one.
    smallestRefused = smallest;
    zemlix::testing::setAllocationHook(refuses);
}

RefusedAllocations::~RefusedAllocations() {
    // The reverse order: no more refusals, then the limit is reset.
    zemlix::testing::setAllocationHook(nullptr);
    smallestRefused = kNoneRefused;
}

}  // namespace zemlix::web::testing
