#include "pixel_font.h"

#include <array>

namespace pixel_font {
namespace {

struct Glyph {
    char ch;
    std::array<const char*, kGlyphHeight> rows;
};

// Only the characters the schematics and the lettering use.
constexpr std::array kGlyphs{
    Glyph{'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    Glyph{'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    Glyph{'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    Glyph{'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    Glyph{'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    Glyph{'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    Glyph{'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    Glyph{'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    Glyph{'1', {"..#..", ".##..", "#.#..", "..#..", "..#..", "..#..", "#####"}},
    Glyph{'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
};

const Glyph* findGlyph(char c) {
    for (const Glyph& g : kGlyphs) {
        if (g.ch == c) return &g;
    }
    return nullptr;
}

}  // namespace

bool glyphPixel(char c, int col, int row) {
    const Glyph* g = findGlyph(c);
    if (g == nullptr || col < 0 || col >= kGlyphWidth || row < 0 || row >= kGlyphHeight) {
        return false;
    }
    return g->rows[static_cast<std::size_t>(row)][col] == '#';
}

int textWidth(std::string_view text, int scale) {
    if (text.empty()) return 0;
    const int n = static_cast<int>(text.size());
    return (n * kGlyphWidth + (n - 1) * kGlyphGap) * scale;
}

void drawText(QImage& image, int x, int y, std::string_view text, QColor color, int scale) {
    const QRgb rgb = color.rgba();
    int left = x;
    for (char c : text) {
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int col = 0; col < kGlyphWidth; ++col) {
                if (!glyphPixel(c, col, row)) continue;
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx) {
                        const int px = left + col * scale + dx;
                        const int py = y + row * scale + dy;
                        if (image.valid(px, py)) image.setPixel(px, py, rgb);
                    }
                }
            }
        }
        left += (kGlyphWidth + kGlyphGap) * scale;
    }
}

}  // namespace pixel_font
