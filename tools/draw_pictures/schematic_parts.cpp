// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schematic_parts.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace parts {

void terminal(Canvas& c, int x, int y) { c.circle(x, y, kTerminalRadius); }

void junction(Canvas& c, int x, int y) {
    // Within 2.5 pixels: a 5-pixel square without its corners, which reads
    // as round.
    c.disc(x, y, 2.5);
}

void coil(Canvas& c, int x0, int x1, int wireY, int top, int bottom, int turns) {
    // A prolate trochoid: a point on a wheel rolling to the right, whose
    // radius is larger than the wheel's advance, traces loops that cross
    // below the wire. It starts and ends where it meets the wire height.
    const double centreY = (top + bottom) / 2.0;
    const double radiusY = (bottom - top) / 2.0;
    const double start = std::acos((wireY - centreY) / radiusY);
    const double end = 2 * std::numbers::pi * turns - start;
    constexpr double kLoopRatio = 2.6;  // loop width against advance per radian
    const auto curveX = [&](double t) { return t - kLoopRatio * std::sin(t); };

    constexpr int kSamples = 2000;
    std::vector<QPointF> points;
    double minX = curveX(start);
    double maxX = minX;
    for (int i = 0; i <= kSamples; ++i) {
        const double t = start + (end - start) * i / kSamples;
        const double x = curveX(t);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        points.emplace_back(x, centreY + radiusY * std::cos(t));
    }
    const double scale = (x1 - x0) / (maxX - minX);
    std::vector<QPointF> trace{QPointF(x0, wireY)};
    for (const QPointF& p : points) {
        trace.emplace_back(x0 + (p.x() - minX) * scale, p.y());
    }
    c.polyline(trace);
}

void seriesCapacitor(Canvas& c, int x0, int x1, int y0, int y1) {
    c.line(x0, y0, x0, y1);
    c.line(x1, y0, x1, y1);
}

void shuntCapacitor(Canvas& c, int y0, int y1, int x0, int x1) {
    c.line(x0, y0, x1, y0);
    c.line(x0, y1, x1, y1);
}

void arrowHead(Canvas& c, QPointF tip, QPointF from, double length, double halfWidth) {
    const QPointF along = tip - from;
    const QPointF unit = along / std::hypot(along.x(), along.y());
    const QPointF base = tip - unit * length;
    const QPointF across(-unit.y() * halfWidth, unit.x() * halfWidth);
    c.fillTriangle(tip, base + across, base - across);
}

void ground(Canvas& c, int x, int fromY, int barY, int barX0, int barX1) {
    c.line(x, fromY, x, barY);
    c.line(barX0, barY, barX1, barY);
}

void termination(Canvas& c, const Termination& t) {
    c.dashedRect(t.x0, t.y0, t.x1, t.y1);
    const int upperRim =
        t.upperTerminalX + (t.upperTerminalX > t.leadX ? -kTerminalRadius : kTerminalRadius);
    const int lowerRim =
        t.lowerTerminalX + (t.lowerTerminalX > t.leadX ? -kTerminalRadius : kTerminalRadius);
    c.dashedLine(t.leadX, t.y0, t.leadX, t.upperY);
    c.dashedLine(t.leadX, t.upperY, upperRim, t.upperY);
    c.dashedLine(t.leadX, t.y1, t.leadX, t.lowerY);
    c.dashedLine(t.leadX, t.lowerY, lowerRim, t.lowerY);
    terminal(c, t.upperTerminalX, t.upperY);
    terminal(c, t.lowerTerminalX, t.lowerY);
}

}  // namespace parts
