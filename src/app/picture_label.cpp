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
// while the program starts.
bool PictureLabel::event(QEvent* event) {
    if (event->type() == QEvent::Show && !picturePath_.isEmpty()) {
        setPixmap(loadPicture(std::exchange(picturePath_, QString())));
    }
    return QLabel::event(event);
}

}  // namespace zemlix::app
