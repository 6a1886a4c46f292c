// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tests share: the program's own application object around
// each test class, and typing the way a user types.
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

#include "application.h"
#include "check_module.h"

// Texts the pages show: the prompt after a change of a page's trigger
// input, the results heading, and the missing-values message.
inline const QString kPrompt = QStringLiteral("Нажмите на клавишу <Выполнить расчет>");
inline const QString kHeading = QStringLiteral("Результаты расчета");
inline const QString kMissingValues = QStringLiteral("Введите недостающие величины");

// Types the text into the widget one key event per character, so that
// Cyrillic letters arrive as they would from a keyboard.
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

// Each test program runs under the program's own application object, with
// its style, pictures and last-net event handling.
#define ZEMLIX_GUI_TEST_MAIN(TestClass)                                     \
    int main(int argc, char** argv) {                                       \
        zemlix::app::Application application(argc, argv);                   \
        zemlix::app::useCheckModuleAt(QStringLiteral(ZEMLIX_CHECK_MODULE)); \
        TestClass test;                                                     \
        return QTest::qExec(&test, argc, argv);                             \
    }
