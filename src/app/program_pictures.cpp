// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_pictures.h"

#include <QFile>
#include <QImage>
#include <QResource>

#include "bitmap_decoder.h"

namespace zemlix::app {

namespace {

// A picture in the resource file is read where it lies in the program's
// image (the pictures are stored uncompressed), which spares copying it;
// a picture in a file is read into memory.
QByteArray bytesOf(const QString& path) {
    if (const QResource resource(path); resource.isValid()) {
        return resource.uncompressedData();
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QPixmap loadPicture(const QString& path) {
    const QByteArray bytes = bytesOf(path);
    if (bytes.isEmpty()) {
        return {};
    }
    QImage image = decodeBitmap(bytes);
    if (image.isNull()) {
        image.load(path);
    }
    return QPixmap::fromImage(std::move(image));
}

}  // namespace zemlix::app
