// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Handles the modal boxes that a test's click opens, without sleeping: a
// short repeating timer, started before the click, finds the active modal
// widget, waits until it is the active window, records what it shows and
// then acts on it (by default it presses
// the box's default button the way a user would).
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
};

class ModalBoxCatcher : public QObject {
public:
    using Action = std::function<void(QWidget* box)>;

    // Presses the default button of a message box, or closes any other box.
    static void pressDefaultButton(QWidget* box);

    explicit ModalBoxCatcher(Action action = pressDefaultButton);

    const QList<SeenBox>& seen() const { return seen_; }

private:
    void catchBox();

    Action action_;
    QTimer timer_;
    QList<SeenBox> seen_;
    QPointer<QWidget> handled_;  // the box already acted on
};
