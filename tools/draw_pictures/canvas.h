// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPointF>
#include <string_view>

// A black-on-white line drawing, one pixel at a time. The schematics are
// tiny, so every pixel is placed on purpose: no anti-aliasing, no pens.
class Canvas {
public:
    Canvas(int width, int height);

    const QImage& image() const { return image_; }

    void plot(int x, int y);
    // A straight line including both end points.
    void line(int x0, int y0, int x1, int y1);
    // A horizontal or vertical line of 2-pixel dashes; both ends are inked so
    // that dashed pieces meet at corners.
    void dashedLine(int x0, int y0, int x1, int y1);
    void dashedRect(int x0, int y0, int x1, int y1);
    // A circle outline of radius r around (cx, cy).
    void circle(int cx, int cy, int r);
    // Inks every pixel whose centre lies inside the triangle.
    void fillTriangle(QPointF a, QPointF b, QPointF c);
    // Text in the 5 × 7 pixel font with its top-left corner at (x, y).
    void text(int x, int y, std::string_view s);

private:
    QImage image_;
};
