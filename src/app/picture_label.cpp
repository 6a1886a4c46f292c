// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_label.h"

#include <QEvent>
#include <utility>

#include "program_pictures.h"

namespace zemlix::app {

PictureLabel::PictureLabel(const QString& picturePath, QWidget* parent)
    : QLabel(parent), picturePath_(picturePath) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The picture is read when the control is first shown, so that the pictures
// of the pages behind the first and of the hidden About box cost nothing
// while the program starts; by then the control knows its screen's density.
// A stretched picture is resampled by the label to the screen's pixels in
// any case, so on a dense screen it gets the double-size drawing as it is.
bool PictureLabel::event(QEvent* event) {
    if (event->type() == QEvent::Show && !picturePath_.isEmpty()) {
        const qreal screenRatio = devicePixelRatioF();
        const qreal ratio = hasScaledContents() && screenRatio > 1.0 ? 2.0 : screenRatio;
        setPixmap(loadPicture(std::exchange(picturePath_, QString()), ratio));
    }
    return QLabel::event(event);
}

}  // namespace zemlix::app
