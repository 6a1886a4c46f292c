// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The boxes through which the program tells the user something: the
// application error box, the math-error box and the plain message box, and
// the application title that captions the first and the last.
#pragma once

#include <QString>
#include <string_view>

namespace zemlix::app {

// The title derived from the executable's path: the file name, cut at its
// first full stop, first character kept, the rest in lower case
// ("/opt/RFCALC.EXE" gives "Rfcalc", "rf.calc.exe" gives "rf").
QString applicationTitleFromPath(const QString& executablePath);

// The file name of the executable as it is, extension and case unchanged.
QString executableFileName(const QString& executablePath);

// The title of this process, derived once from its executable.
QString applicationTitle();

// The application error box for an exception's message: the stop icon, one
// OK, the application title as caption; a full stop is appended by the
// error-box rule. Focus returns where it was when the box closes.
void showApplicationError(std::string_view message);

// The math-error box: the stop icon, one OK, the executable's file name as
// caption, modal for the whole program. Returns when the user closes it.
void showMathErrorBox(std::string_view text);

// The plain message box: the application title as caption, no icon, one OK
// that Enter and Escape both press, centred on the screen.
void ShowMessage(const QString& text);

}  // namespace zemlix::app
