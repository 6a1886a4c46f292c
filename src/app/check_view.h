// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check window as the main window and its tests know it. The window
// itself, with Qt Charts and OpenGL behind its plots, lives in a module that
// the program loads when the window is first opened (check_module.h): those
// libraries then cost nothing on the way to the main window's first paint.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "calculator_page.h"
#include "network_files.h"
#include "shown_calculation.h"

class QWidget;

namespace zemlix::app {

class CheckView {
public:
    // The window, whose parent owns it: nobody deletes a view through this.
    virtual QWidget* widget() = 0;

    // Shows the check of `page` after its last calculation; none before
    // the page's first.
    virtual void showCheck(const calc::CalculatorPage& page,
                           const std::optional<check::ShownCalculation>& calculation) = 0;

    // The lines shown, in order.
    virtual QStringList lines() const = 0;

    // Asks where a file goes, given the name it suggests and the dialog's
    // filter; an empty answer saves nothing. The standard file dialog
    // unless told otherwise, as the tests do.
    using FileNameAsker = std::function<QString(QWidget* parent, const QString& suggestedName,
                                                const QString& filter)>;
    virtual void askFileNamesWith(FileNameAsker asker) = 0;

    // Saves the network of the page shown, as its button does; nothing
    // when the page's last calculation gives no network to save.
    virtual void save(check::NetworkFile kind) = 0;

protected:
    ~CheckView() = default;
};

// The module's one exported function: a new check window with `parent`.
using NewCheckView = CheckView* (*)(QWidget* parent);
inline constexpr char kNewCheckViewSymbol[] = "zemlix_new_check_view";

}  // namespace zemlix::app
