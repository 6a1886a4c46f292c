// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A label of a designed window that keeps its size fitted to its text: it
// grows and shrinks from its left and top edges, or, when it wraps words,
// keeps its width and grows downwards.
#pragma once

#include <QLabel>
#include <QString>

namespace zemlix::app {

class FittedLabel : public QLabel {
    Q_OBJECT

public:
    FittedLabel(const QString& text, QWidget* parent);

    // Shows `text` and fits the label to it; a hidden label fits itself when
    // it is next shown.
    void setFittedText(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    void fitToText();
};

}  // namespace zemlix::app
