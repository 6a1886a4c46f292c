// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPointF>
#include <string_view>
#include <vector>

// A black-on-white line drawing, one pixel at a time. The schematics are
// tiny, so every pixel is placed on purpose: no anti-aliasing, no pens.
//
// Coordinates are those of the picture at its designed size. A canvas of
// scale 2 draws the same picture for a screen of twice the density: its
// image has twice the pixels each way, strokes are two pixels wide, and
// slants, curves and filled shapes are worked out on the finer grid rather
// than enlarged, so they come out smoother. At scale 1 every drawing
// operation places exactly the pixels it always has.
class Canvas {
public:
    Canvas(int width, int height, int scale = 1);

    const QImage& image() const { return image_; }

    void plot(int x, int y);
    // A straight line including both end points.
    void line(int x0, int y0, int x1, int y1);
    // Straight lines through the points in turn, each end rounded to the
    // nearest pixel: a curve traced in fine steps.
    void polyline(const std::vector<QPointF>& points);
    // A horizontal or vertical line of 2-pixel dashes; both ends are inked so
    // that dashed pieces meet at corners.
    void dashedLine(int x0, int y0, int x1, int y1);
    void dashedRect(int x0, int y0, int x1, int y1);
    // A circle outline of radius r around (cx, cy).
    void circle(int cx, int cy, int r);
    // Inks every pixel whose centre lies within `radius` of (cx, cy).
    void disc(int cx, int cy, double radius);
    // Inks every pixel whose centre lies inside the triangle.
    void fillTriangle(QPointF a, QPointF b, QPointF c);
    // Text in the 5 × 7 pixel font with its top-left corner at (x, y).
    void text(int x, int y, std::string_view s);

private:
    // One stroke width of ink whose top-left pixel is (px, py) of the image.
    void stamp(int px, int py);
    // A line between two pixels of the image, drawn with stamps.
    void imageLine(int px0, int py0, int px1, int py1);
    // The designed coordinates of the centre of the image's pixel (px, py).
    QPointF centreOf(int px, int py) const;

    int scale_;
    QImage image_;
};
