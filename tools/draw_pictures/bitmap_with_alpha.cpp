// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bitmap_with_alpha.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <cstdint>

namespace {

// Builds the whole bitmap file in memory, headers first and then pixels, and writes it to disk in
// one call. The fields are appended in file order with put16 and put32, so their order and widths
// are the format itself.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kV4HeaderSize = 108;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kPixelsPerMetre = 3937;         // 100 dots per inch
constexpr std::uint32_t kSrgbColourSpace = 0x73524742;  // "sRGB"

// Puts the low byte first on any machine, as bitmap files need.
void put16(QByteArray& out, std::uint16_t value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, std::uint32_t value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

}  // namespace

bool saveBitmapWithAlpha(const QImage& image, const QString& path) {
    // After this each pixel is a QRgb, 0xAARRGGBB, which fits the masks below.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const auto width = static_cast<std::uint32_t>(argb.width());
    const auto height = static_cast<std::uint32_t>(argb.height());
    const std::uint32_t pixelBytes = width * height * 4;
    const std::uint32_t pixelOffset = kFileHeaderSize + kV4HeaderSize;

    QByteArray out;
    out.append("BM", 2);
    // The size of the whole file: a 2 × 2 image has 122 + 16 = 138 bytes.
    put32(out, pixelOffset + pixelBytes);
    put32(out, 0);
    put32(out, pixelOffset);

    put32(out, kV4HeaderSize);
    put32(out, width);
    put32(out, height);  // positive: bottom-up rows
    put16(out, 1);       // planes
    put16(out, 32);      // bits per pixel
    put32(out, kBitFields);
    put32(out, pixelBytes);
    put32(out, kPixelsPerMetre);
    put32(out, kPixelsPerMetre);
    put32(out, 0);  // colours used
    put32(out, 0);  // important colours
    // In the header's order: red, green, blue, alpha.
    for (std::uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) {
        put32(out, mask);
    }
    put32(out, kSrgbColourSpace);
    // These 48 bytes fill the header up to its 108.
    out.append(36 + 12, '\0');  // end points and gamma, unused with sRGB

    // The last row goes first, as the positive height says. Pixels of 4 bytes need no padding at
    // the row's end.
    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            put32(out, row[x]);
        }
    }
    QFile file(path);
    // False if the file cannot be opened or takes fewer bytes than given.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(out) == out.size();
}
