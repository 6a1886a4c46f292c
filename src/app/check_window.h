// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// «Проверка»: the network check of the page shown, beside the main window
// and not modal. It shows the lines that `zemlix-calc PAGE --check` prints,
// at the power typed into its field, the core's curves, and saves the
// network as CSV, Touchstone or SPICE files.
#pragma once

#include <QWidget>
#include <optional>

#include "check_view.h"
#include "shown_network.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zemlix::app {

class CheckPlots;

class CheckWindow : public QWidget, public CheckView {
    Q_OBJECT

public:
    explicit CheckWindow(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void showCheck(const calc::CalculatorPage& page,
                   const std::optional<check::ShownCalculation>& calculation) override;
    QStringList lines() const override;
    void askFileNamesWith(FileNameAsker asker) override { askFileName_ = std::move(asker); }
    void save(check::NetworkFile kind) override;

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
    std::optional<check::ShownCalculation> calculation_;
    // What the page's values build, when they build a network.
    std::optional<check::ShownNetwork> network_;
};

}  // namespace zemlix::app
