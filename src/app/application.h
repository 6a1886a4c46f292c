// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's application object and its start-up.
#pragma once

#include <QApplication>

namespace zemlix::app {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // The last net: every handler already catches at its own edge, so an
    // exception that reaches this point came from elsewhere; it is shown in
    // the application error box and the event counts as handled.
    bool notify(QObject* receiver, QEvent* event) override;
};

// Start-up after the application object exists: the application title, the
// program icon, Form1, the hidden AboutBox, then the message loop until the
// main window closes. The command line is ignored; the result is always 0.
int runProgram(Application& application);

}  // namespace zemlix::app
