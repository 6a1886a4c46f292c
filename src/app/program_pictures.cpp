#include "program_pictures.h"

#include <QFile>
#include <QImage>

#include "bitmap_decoder.h"

namespace zemlix::app {

QPixmap loadPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QImage image = decodeBitmap(file.readAll());
    if (image.isNull()) {
        image.load(path);
    }
    return QPixmap::fromImage(std::move(image));
}

}  // namespace zemlix::app
