// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <vector>

// Tower blocks with rows of windows, the motif of the program icon and of the
// About box picture. A tower becomes a list of coloured rectangles so that
// the same drawing can be painted into pixels or written out as SVG.
namespace skyline {

struct Fill {
    QRect rect;
    QColor color;
};

struct TowerStyle {
    QColor outline;
    QColor face;
    QColor side;  // the narrow shaded wall on the right
    QColor lit;
    QColor unlit;
};

// Window size, the spacing between windows and the width of a tower's
// outline, in pixels.
struct WindowGrid {
    int size;
    int gap;
    int border;
};

// The rectangles of one tower whose outer edge is `body`. `seed` picks which
// windows are lit, so each tower gets its own pattern and redraws alike.
std::vector<Fill> tower(const QRect& body, const TowerStyle& style, WindowGrid grid, int seed);

// Paints the rectangles in order with hard edges.
void paint(QImage& image, const std::vector<Fill>& fills);

}  // namespace skyline
