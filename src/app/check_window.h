// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// «Проверка»: the network check of the page shown, beside the main window
// and not modal. It shows the lines that `zemlix-calc PAGE --check` prints,
// at the power typed into its field, the core's curves, and saves the
// network as CSV, Touchstone or SPICE files.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "calculator_page.h"
#include "network_files.h"
#include "shown_calculation.h"
#include "shown_network.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zemlix::app {

class CheckPlots;

class CheckWindow : public QWidget {
    Q_OBJECT

public:
    explicit CheckWindow(QWidget* parent = nullptr);

    // Shows the check of `page` after its last calculation; none before
    // the page's first.
    void showCheck(const calc::CalculatorPage& page,
                   const std::optional<ShownCalculation>& calculation);

    // The lines shown, in order.
    QStringList lines() const;

    // Asks where a file goes, given the name it suggests and the dialog's
    // filter; an empty answer saves nothing. The standard file dialog
    // unless told otherwise, as the tests do.
    using FileNameAsker = std::function<QString(QWidget* parent, const QString& suggestedName,
                                                const QString& filter)>;
    void askFileNamesWith(FileNameAsker asker) { askFileName_ = std::move(asker); }

    // Saves the network of the page shown, as its button does; nothing
    // when the page's last calculation gives no network to save.
    void save(check::NetworkFile kind);

private:
    void refresh();
    void enableSaving();
    QPushButton* newSaveButton(const QString& name, const QString& text, check::NetworkFile kind);

    QLabel* pageCaption_;
    QPlainTextEdit* lines_;
    QLineEdit* power_;
    CheckPlots* plots_;
    QList<QPushButton*> saveButtons_;
    FileNameAsker askFileName_;

    const calc::CalculatorPage* page_ = nullptr;
    std::optional<ShownCalculation> calculation_;
    // What the page's values build, when they build a network.
    std::optional<check::ShownNetwork> network_;
};

}  // namespace zemlix::app
