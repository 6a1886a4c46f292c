// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schematics.h"

#include "canvas.h"
#include "schematic_parts.h"

namespace schematics {
namespace {

// Wires end at a terminal circle's rim, not at its centre.
constexpr int kRim = parts::kTerminalRadius;

// The NPN transistor of page 1, its base coming in from the left at baseY.
void transistor(Canvas& c, int baseY, int lowerRailY) {
    constexpr int kCentreX = 114;
    constexpr int kRadius = 14;
    c.circle(kCentreX, baseY, kRadius);
    for (int x = 110; x <= 112; ++x) c.line(x, 16, x, 36);
    // Collector: out through the top of the circle, left open.
    c.line(113, 19, 119, 9);
    // Emitter: out through the bottom, then straight down to the lower rail.
    c.line(113, 33, 119, 43);
    c.line(119, 43, 119, lowerRailY);
    parts::arrowHead(c, QPointF(117.6, 40.4), QPointF(113, 33), 5.0, 2.6);
}

// R2, the transistor's input resistance: a two-headed arrow between the
// base wire and the lower rail, broken by its name.
void inputResistance(Canvas& c) {
    constexpr int kX = 94;
    c.line(kX, 31, kX, 42);
    c.line(kX, 53, kX, 65);
    parts::arrowHead(c, QPointF(kX, 31), QPointF(kX, 40), 4.0, 2.0);
    parts::arrowHead(c, QPointF(kX, 65), QPointF(kX, 55), 4.0, 2.0);
    c.text(88, 44, "R2");
}

}  // namespace

QImage inputFilter(int scale) {
    Canvas c(135, 84, scale);
    constexpr int kUpper = 27;
    constexpr int kLower = 67;
    constexpr int kCoilWire = 26;

    parts::termination(c, {5, 36, 13, 60, 9, kUpper, 14, kLower, 14});
    c.text(18, 52, "R1");

    // C1 in series on the upper rail, up to the junction.
    c.line(14 + kRim, kUpper, 23, kUpper);
    parts::seriesCapacitor(c, 23, 29, 19, 34);
    c.line(29, kUpper, 45, kUpper);
    c.text(21, 6, "C1");

    // C2 across the line from the junction.
    c.line(45, kUpper, 45, 41);
    parts::shuntCapacitor(c, 41, 47, 37, 52);
    c.line(45, 47, 45, kLower);
    c.text(54, 52, "C2");

    // L1 in series, then on to the transistor's base.
    c.line(45, kCoilWire, 52, kCoilWire);
    parts::coil(c, 52, 89, kCoilWire, 20, 29, 6);
    c.text(64, 7, "L1");
    c.line(89, kCoilWire, 109, kCoilWire);

    transistor(c, kCoilWire, kLower);
    inputResistance(c);

    c.line(14 + kRim, kLower, 119, kLower);
    parts::ground(c, 45, kLower, 73, 36, 53);
    parts::junction(c, 45, kUpper);
    parts::junction(c, 45, kLower);
    return c.image();
}

QImage tNetwork(int scale) {
    Canvas c(123, 93, scale);
    constexpr int kUpper = 26;
    constexpr int kLower = 70;

    parts::termination(c, {7, 35, 15, 59, 11, kUpper, 19, kLower, 19});
    c.text(19, 39, "R1");
    parts::termination(c, {107, 32, 115, 56, 111, kUpper, 105, kLower, 104});
    c.text(91, 37, "R2");

    c.line(19 + kRim, kUpper, 26, kUpper);
    parts::coil(c, 26, 52, kUpper, 20, 29, 4);
    c.text(33, 8, "L1");
    c.line(52, kUpper, 72, kUpper);
    parts::coil(c, 72, 98, kUpper, 20, 29, 4);
    c.text(82, 8, "L2");
    c.line(98, kUpper, 105 - kRim, kUpper);

    c.line(62, kUpper, 62, 38);
    parts::shuntCapacitor(c, 38, 44, 54, 69);
    c.line(62, 44, 62, kLower);
    c.text(71, 49, "C1");

    c.line(19 + kRim, kLower, 104 - kRim, kLower);
    parts::ground(c, 62, kLower, 84, 53, 70);
    parts::junction(c, 62, kUpper);
    parts::junction(c, 62, kLower);
    return c.image();
}

QImage piNetwork(int scale) {
    Canvas c(142, 95, scale);
    constexpr int kUpper = 24;
    constexpr int kLower = 74;

    parts::termination(c, {6, 37, 14, 61, 10, kUpper, 18, kLower, 18});
    c.text(17, 31, "R1");
    parts::termination(c, {127, 36, 135, 60, 131, kUpper, 117, kLower, 117});
    c.text(112, 31, "R2");

    c.line(18 + kRim, kUpper, 47, kUpper);
    parts::coil(c, 47, 85, kUpper, 18, 27, 6);
    c.text(62, 7, "L1");
    c.line(85, kUpper, 117 - kRim, kUpper);

    c.line(39, kUpper, 39, 41);
    parts::shuntCapacitor(c, 41, 47, 31, 46);
    c.line(39, 47, 39, kLower);
    c.text(50, 55, "C1");

    c.line(93, kUpper, 93, 43);
    parts::shuntCapacitor(c, 43, 49, 85, 100);
    c.line(93, 49, 93, kLower);
    c.text(100, 55, "C2");

    c.line(18 + kRim, kLower, 117 - kRim, kLower);
    parts::ground(c, 61, kLower, 87, 52, 69);
    for (int x : {39, 93}) {
        parts::junction(c, x, kUpper);
        parts::junction(c, x, kLower);
    }
    parts::junction(c, 61, kLower);
    return c.image();
}

}  // namespace schematics
