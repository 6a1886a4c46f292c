// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "allocation_hook.h"

#include <cstdlib>
#include <new>

namespace {

// Replaces the program's global allocation functions with ones built on malloc and free, so that
// the hook set here sees each requested size first and can make the request fail.
zemlix::testing::AllocationHook currentHook = nullptr;

}  // namespace

namespace zemlix::testing {

void setAllocationHook(AllocationHook hook) { currentHook = hook; }

}  // namespace zemlix::testing

void* operator new(std::size_t size) {
    if (currentHook != nullptr && currentHook(size)) {
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would read as exhausted memory here, so a zero size asks
    // for one byte.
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
