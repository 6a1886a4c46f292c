// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture of a designed window, shown at its control's top-left corner or
// stretched over the control.
#pragma once

#include <QLabel>
#include <QString>

namespace zemlix::app {

class PictureLabel : public QLabel {
    Q_OBJECT

public:
    // `picturePath` names one of the program's pictures (see loadPicture).
    PictureLabel(const QString& picturePath, QWidget* parent);

protected:
    bool event(QEvent* event) override;

private:
    QString picturePath_;  // emptied once the picture is read
};

}  // namespace zemlix::app
