// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <initializer_list>

#include "skyline.h"

namespace {

constexpr int kWidth = 61;
constexpr int kHeight = 53;

const QColor kYellow(0xff, 0xf0, 0x20);
const QColor kDarkWindow(0x30, 0x30, 0x60);
const QColor kInk(0x10, 0x10, 0x50);

struct Block {
    int left, right, top;
    QColor face, side;
};

// Back to front. The picture is a 24-bit one, so the blues and violets may
// be any shade.
const std::array kBlocks{
    Block{1, 15, 15, QColor(0x30, 0x60, 0xe0), QColor(0x18, 0x30, 0x90)},
    Block{24, 39, 8, QColor(0x60, 0x30, 0xc0), QColor(0x38, 0x18, 0x78)},
    Block{45, 59, 12, QColor(0x70, 0x40, 0xd0), QColor(0x40, 0x20, 0x80)},
    Block{11, 27, 2, QColor(0x20, 0x40, 0xc0), QColor(0x10, 0x20, 0x70)},
    Block{36, 50, 19, QColor(0x40, 0x80, 0xf0), QColor(0x20, 0x48, 0xa0)},
};

// Bold letters "ZX" as one outline, in a cell 13 pixels wide and 19 high
// per letter; the lettering is drawn shapes, not a font, so it looks the
// same on every machine.
QPainterPath lettering(QPointF origin) {
    const auto polygon = [&](std::initializer_list<QPointF> points) {
        QPainterPath path;
        QPolygonF shape;
        for (QPointF p : points) shape << origin + p;
        path.addPolygon(shape);
        path.closeSubpath();
        return path;
    };
    const QPainterPath z = polygon(
        {{0, 0}, {13, 0}, {13, 4}, {5, 15}, {13, 15}, {13, 19}, {0, 19}, {0, 15}, {8, 4}, {0, 4}});
    const QPainterPath xRising = polygon({{16, 19}, {20.5, 19}, {29, 0}, {24.5, 0}});
    const QPainterPath xFalling = polygon({{16, 0}, {20.5, 0}, {29, 19}, {24.5, 19}});
    return z.united(xRising).united(xFalling);
}

}  // namespace

QImage aboutPicture(int scale) {
    QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB888);
    // Painters on the image draw in the designed coordinates.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    const skyline::WindowGrid grid{1, 1, 1};
    for (std::size_t i = 0; i < kBlocks.size(); ++i) {
        const Block& b = kBlocks[i];
        const skyline::TowerStyle style{kInk, b.face, b.side, kYellow, kDarkWindow};
        const QRect body(b.left, b.top, b.right - b.left + 1, kHeight - b.top);
        skyline::paint(image, skyline::tower(body, style, grid, static_cast<int>(i) + 11));
    }
    // Large letters across the lower left, in front of the towers, with a
    // dark rim so that yellow stands out on the lit windows.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(kYellow);
    painter.drawPath(lettering(QPointF(3, 31)));
    return image;
}
