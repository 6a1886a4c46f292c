// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The designed layout of the About box.
#pragma once

#include <vector>

#include "designed_layout.h"

namespace zemlix::layout {

inline constexpr FrameLayout kAboutBoxFrame{"AboutBox", "О  программе", 298, 228, 11};

// The About box's controls in creation order; those inside Panel1 are
// placed relative to it.
const std::vector<ControlDescription>& aboutLayout();

// What the About box's picture shows, for assistive technology.
const std::vector<AccessibleDetail>& aboutAccessibleDetails();

}  // namespace zemlix::layout
