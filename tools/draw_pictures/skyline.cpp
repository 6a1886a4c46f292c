// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skyline.h"

#include <QPainter>
#include <algorithm>

namespace skyline {
namespace {

// Whether a window is lit: a fixed scramble of its place, about two in three.
bool isLit(int seed, int row, int col) {
    unsigned h = static_cast<unsigned>(seed * 73856093) ^ static_cast<unsigned>(row * 19349663) ^
                 static_cast<unsigned>(col * 83492791);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h % 3 != 0;
}

}  // namespace

std::vector<Fill> tower(const QRect& body, const TowerStyle& style, WindowGrid grid, int seed) {
    std::vector<Fill> fills;
    fills.push_back({body, style.outline});
    const QRect inner = body.adjusted(grid.border, grid.border, -grid.border, 0);
    if (inner.width() < 2 || inner.height() < 2) return fills;

    const int sideWidth = std::max(1, inner.width() / 4);
    QRect face = inner.adjusted(0, 0, -sideWidth, 0);
    fills.push_back({face, style.face});
    fills.push_back({QRect(face.right() + 1, inner.top(), sideWidth, inner.height()), style.side});

    // Windows in a grid centred across the face, from just under the roof
    // to the ground. A face too narrow for a wall on each side of a window,
    // as on the smallest icon, still gets one column reaching the walls.
    const int pitch = grid.size + grid.gap;
    int columns = (face.width() - grid.gap) / pitch;
    if (columns < 1 && face.width() >= grid.size) columns = 1;
    if (columns < 1) return fills;
    const int used = columns * pitch - grid.gap;
    const int left = face.left() + (face.width() - used) / 2;
    const int rows = (face.height() - 2 * grid.gap) / pitch;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const QRect window(left + col * pitch, face.top() + grid.gap + row * pitch, grid.size,
                               grid.size);
            fills.push_back({window, isLit(seed, row, col) ? style.lit : style.unlit});
        }
    }
    return fills;
}

void paint(QImage& image, const std::vector<Fill>& fills) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Fill& f : fills) painter.fillRect(f.rect, f.color);
}

}  // namespace skyline
