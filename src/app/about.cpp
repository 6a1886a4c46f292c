// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about.h"

#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "about_layout.h"
#include "designed_controls.h"
#include "guarded_handler.h"
#include "utf8_text.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    using zemlix::layout::kAboutBoxFrame;
    setObjectName(zemlix::app::fromUtf8(kAboutBoxFrame.name));
    setWindowTitle(zemlix::app::fromUtf8(kAboutBoxFrame.caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(zemlix::app::designFont(kAboutBoxFrame.fontPixelHeight));
    setFixedSize(kAboutBoxFrame.width, kAboutBoxFrame.height);

    const QHash<QString, QWidget*> controls =
        zemlix::app::createControls(zemlix::layout::aboutLayout(), this);
    zemlix::app::applyAccessibleDetails(zemlix::layout::aboutAccessibleDetails(), controls);
    // The panel frames the texts but takes no focus, so OK has it.
    controls.value(QStringLiteral("Panel1"))->setFocusPolicy(Qt::NoFocus);
    auto* ok = qobject_cast<QPushButton*>(controls.value(QStringLiteral("OKButton")));
    connect(ok, &QPushButton::clicked, this,
            [this] { zemlix::app::runGuarded([this] { OKButtonClick(); }); });
    ok->setFocus(Qt::OtherFocusReason);
    zemlix::app::runGuarded([this] { FormCreate(); });
}

int TAboutBox::ShowModal() { return exec(); }

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the screen, frame included, the first time only; later
    // showings find the box where it was last, also after a drag.
    if (!shownBefore_) {
        shownBefore_ = true;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize outer = frameGeometry().size();
        move(std::max(0, (screen.width() - outer.width()) / 2),
             std::max(0, (screen.height() - outer.height()) / 2));
    }
}

void TAboutBox::OKButtonClick() { close(); }

// Creation asks nothing more of the box than its designed layout.
void TAboutBox::FormCreate() {}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
