// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The designed layout of the main window: its frame, its notebook and the
// notebook's four pages.
#pragma once

#include <array>

#include "designed_layout.h"

namespace zemlix::layout {

// The notebook that fills most of the main window, placed in its client
// area, with the font its pages' controls inherit.
struct NotebookLayout {
    std::string_view name;
    int left;
    int top;
    int width;
    int height;
    int fontPixelHeight;
};

// The window's outer top-left corner as designed; its client area is what
// a classic 4-pixel sizing frame and 19-pixel caption leave of the designed
// outer size of 723 x 441.
inline constexpr int kMainWindowLeft = 73;
inline constexpr int kMainWindowTop = 101;
inline constexpr FrameLayout kMainWindowFrame{"Form1", "Form1", 715, 414, 11};
inline constexpr NotebookLayout kNotebookLayout{"TabbedNotebook1", 24, 8, 689, 385, 16};

// The pages in notebook order: "Фильтр_1", "Фильтр_Т", "Фильтр_П", "Катушка".
const std::array<PageLayout, 4>& pageLayouts();

}  // namespace zemlix::layout
