// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Decodes the bitmap files that the program's pictures are stored in,
// without Qt's image readers: those look through the image-format plug-ins
// on first use, which costs more at start-up than all the decoding.
#pragma once

#include <QByteArrayView>
#include <QImage>

namespace zemlix::app {

// The picture in `file`, a Windows bitmap with a 40-byte or longer info
// header, either 24 bits per pixel uncompressed, or 32 bits per pixel in
// bit fields whose masks are the usual A8 R8 G8 B8 (which keeps its alpha).
// Rows may run bottom-up or top-down. Any other or damaged file gives a null
// image.
QImage decodeBitmap(QByteArrayView file);

}  // namespace zemlix::app
