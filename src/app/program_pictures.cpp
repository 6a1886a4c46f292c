// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_pictures.h"

#include <QFile>
#include <QImage>
#include <QResource>
#include <cmath>

#include "bitmap_decoder.h"

namespace zemlix::app {

namespace {

constexpr qreal kDoubleDensity = 2.0;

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

QImage loadImage(const QString& path) {
    const QByteArray bytes = bytesOf(path);
    if (bytes.isEmpty()) {
        return {};
    }
    QImage image = decodeBitmap(bytes);
    if (image.isNull()) {
        image.load(path);
    }
    return image;
}

// "name@2x.ext" for "name.ext".
QString doubleSizePath(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype end = dot > slash ? dot : path.size();
    return path.left(end) + QStringLiteral("@2x") + path.mid(end);
}

}  // namespace

QPixmap loadPicture(const QString& path, qreal devicePixelRatio) {
    QImage image = devicePixelRatio > 1.0 ? loadImage(doubleSizePath(path)) : QImage();
    if (image.isNull()) {
        return QPixmap::fromImage(loadImage(path));
    }
    if (devicePixelRatio != kDoubleDensity) {
        const qreal factor = devicePixelRatio / kDoubleDensity;
        image = image.scaled(qRound(image.width() * factor), qRound(image.height() * factor),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(image));
}

QIcon programIcon(qreal devicePixelRatio) {
    QIcon icon(loadPicture(QStringLiteral(":/program_icon.bmp")));
    if (devicePixelRatio > 1.0) {
        icon.addPixmap(loadPicture(QStringLiteral(":/program_icon@2x.bmp")));
        for (int size : {16, 48, 128}) {
            icon.addFile(QStringLiteral(":/icons/zemlix-%1.png").arg(size), QSize(size, size));
        }
    }
    return icon;
}

}  // namespace zemlix::app
