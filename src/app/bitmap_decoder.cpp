// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bitmap_decoder.h"

#include <QtEndian>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace zemlix::app {

namespace {

constexpr qsizetype kFileHeaderSize = 14;
// The shortest info header accepted. Together with the file header it makes 54 bytes, which cover
// every field that layoutOf reads at a fixed offset.
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kHeaderWithMasksSize = 108;  // the V4 header and longer ones
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
// No picture of the program comes near this; it keeps every size product
// far from overflowing.
constexpr std::int64_t kLargestSide = 1 << 14;

// The geometry taken from the headers. Once layoutOf returns one, both sides are within 1 to
// kLargestSide and all rows lie inside the file, so the copying code checks no bounds.
struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool bottomUp = true;
    int bitsPerPixel = 0;
    std::int64_t pixelOffset = 0;
    std::int64_t stride = 0;
};

// Little-endian access to the file's bytes at any alignment. Only has() looks at the bounds; the
// other methods need a range that was checked before.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}

    // The length is compared with what remains behind the offset, because adding the two could
    // overflow for large values.
    bool has(std::int64_t offset, std::int64_t length) const {
        return offset >= 0 && length >= 0 && offset <= bytes_.size() &&
               length <= bytes_.size() - offset;
    }
    std::uint16_t u16(qsizetype offset) const {
        return qFromLittleEndian<std::uint16_t>(bytes_.data() + offset);
    }
    std::uint32_t u32(qsizetype offset) const {
        return qFromLittleEndian<std::uint32_t>(bytes_.data() + offset);
    }
    std::int32_t i32(qsizetype offset) const {
        return qFromLittleEndian<std::int32_t>(bytes_.data() + offset);
    }
    const uchar* at(std::int64_t offset) const {
        return reinterpret_cast<const uchar*>(bytes_.data()) + offset;
    }

private:
    QByteArrayView bytes_;
};

bool hasArgbMasks(const Reader& file, std::uint32_t headerSize) {
    constexpr qsizetype kMasks = kFileHeaderSize + kInfoHeaderSize;
    // The size test must come first: the masks occupy bytes 54 to 69, which a 40-byte header does
    // not include.
    return headerSize >= kHeaderWithMasksSize && file.u32(kMasks) == 0x00FF0000u &&
           file.u32(kMasks + 4) == 0x0000FF00u && file.u32(kMasks + 8) == 0x000000FFu &&
           file.u32(kMasks + 12) == 0xFF000000u;
}

// Where the rows are and how they are laid out, or nothing for a file this
// decoder does not take.
std::optional<Layout> layoutOf(const Reader& file) {
    if (!file.has(0, kFileHeaderSize + kInfoHeaderSize) || file.u16(0) != 0x4D42) {  // "BM"
        return std::nullopt;
    }
    const std::uint32_t headerSize = file.u32(kFileHeaderSize);
    if (headerSize < kInfoHeaderSize || !file.has(kFileHeaderSize, headerSize)) {
        return std::nullopt;
    }
    Layout layout;
    layout.width = file.i32(18);
    // Widened to 64 bits before std::abs, so that even the lowest 32-bit value has a positive
    // counterpart; the limit on the sides then rejects it. A negative height means the rows run
    // top-down.
    const std::int64_t height = file.i32(22);
    layout.bottomUp = height > 0;
    layout.height = std::abs(height);
    layout.bitsPerPixel = file.u16(28);
    const std::uint32_t compression = file.u32(30);
    const bool trueColour = layout.bitsPerPixel == 24 && compression == kUncompressed;
    const bool withAlpha =
        layout.bitsPerPixel == 32 && compression == kBitFields && hasArgbMasks(file, headerSize);
    if (file.u16(26) != 1 || !(trueColour || withAlpha) || layout.width <= 0 ||
        layout.width > kLargestSide || layout.height == 0 || layout.height > kLargestSide) {
        return std::nullopt;
    }
    layout.pixelOffset = file.u32(10);
    // Rows are padded to a multiple of four bytes. A width of 3 at 24 bits gives (72 + 31) / 32 =
    // 3 words, so 12 bytes for 9 bytes of pixels.
    layout.stride = (layout.width * layout.bitsPerPixel + 31) / 32 * 4;
    // The pixel offset comes straight from the file and is first tested here, along with the full
    // extent of the rows, the last one's padding included.
    if (!file.has(layout.pixelOffset, layout.stride * layout.height)) {
        return std::nullopt;
    }
    return layout;
}

// A row of 32-bit pixels is already ARGB in little-endian words.
void copyArgbRow(const uchar* source, QRgb* target, std::int64_t width) {
    for (std::int64_t x = 0; x < width; ++x) {
        target[x] = qFromLittleEndian<std::uint32_t>(source + 4 * x);
    }
}

// A row of 24-bit pixels holds blue, green and red bytes.
void copyBgrRow(const uchar* source, QRgb* target, std::int64_t width) {
    for (std::int64_t x = 0; x < width; ++x) {
        const uchar* pixel = source + 3 * x;
        // qRgb sets the alpha to 255, so these pixels are opaque.
        target[x] = qRgb(pixel[2], pixel[1], pixel[0]);
    }
}

}  // namespace

QImage decodeBitmap(QByteArrayView bytes) {
    const Reader file(bytes);
    const std::optional<Layout> layout = layoutOf(file);
    if (!layout) {
        return {};
    }
    const bool withAlpha = layout->bitsPerPixel == 32;
    QImage image(static_cast<int>(layout->width), static_cast<int>(layout->height),
                 withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Qt gives a null image when it cannot allocate the pixels; scanLine must not be used on it.
    if (image.isNull()) {
        return {};
    }
    for (std::int64_t y = 0; y < layout->height; ++y) {
        // The image is filled from the top. With 3 bottom-up rows, y = 0 reads stored row 2 and y
        // = 2 reads row 0.
        const std::int64_t row = layout->bottomUp ? layout->height - 1 - y : y;
        const uchar* source = file.at(layout->pixelOffset + row * layout->stride);
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        if (withAlpha) {
            copyArgbRow(source, target, layout->width);
        } else {
            copyBgrRow(source, target, layout->width);
        }
    }
    return image;
}

}  // namespace zemlix::app
