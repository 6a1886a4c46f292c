// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"

// The drawing symbols the three network pictures share. Coordinates are
// pixels from the picture's top-left corner.
namespace parts {

// Half the width of a terminal circle: wires stop at its rim.
inline constexpr int kTerminalRadius = 2;

// An open circle about 4 pixels across: a connection to the outside.
void terminal(Canvas& c, int x, int y);
// A filled dot about 5 pixels across where wires join.
void junction(Canvas& c, int x, int y);

// A coil of `turns` overlapping loops between x0 and x1 on a wire at height
// `wireY`; the loops rise to `top` and their crossings dip to `bottom`.
void coil(Canvas& c, int x0, int x1, int wireY, int top, int bottom, int turns);

// A capacitor in a horizontal wire: upright plates at x0 and x1 (x0 < x1),
// each running from y0 to y1.
void seriesCapacitor(Canvas& c, int x0, int x1, int y0, int y1);
// A capacitor in a vertical wire: flat plates at y0 and y1 (y0 < y1), each
// running from x0 to x1.
void shuntCapacitor(Canvas& c, int y0, int y1, int x0, int x1);

// A filled arrowhead with its tip at `tip`, pointing away from `from`.
void arrowHead(Canvas& c, QPointF tip, QPointF from, double length, double halfWidth);

// Ground: a stub from (x, fromY) down to a bar at barY from barX0 to barX1.
void ground(Canvas& c, int x, int fromY, int barY, int barX0, int barX1);

// A terminating resistance drawn dashed, as it lies outside the network: an
// upright rectangle (x0, y0)–(x1, y1) whose leads at leadX run up to
// upperY and down to lowerY, then sideways to the terminals centred at
// upperTerminalX and lowerTerminalX.
struct Termination {
    int x0, y0, x1, y1;
    int leadX;
    int upperY, upperTerminalX;
    int lowerY, lowerTerminalX;
};
void termination(Canvas& c, const Termination& t);

}  // namespace parts
