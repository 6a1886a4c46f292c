// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finds and loads the check window's module the first time a check window
// is wanted. The module sits at the same place relative to the program in
// the build tree as where it is installed, so one rule finds it in both.
#pragma once

#include <QString>

#include "check_view.h"

class QWidget;

namespace zemlix::app {

// The module's file for a program in `programFolder`.
QString checkModuleBeside(const QString& programFolder);

// Programs that run outside that layout, tests and tools, name the module
// before the first check window is made.
void useCheckModuleAt(const QString& path);

// A new check window with `parent`. Throws, with a message for the error
// box, when the module cannot be loaded.
CheckView* newCheckView(QWidget* parent);

}  // namespace zemlix::app
