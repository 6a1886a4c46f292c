// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "refused_allocations.h"

#include <cstdlib>
#include <limits>
#include <new>

namespace {

constexpr std::size_t kNoneRefused = std::numeric_limits<std::size_t>::max();

// Read by every allocation of the program; the tests run on one thread.
std::size_t smallestRefused = kNoneRefused;

}  // namespace

namespace zemlix::web::testing {

RefusedAllocations::RefusedAllocations(std::size_t smallest) { smallestRefused = smallest; }

RefusedAllocations::~RefusedAllocations() { smallestRefused = kNoneRefused; }

}  // namespace zemlix::web::testing

void* operator new(std::size_t size) {
    if (size >= smallestRefused) {
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
