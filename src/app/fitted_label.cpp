// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fitted_label.h"

#include <QEvent>

namespace zemlix::app {

FittedLabel::FittedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void FittedLabel::setFittedText(const QString& text) {
    setText(text);
    fitToText();
}

// Measuring a text loads its font. A hidden label waits until it is shown,
// so that the pages behind the first and the hidden About box load no fonts
// while the program starts.
void FittedLabel::fitToText() {
    if (!isVisible()) {
        return;
    }
    if (wordWrap()) {
        resize(width(), heightForWidth(width()));
    } else {
        adjustSize();
    }
}

bool FittedLabel::event(QEvent* event) {
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Show) {
        fitToText();
    }
    return handled;
}

}  // namespace zemlix::app
