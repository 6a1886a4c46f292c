// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bits of one value as a value of another type of the same size, as
// std::bit_cast gives them. Not every standard library that builds the
// calculators has std::bit_cast (the one for WebAssembly lacks it), while
// every compiler that builds them has the built-in behind it.
#pragma once

#include <type_traits>

namespace zemlix::calc {

template <typename To, typename From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To bitCast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

}  // namespace zemlix::calc
