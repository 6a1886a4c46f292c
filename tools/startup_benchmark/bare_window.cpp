// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for zemlix's start-up: the least Qt Widgets program that
// shows a window like zemlix's first view. The same client size, a notebook
// of four tabs with the same captions in the page font, one label of
// Cyrillic text; no pictures, no designed controls, no calculators.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

#include "first_paint_probe.h"
#include "page_layouts.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    using zemlix::layout::kMainWindowFrame;
    using zemlix::layout::kNotebookLayout;
    window.resize(kMainWindowFrame.width, kMainWindowFrame.height);

    QFont pageFont(QStringLiteral("Liberation Sans"));
    pageFont.setPixelSize(kNotebookLayout.fontPixelHeight);
    auto* notebook = new QTabWidget(&window);
    notebook->setFont(pageFont);
    notebook->setGeometry(kNotebookLayout.left, kNotebookLayout.top, kNotebookLayout.width,
                          kNotebookLayout.height);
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
