#include "about_picture.h"

#include <array>

#include "pixel_font.h"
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

// Text with a one-pixel dark rim, so that yellow letters stand out on white
// as well as on the towers.
void drawOutlinedText(QImage& image, int x, int y, const char* text, int scale) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            pixel_font::drawText(image, x + dx, y + dy, text, kInk, scale);
        }
    }
    pixel_font::drawText(image, x, y, text, kYellow, scale);
}

}  // namespace

QImage aboutPicture() {
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    image.fill(Qt::white);
    const skyline::WindowGrid grid{1, 1};
    for (std::size_t i = 0; i < kBlocks.size(); ++i) {
        const Block& b = kBlocks[i];
        const skyline::TowerStyle style{kInk, b.face, b.side, kYellow, kDarkWindow};
        const QRect body(b.left, b.top, b.right - b.left + 1, kHeight - b.top);
        skyline::paint(image, skyline::tower(body, style, grid, static_cast<int>(i) + 11));
    }
    // Large letters across the lower left, in front of the towers.
    drawOutlinedText(image, 3, 29, "ZX", 3);
    return image;
}
