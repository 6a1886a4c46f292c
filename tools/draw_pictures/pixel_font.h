#pragma once

#include <QColor>
#include <QImage>
#include <string_view>

// A 5 × 7 pixel font for the few letters the pictures carry, so that the
// pictures come out the same whatever fonts the machine has.
namespace pixel_font {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphGap = 2;

// Width in pixels of `text` drawn at `scale`.
int textWidth(std::string_view text, int scale = 1);

// Draws `text` with its top-left corner at (x, y); every font pixel becomes a
// `scale` × `scale` square. Characters the font lacks are left blank.
void drawText(QImage& image, int x, int y, std::string_view text, QColor color, int scale = 1);

// Whether the font pixel (col, row) of `c` is set; false outside the glyph.
bool glyphPixel(char c, int col, int row);

}  // namespace pixel_font
