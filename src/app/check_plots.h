// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check window's two plots of the core's curves: the SWR of the
// network as shown and of the matched one from f/2 to 2f, and their
// transfer from f/2 to 4f with 2f and 3f marked.
#pragma once

#include <QWidget>
#include <optional>

#include "check_curves.h"

class QChartView;

namespace zemlix::app {

class CheckPlots : public QWidget {
public:
    explicit CheckPlots(QWidget* parent = nullptr);

    // Draws the curves; with none, the plots stand empty.
    void showCurves(const std::optional<check::CheckCurves>& curves);

    QChartView* swrPlot() const { return swrPlot_; }
    QChartView* transferPlot() const { return transferPlot_; }

private:
    QChartView* swrPlot_;
    QChartView* transferPlot_;
};

}  // namespace zemlix::app
