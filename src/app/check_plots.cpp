// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_plots.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>
#include <span>
#include <vector>

#include "plot_scales.h"

namespace zemlix::app {

namespace {

// Draws the check curves into two charts that are made once and refilled on each call of
// showCurves, which either empties both or hands the curves to drawSwr and drawTransfer. Each of
// these starts with freshChart, which drops the old series and axes and adds the frequency axis,
// then adds a value axis and attaches its series to both. That order matters, because attach looks
// up the horizontal axis in the chart. Points are addressed by their index in curves.mhz, and
// harmonicPoint gives the index for a multiple of f.
const QString kPrintedName = QStringLiteral("из показанных значений");
const QString kMatchedName = QStringLiteral("согласованная");

QChartView* newPlot(const QString& name, QWidget* parent) {
    auto* view = new QChartView(parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(220);
    view->chart()->legend()->setAlignment(Qt::AlignBottom);
    view->chart()->setMargins(QMargins(4, 4, 4, 4));
    // Axis numbers with the separator of the regional settings, as the lines.
    view->chart()->setLocalizeNumbers(true);
    return view;
}

// The points of a curve up to and including `last`, leaving out those that
// cannot be drawn (an infinite SWR at total reflection).
QLineSeries* curveSeries(const QString& name, std::span<const double> mhz,
                         std::span<const double> values, std::size_t last) {
    // Made without a parent: the chart takes ownership when attach adds the series.
    auto* series = new QLineSeries;
    series->setName(name);
    // `last` is included, and the loop also ends with the values, so a shorter curve is drawn as
    // far as it goes. The same index reads `mhz`, which must reach as far.
    for (std::size_t i = 0; i <= last && i < values.size(); ++i) {
        // A skipped point leaves no gap: from 1.5, infinity, 2.0 the series keeps two points and
        // the line runs straight between them.
        if (std::isfinite(values[i])) {
            series->append(mhz[i], values[i]);
        }
    }
    return series;
}

void clear(QChartView* view) {
    QChart* chart = view->chart();
    // This also deletes the series, which the chart owns.
    chart->removeAllSeries();
    // axes() returns a list of its own, so removing axes from the chart does not disturb the loop.
    for (QAbstractAxis* axis : chart->axes()) {
        // removeAxis hands the axis back to the caller, hence the delete; without it each redraw
        // would leave the old axes behind.
        chart->removeAxis(axis);
        delete axis;
    }
    // An emptied plot would otherwise keep the title of the curves that are gone.
    chart->setTitle(QString());
}

// A fresh chart with the frequency axis from the first to the `last` point.
QChart* freshChart(QChartView* view, const QString& title, const check::CheckCurves& curves,
                   std::size_t last) {
    clear(view);
    QChart* chart = view->chart();
    chart->setTitle(title);
    auto* frequency = new QValueAxis;
    frequency->setTitleText(QStringLiteral("f, МГц"));
    // Needs at least one frequency; a `last` beyond the end throws std::out_of_range from at().
    frequency->setRange(curves.mhz.front(), curves.mhz.at(last));
    frequency->setLabelFormat(QStringLiteral("%.4g"));
    chart->addAxis(frequency, Qt::AlignBottom);
    return chart;
}

void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* valueAxis) {
    // The series must join the chart before it can be attached to the chart's axes, and
    // `valueAxis` must have been added to the chart by then.
    chart->addSeries(series);
    series->attachAxis(chart->axes(Qt::Horizontal).front());
    series->attachAxis(valueAxis);
}

// A value axis over the core's scale, ticks where it puts them.
QValueAxis* valueAxis(const QString& title, const check::PlotScale& scale) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(scale.low, scale.high);
    // Dynamic ticks stand at the anchor plus whole intervals: a scale from 1 to 3 with step 0.5
    // gives 1, 1.5, 2, 2.5 and 3. The default fixed ticks would divide the range by a tick count
    // and ignore the step.
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(scale.low);
    axis->setTickInterval(scale.step);
    axis->setLabelFormat(QStringLiteral("%.4g"));
    return axis;
}

// The curves of the network as shown and of the matched one, where there
// are such curves.
QList<QLineSeries*> printedAndMatched(const check::CheckCurves& curves,
                                      const std::vector<double>& printed,
                                      const std::vector<double>& matched, std::size_t last) {
    QList<QLineSeries*> series;
    // An empty vector stands for a curve that does not exist; skipping it keeps a name without a
    // line out of the legend.
    if (!printed.empty()) {
        series.append(curveSeries(kPrintedName, curves.mhz, printed, last));
    }
    if (!matched.empty()) {
        series.append(curveSeries(kMatchedName, curves.mhz, matched, last));
    }
    return series;
}

void drawSwr(QChartView* view, const check::CheckCurves& curves) {
    const std::size_t last = check::harmonicPoint(2);
    QChart* chart = freshChart(view, QStringLiteral("КСВ от f/2 до 2f"), curves, last);
    const QList<QLineSeries*> series =
        printedAndMatched(curves, curves.printedSwr, curves.matchedSwr, last);
    // One axis serves both curves, so their heights can be compared directly.
    QValueAxis* swr = valueAxis(QStringLiteral("КСВ"), check::swrScale(curves));
    chart->addAxis(swr, Qt::AlignLeft);
    for (QLineSeries* one : series) {
        attach(chart, one, swr);
    }
}

QScatterSeries* harmonicMark(const check::CheckCurves& curves, std::span<const double> transferDb,
                             std::size_t n) {
    // A series of one point. Its name serves both as legend entry and as point label, since the
    // format holds no placeholder for coordinates: n = 2 shows "2f" in both places.
    auto* mark = new QScatterSeries;
    const QString name = QStringLiteral("%1f").arg(n);
    mark->setName(name);
    mark->setMarkerSize(9.0);
    mark->append(curves.mhz.at(check::harmonicPoint(n)), transferDb[check::harmonicPoint(n)]);
    mark->setPointLabelsFormat(name);
    mark->setPointLabelsVisible(true);
    return mark;
}

void drawTransfer(QChartView* view, const check::CheckCurves& curves) {
    const std::size_t last = curves.mhz.size() - 1;
    QChart* chart = freshChart(view, QStringLiteral("Передача от f/2 до 4f, дБ"), curves, last);
    const QList<QLineSeries*> series =
        printedAndMatched(curves, curves.printedTransferDb, curves.matchedTransferDb, last);
    QValueAxis* transfer = valueAxis(QStringLiteral("дБ"), check::transferScale(curves));
    chart->addAxis(transfer, Qt::AlignLeft);
    for (QLineSeries* one : series) {
        attach(chart, one, transfer);
    }
    // The harmonics on the curve that the page's values give; on the
    // matched one where those cannot be built.
    const std::vector<double>& marked =
        curves.printedTransferDb.empty() ? curves.matchedTransferDb : curves.printedTransferDb;
    if (!marked.empty()) {
        for (const std::size_t n : {std::size_t{2}, std::size_t{3}}) {
            // A harmonic whose transfer is not finite gets no mark, just as curveSeries leaves
            // that point out of the line.
            if (std::isfinite(marked[check::harmonicPoint(n)])) {
                attach(chart, harmonicMark(curves, marked, n), transfer);
            }
        }
    }
}

}  // namespace

CheckPlots::CheckPlots(QWidget* parent)
    : QWidget(parent),
      swrPlot_(newPlot(QStringLiteral("CheckSwrPlot"), this)),
      transferPlot_(newPlot(QStringLiteral("CheckTransferPlot"), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(swrPlot_);
    layout->addWidget(transferPlot_);
}

void CheckPlots::showCurves(const std::optional<check::CheckCurves>& curves) {
    if (!curves) {
        clear(swrPlot_);
        clear(transferPlot_);
        return;
    }
    drawSwr(swrPlot_, *curves);
    drawTransfer(transferPlot_, *curves);
}

}  // namespace zemlix::app
