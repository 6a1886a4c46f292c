// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixel_font.h"

#include <array>

namespace pixel_font {
namespace {

// Draws short labels from glyphs stored as rows of text, where '#' marks ink. drawText steps
// through the string, asks glyphPixel about each cell, and inks a square of scale by scale image
// pixels for each marked one, dropping what falls outside the image. Labels stay on one line.
struct Glyph {
    char ch;
    std::array<const char*, kGlyphHeight> rows;
};

// Only the characters the circuit pictures use.
constexpr std::array kGlyphs{
    Glyph{'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    Glyph{'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    Glyph{'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    Glyph{'1', {"..#..", ".##..", "#.#..", "..#..", "..#..", "..#..", "#####"}},
    Glyph{'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
};

// Returns null for a character without a glyph, which glyphPixel turns into blank cells.
const Glyph* findGlyph(char c) {
    for (const Glyph& g : kGlyphs) {
        if (g.ch == c) return &g;
    }
    return nullptr;
}

bool glyphPixel(char c, int col, int row) {
    const Glyph* g = findGlyph(c);
    // The range test comes before the row lookup, so a cell outside the glyph reads as blank.
    if (g == nullptr || col < 0 || col >= kGlyphWidth || row < 0 || row >= kGlyphHeight) {
        return false;
    }
    return g->rows[static_cast<std::size_t>(row)][col] == '#';
}

}  // namespace

void drawText(QImage& image, int x, int y, std::string_view text, QColor color, int scale) {
    const QRgb rgb = color.rgba();
    // Takes designed coordinates: at scale 2, px 3 covers image columns 6 and 7.
    const auto ink = [&](int px, int py) {
        for (int dy = 0; dy < scale; ++dy) {
            for (int dx = 0; dx < scale; ++dx) {
                if (image.valid(px * scale + dx, py * scale + dy)) {
                    image.setPixel(px * scale + dx, py * scale + dy, rgb);
                }
            }
        }
    };
    int left = x;
    for (char c : text) {
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int col = 0; col < kGlyphWidth; ++col) {
                if (glyphPixel(c, col, row)) ink(left + col, y + row);
            }
        }
        // Moves on for blank characters too, so they keep their space. With a width of 5 and a gap
        // of 2, the second character starts at x + 7.
        left += kGlyphWidth + kGlyphGap;
    }
}

}  // namespace pixel_font
