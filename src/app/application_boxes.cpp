// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_boxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <string>

#include "error_box_text.h"
#include "utf8_text.h"

namespace zemlix::app {

namespace {

// Runs a box modally for the whole program and then gives the focus back to
// the control that had it, in the window that was active. Its one button
// answers both Enter and Escape.
void runModalBox(QMessageBox& box) {
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    const QPointer<QWidget> activeWindow = QApplication::activeWindow();
    const QPointer<QWidget> focusWidget = QApplication::focusWidget();
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (activeWindow) {
        activeWindow->activateWindow();
    }
    if (focusWidget) {
        focusWidget->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace

QString applicationTitleFromPath(const QString& executablePath) {
    const QString fileName = executableFileName(executablePath);
    const QString stem = fileName.left(fileName.indexOf(QLatin1Char('.')));
    if (stem.isEmpty()) {
        return stem;
    }
    return stem.left(1) + stem.mid(1).toLower();
}

QString executableFileName(const QString& executablePath) {
    return QFileInfo(executablePath).fileName();
}

QString applicationTitle() {
    static const QString title = applicationTitleFromPath(QCoreApplication::applicationFilePath());
    return title;
}

void showApplicationError(std::string_view message) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(),
                    fromUtf8(calc::errorBoxText(message)), QMessageBox::Ok);
    runModalBox(box);
}

void showMathErrorBox(std::string_view text) {
    QMessageBox box(QMessageBox::Critical,
                    executableFileName(QCoreApplication::applicationFilePath()), fromUtf8(text),
                    QMessageBox::Ok);
    runModalBox(box);
}

void ShowMessage(const QString& text) {
    // QMessageBox already word-wraps within half the screen, centres itself
    // without a parent, keeps a fixed frame and lets Enter and Escape press
    // its only button.
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok);
    runModalBox(box);
}

}  // namespace zemlix::app
