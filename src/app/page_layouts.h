// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The designed layout of the four notebook pages of the main window.
#pragma once

#include <array>

#include "designed_layout.h"

namespace zemlix::app {

// The pages in notebook order: "Фильтр_1", "Фильтр_Т", "Фильтр_П", "Катушка".
const std::array<PageLayout, 4>& pageLayouts();

}  // namespace zemlix::app
