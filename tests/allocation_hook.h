// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A look at every allocation of a test program: allocation_hook.cpp
// replaces the global operator new and delete, and hands each size to the
// hook set here, which may count it or refuse it.
#pragma once

#include <cstddef>

namespace zemlix::testing {

// True refuses the allocation with std::bad_alloc.
using AllocationHook = bool (*)(std::size_t size);

// nullptr for none. The tests run on one thread, and so does the hook.
void setAllocationHook(AllocationHook hook);

}  // namespace zemlix::testing
