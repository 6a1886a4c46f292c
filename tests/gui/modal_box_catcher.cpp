// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modal_box_catcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

namespace {

// Often enough that a box is closed long before any test notices a delay.
constexpr int kPollMilliseconds = 10;

}  // namespace

void ModalBoxCatcher::pressDefaultButton(QWidget* box) {
    auto* messageBox = qobject_cast<QMessageBox*>(box);
    if (messageBox != nullptr && messageBox->defaultButton() != nullptr) {
        QTest::mouseClick(messageBox->defaultButton(), Qt::LeftButton);
        return;
    }
    box->close();
}

ModalBoxCatcher::ModalBoxCatcher(Action action) : action_(std::move(action)) {
    connect(&timer_, &QTimer::timeout, this, &ModalBoxCatcher::catchBox);
    timer_.start(kPollMilliseconds);
}

void ModalBoxCatcher::catchBox() {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible()) {
        handled_ = nullptr;
        return;
    }
    // A user acts on a box once it has come up in front with its focus;
    // until the window system has activated it, look again later.
    if (!box->isActiveWindow()) {
        return;
    }
    if (box == handled_) {
        return;
    }
    handled_ = box;
    SeenBox seen;
    seen.caption = box->windowTitle();
    if (auto* messageBox = qobject_cast<QMessageBox*>(box)) {
        seen.text = messageBox->text();
        seen.icon = messageBox->icon();
        seen.buttonCount = static_cast<int>(messageBox->buttons().size());
    }
    seen_.append(seen);
    action_(box);
}
