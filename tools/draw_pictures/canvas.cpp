// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "pixel_font.h"

// Draws black shapes on a white image by setting its pixels directly. Callers give designed
// coordinates, and each operation multiplies them by scale_ itself. Outlines follow a path worked
// out on the image's own pixels and lay a square of scale_ by scale_ pixels at each step. Filled
// shapes instead run over the image pixels around the shape, map each centre back through
// centreOf, and test it in designed coordinates. Ink that falls outside the image is dropped, so
// shapes may overlap its edges.
Canvas::Canvas(int width, int height, int scale)
    : scale_(scale), image_(width * scale, height * scale, QImage::Format_RGB888) {
    image_.fill(Qt::white);
}

void Canvas::stamp(int px, int py) {
    for (int dy = 0; dy < scale_; ++dy) {
        for (int dx = 0; dx < scale_; ++dx) {
            // Tested for each pixel, so a square that straddles the edge keeps the part inside the
            // image.
            if (image_.valid(px + dx, py + dy)) image_.setPixel(px + dx, py + dy, qRgb(0, 0, 0));
        }
    }
}

QPointF Canvas::centreOf(int px, int py) const {
    // A designed pixel x covers image pixels x·s to x·s + s − 1, whose
    // middle is at x·s + (s − 1) / 2.
    const double shift = (scale_ - 1) / 2.0;
    // At scale 2 the shift is 0.5, so image pixels 0 and 1 map to -0.25 and 0.25, evenly around
    // designed pixel 0.
    return {(px - shift) / scale_, (py - shift) / scale_};
}

void Canvas::plot(int x, int y) { stamp(x * scale_, y * scale_); }

void Canvas::line(int x0, int y0, int x1, int y1) {
    imageLine(x0 * scale_, y0 * scale_, x1 * scale_, y1 * scale_);
}

void Canvas::imageLine(int px0, int py0, int px1, int py1) {
    // Bresenham: one stamp per step along the longer axis, so slanted wires
    // keep their width and have no gaps.
    const int dx = std::abs(px1 - px0);
    // Kept negative so that err can hold the balance of both axes in one sum.
    const int dy = -std::abs(py1 - py0);
    const int sx = px0 < px1 ? 1 : -1;
    const int sy = py0 < py1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        stamp(px0, py0);
        // Tested after the stamp, so both ends are inked and a line of no length still gives one
        // stamp.
        if (px0 == px1 && py0 == py1) break;
        // Taken before err changes, so both tests below judge the same position and one step can
        // move diagonally. From (0, 0) to (3, 1), err starts at 2 and the stamps fall on (0, 0),
        // (1, 0), (2, 1) and (3, 1).
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            px0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            py0 += sy;
        }
    }
}

void Canvas::polyline(const std::vector<QPointF>& points) {
    // Rounding comes after scaling to keep the finer positions: 2.3 at scale 2 becomes image pixel
    // 5, not 4.
    const auto toImage = [this](double v) { return static_cast<int>(std::lround(v * scale_)); };
    // Fewer than two points draw nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        imageLine(toImage(points[i - 1].x()), toImage(points[i - 1].y()), toImage(points[i].x()),
                  toImage(points[i].y()));
    }
}

void Canvas::dashedLine(int x0, int y0, int x1, int y1) {
    constexpr int kDash = 2;
    constexpr int kPeriod = 4;
    const int length = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    const int sx = (x1 > x0) - (x1 < x0);
    const int sy = (y1 > y0) - (y1 < y0);
    for (int i = 0; i <= length; ++i) {
        // With length 6 the dashes cover steps 0, 1, 4 and 5, and the second test adds step 6,
        // which would otherwise fall in a gap.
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
    // Midpoint circle on the image's pixels, mirrored into all eight octants.
    const int pcx = cx * scale_;
    const int pcy = cy * scale_;
    int x = r * scale_;
    int y = 0;
    // The sign of err tells whether the next step up stays on the outline or must also move
    // inwards. For a radius of 2 at scale 1 this gives (2, 0) and (2, 1), which mirror into a
    // 5-pixel square ring without corners.
    int err = 1 - x;
    while (x >= y) {
        for (auto [px, py] :
             {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}}) {
            stamp(pcx + px, pcy + py);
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

void Canvas::disc(int cx, int cy, double radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    for (int py = (cy - reach) * scale_; py < (cy + reach + 1) * scale_; ++py) {
        for (int px = (cx - reach) * scale_; px < (cx + reach + 1) * scale_; ++px) {
            const QPointF offset = centreOf(px, py) - QPointF(cx, cy);
            if (QPointF::dotProduct(offset, offset) <= radius * radius && image_.valid(px, py)) {
                image_.setPixel(px, py, qRgb(0, 0, 0));
            }
        }
    }
}

void Canvas::fillTriangle(QPointF a, QPointF b, QPointF c) {
    // Twice the signed area of p, q, r: its sign tells on which side of the line from p to q the
    // point r lies, and zero means on the line.
    const auto side = [](QPointF p, QPointF q, QPointF r) {
        return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
    };
    const auto first = [this](double v) { return static_cast<int>(std::floor(v)) * scale_; };
    // The extra 1 takes in all image pixels of the last designed pixel, since the loops stop
    // before this bound.
    const auto last = [this](double v) { return (static_cast<int>(std::ceil(v)) + 1) * scale_; };
    const int xmin = first(std::min({a.x(), b.x(), c.x()}));
    const int xmax = last(std::max({a.x(), b.x(), c.x()}));
    const int ymin = first(std::min({a.y(), b.y(), c.y()}));
    const int ymax = last(std::max({a.y(), b.y(), c.y()}));
    for (int py = ymin; py < ymax; ++py) {
        for (int px = xmin; px < xmax; ++px) {
            const QPointF p = centreOf(px, py);
            const double s1 = side(a, b, p);
            const double s2 = side(b, c, p);
            const double s3 = side(c, a, p);
            // Both signs are accepted because the corners may come in either turning order. Zero
            // counts for both, so centres on an edge are inked.
            const bool allNonNegative = s1 >= 0 && s2 >= 0 && s3 >= 0;
            const bool allNonPositive = s1 <= 0 && s2 <= 0 && s3 <= 0;
            if ((allNonNegative || allNonPositive) && image_.valid(px, py)) {
                image_.setPixel(px, py, qRgb(0, 0, 0));
            }
        }
    }
}

void Canvas::text(int x, int y, std::string_view s) {
    // x and y go in unscaled, as drawText multiplies them by the scale itself.
    pixel_font::drawText(image_, x, y, s, Qt::black, scale_);
}
