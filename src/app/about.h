// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box: the program's name, version, author, web and mail
// addresses and the date of the version, shown modally from the main window.
#pragma once

#include <QDialog>

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Shows the box modally: centred on the screen the first time, later
    // where it was when last hidden. Returns when it is closed.
    int ShowModal();

public slots:
    void OKButtonClick();
    void FormCreate();

protected:
    // Escape does nothing here: the box has no cancel button.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool shownBefore_ = false;
};

// The About box as the program's entry creates it.
extern TAboutBox* AboutBox;
