// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A panel framed by a lowered outer bevel and a raised inner one, one pixel
// each, as the About box's panel is designed.
#pragma once

#include <QWidget>

namespace zemlix::app {

class BevelPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zemlix::app
