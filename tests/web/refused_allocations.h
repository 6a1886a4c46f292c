// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes operator new throw std::bad_alloc, as when the memory is exhausted,
// for allocations of a given size and more while an object of this class
// lives. The test program that links it replaces the global operator new.
#pragma once

#include <cstddef>

namespace zemlix::web::testing {

class RefusedAllocations {
public:
    // Refuses every allocation of `smallest` bytes or more; 0 refuses all.
    explicit RefusedAllocations(std::size_t smallest);
    ~RefusedAllocations();
    RefusedAllocations(const RefusedAllocations&) = delete;
    RefusedAllocations& operator=(const RefusedAllocations&) = delete;
};

}  // namespace zemlix::web::testing
