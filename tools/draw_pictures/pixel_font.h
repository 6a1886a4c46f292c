// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <string_view>

// A 5 × 7 pixel font for the element names on the circuit pictures, so that
// they come out the same whatever fonts the machine has.
namespace pixel_font {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphGap = 2;

// Draws `text` with its top-left corner at (x, y). Characters the font lacks
// are left blank. At a `scale` above 1, positions are multiplied by it and
// each pixel of a glyph becomes a square of that side, for a picture drawn
// at that multiple of its designed size.
void drawText(QImage& image, int x, int y, std::string_view text, QColor color, int scale = 1);

}  // namespace pixel_font
