// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bevel_panel.h"

#include <qdrawutil.h>

#include <QPainter>

namespace zemlix::app {

void BevelPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    constexpr int kBevelWidth = 1;
    qDrawShadePanel(&painter, rect(), palette(), /*sunken=*/true, kBevelWidth);
    qDrawShadePanel(&painter, rect().adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth),
                    palette(), /*sunken=*/false, kBevelWidth);
}

}  // namespace zemlix::app
