// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons.h"

#include <QTextStream>
#include <array>
#include <cmath>

#include "skyline.h"

namespace icons {
namespace {

// Colours of the standard 16-colour palette, the only ones the icon uses.
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kBlue(0x00, 0x00, 0xff);
const QColor kSilver(0xc0, 0xc0, 0xc0);
const QColor kYellow(0xff, 0xff, 0x00);

// A tower's left and right edges and its roof, on a 32-unit square.
struct Outline {
    int left, right, top;
};

// Back to front: the two outer towers stand behind the tall middle pair.
// Edges fall on even units so that the 16-pixel icon keeps whole pixels.
constexpr std::array kTowers{
    Outline{0, 10, 9},
    Outline{22, 32, 12},
    Outline{8, 18, 2},
    Outline{16, 24, 6},
};

// The drawing for `size` pixels as rectangles.
std::vector<skyline::Fill> iconFills(int size) {
    const double unit = size / 32.0;
    const int step = std::max(1, static_cast<int>(std::lround(unit)));
    // A one-pixel outline looks hairline-thin on the largest icons.
    const skyline::WindowGrid grid{step, step, std::max(1, size / 48)};
    const skyline::TowerStyle style{kBlack, kBlue, kNavy, kYellow, kSilver};
    std::vector<skyline::Fill> fills;
    for (std::size_t i = 0; i < kTowers.size(); ++i) {
        const Outline& t = kTowers[i];
        const int left = t.left * size / 32;
        const int right = t.right * size / 32;
        const int top = t.top * size / 32;
        const QRect body(left, top, right - left, size - top);
        const auto tower = skyline::tower(body, style, grid, static_cast<int>(i) + 1);
        fills.insert(fills.end(), tower.begin(), tower.end());
    }
    return fills;
}

}  // namespace

QImage icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    skyline::paint(image, iconFills(size));
    return image;
}

QString iconSvg() {
    // Drawn on a 128-unit grid: fine enough for the windows of the large
    // icons, and shape-rendering keeps the edges crisp at any size.
    constexpr int kGrid = 128;
    QString svg;
    QTextStream out(&svg);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kGrid << "\" height=\"" << kGrid
        << "\" viewBox=\"0 0 " << kGrid << ' ' << kGrid << "\" shape-rendering=\"crispEdges\">\n";
    for (const skyline::Fill& f : iconFills(kGrid)) {
        out << "  <rect x=\"" << f.rect.x() << "\" y=\"" << f.rect.y() << "\" width=\""
            << f.rect.width() << "\" height=\"" << f.rect.height() << "\" fill=\"" << f.color.name()
            << "\"/>\n";
    }
    out << "</svg>\n";
    return svg;
}

}  // namespace icons
