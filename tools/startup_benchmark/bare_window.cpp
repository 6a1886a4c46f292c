// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for zemlix's start-up: the least Qt Widgets program that
// shows a window like zemlix's first view. The same client size, a notebook
// of four tabs with the same captions in the page font, one label of
// Cyrillic text; no pictures, no designed layouts, no calculators.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

#include "first_paint_probe.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(715, 414);

    QFont pageFont(QStringLiteral("Liberation Sans"));
    pageFont.setPixelSize(16);
    auto* notebook = new QTabWidget(&window);
    notebook->setFont(pageFont);
    notebook->setGeometry(24, 8, 689, 385);
    for (const char* caption : {"Фильтр_1", "Фильтр_Т", "Фильтр_П", "Катушка"}) {
        notebook->addTab(new QWidget, QString::fromUtf8(caption));
    }
    auto* label = new QLabel(QStringLiteral("Расчет входного фильтра для транзисторного УМ"),
                             notebook->widget(0));
    label->move(8, 8);

    if (qEnvironmentVariableIsSet("ZEMLIX_STARTUP_PROBE")) {
        window.installEventFilter(new zemlix::app::FirstPaintProbe(&window));
    }
    window.show();
    return QApplication::exec();
}
