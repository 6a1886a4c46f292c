// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "pixel_font.h"

Canvas::Canvas(int width, int height) : image_(width, height, QImage::Format_RGB888) {
    image_.fill(Qt::white);
}

void Canvas::plot(int x, int y) {
    if (image_.valid(x, y)) image_.setPixel(x, y, qRgb(0, 0, 0));
}

void Canvas::line(int x0, int y0, int x1, int y1) {
    // Bresenham: one pixel per step along the longer axis, so slanted wires
    // stay one pixel wide and have no gaps.
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x0, y0);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::dashedLine(int x0, int y0, int x1, int y1) {
    constexpr int kDash = 2;
    constexpr int kPeriod = 4;
    const int length = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    const int sx = (x1 > x0) - (x1 < x0);
    const int sy = (y1 > y0) - (y1 < y0);
    for (int i = 0; i <= length; ++i) {
        if (i % kPeriod < kDash || i == length) plot(x0 + i * sx, y0 + i * sy);
    }
}

void Canvas::dashedRect(int x0, int y0, int x1, int y1) {
    dashedLine(x0, y0, x1, y0);
    dashedLine(x1, y0, x1, y1);
    dashedLine(x0, y1, x1, y1);
    dashedLine(x0, y0, x0, y1);
}

void Canvas::circle(int cx, int cy, int r) {
    // Midpoint circle, mirrored into all eight octants.
    int x = r;
    int y = 0;
    int err = 1 - r;
    while (x >= y) {
        for (auto [px, py] :
             {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}}) {
            plot(cx + px, cy + py);
        }
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

void Canvas::fillTriangle(QPointF a, QPointF b, QPointF c) {
    const auto side = [](QPointF p, QPointF q, QPointF r) {
        return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
    };
    const int xmin = static_cast<int>(std::floor(std::min({a.x(), b.x(), c.x()})));
    const int xmax = static_cast<int>(std::ceil(std::max({a.x(), b.x(), c.x()})));
    const int ymin = static_cast<int>(std::floor(std::min({a.y(), b.y(), c.y()})));
    const int ymax = static_cast<int>(std::ceil(std::max({a.y(), b.y(), c.y()})));
    for (int y = ymin; y <= ymax; ++y) {
        for (int x = xmin; x <= xmax; ++x) {
            const QPointF p(x, y);
            const double s1 = side(a, b, p);
            const double s2 = side(b, c, p);
            const double s3 = side(c, a, p);
            const bool allNonNegative = s1 >= 0 && s2 >= 0 && s3 >= 0;
            const bool allNonPositive = s1 <= 0 && s2 <= 0 && s3 <= 0;
            if (allNonNegative || allNonPositive) plot(x, y);
        }
    }
}

void Canvas::text(int x, int y, std::string_view s) {
    pixel_font::drawText(image_, x, y, s, Qt::black);
}
