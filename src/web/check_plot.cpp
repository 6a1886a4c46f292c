// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "decimal_digits.h"
#include "plot_scales.h"
#include "significant_text.h"

namespace zemlix::web {

namespace {

// Draws two charts, one above the other, as a flat list of SVG shapes in JSON. writeCheckPlot
// makes a Frame for each chart, which turns a point's index into x and a value into y, and passes
// it to the helpers that place grid, markers and curves; they all write through one ShapeWriter
// into the open "shapes" array. SVG paints in document order, so the order of calls decides what
// lies on top.
constexpr double kWidth = 360;
constexpr double kHeight = 484;
constexpr double kLeft = 44;
constexpr double kRight = 350;
constexpr double kChartHeight = 150;
// The SWR chart spans y from 34 to 184 and the transfer chart from 256 to 406. The 72 units
// between them hold the first chart's tick numbers at 199, its axis name at 214 and the second
// chart's title at 246, so moving one edge means checking these texts too.
constexpr double kSwrTop = 34;
constexpr double kTransferTop = 256;
// The curves' points at f, 2f and 3f, as the curves place them.
constexpr std::size_t kAtF = check::harmonicPoint(1);
constexpr std::size_t kAt2F = check::harmonicPoint(2);
constexpr std::size_t kAt3F = check::harmonicPoint(3);

// A coordinate to a tenth of a unit, far finer than any screen shows.
std::string coordinate(double x) { return numbers::fixedNumber(x, 1); }

// A tick's number: four significant digits at most, no trailing zeros.
std::string tickText(double x, const calc::DecimalSeparator& separator) {
    std::string text = numbers::generalNumber(x, 4);
    // The number is formatted with a point first, and a whole number has none to replace. The
    // separator may take several bytes in UTF-8, which replace() allows for.
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator.utf8());
    }
    return text;
}

// One chart's frame: where its values go on the page.
struct Frame {
    // SVG's y grows downwards, so the top edge has the smaller coordinate and the higher value.
    double top;
    double low;   // the value at the bottom edge
    double high;  // the value at the top edge
    // At least 2, because x() divides by points - 1.
    std::size_t points;

    double bottom() const { return top + kChartHeight; }
    double x(std::size_t index) const {
        // Points are spaced evenly by index, the first on the left edge and the last on the right.
        // With 151 points, index 50 lies at 44 + 306 * 50 / 150 = 146.
        return kLeft +
               (kRight - kLeft) * static_cast<double>(index) / static_cast<double>(points - 1);
    }
    // Values beyond the frame stay on its edge, infinities too.
    double y(double value) const {
        // Needs low < high, for the division as well as for the clamp. With top 34, low 1 and high
        // 3, the value 2 lands at 184 - 0.5 * 150 = 109. A NaN passes through the clamp unchanged,
        // so callers must sort it out first, as curve() does.
        const double clamped = std::clamp(value, low, high);
        return bottom() - (clamped - low) / (high - low) * kChartHeight;
    }
};

// Appends shapes to an array that the caller has opened and must close. It holds only a reference,
// so the JsonWriter has to outlive it.
class ShapeWriter {
public:
    explicit ShapeWriter(json::JsonWriter& json) : json_(json) {}

    void shape(std::string_view tag, std::string_view className,
               std::initializer_list<std::pair<std::string_view, std::string>> attributes,
               std::string_view text = {}) {
        json_.beginObject();
        json_.key("tag");
        json_.value(tag);
        json_.key("attrs");
        json_.beginObject();
        json_.key("class");
        json_.value(className);
        // Every attribute goes out as a JSON string, coordinates too. The class is already written
        // above, so it must not be among the attributes again.
        for (const auto& [name, value] : attributes) {
            json_.key(name);
            json_.value(value);
        }
        json_.endObject();
        json_.key("text");
        json_.value(text);
        json_.endObject();
    }

    void line(std::string_view className, double x1, double y1, double x2, double y2) {
        shape("line", className,
              {{"x1", coordinate(x1)},
               {"y1", coordinate(y1)},
               {"x2", coordinate(x2)},
               {"y2", coordinate(y2)}});
    }

    void text(std::string_view className, double x, double y, std::string_view anchor,
              std::string_view text) {
        shape("text", className,
              {{"x", coordinate(x)}, {"y", coordinate(y)}, {"text-anchor", std::string(anchor)}},
              text);
    }

    // A curve of the first frame.points values; a NaN breaks it.
    void curve(std::string_view className, const Frame& frame, std::span<const double> values) {
        // A curve with too few values, such as an empty one, adds no shape at all. Surplus values
        // are left out, which lets the SWR chart stop at 2f whatever follows in the vector.
        if (values.size() < frame.points) {
            return;
        }
        std::string path;
        // False means that the next point starts a new piece with M instead of drawing a line to
        // it with L. The values 1, NaN, 2, 3 give M, then M and L, so no line bridges the gap; a
        // lone point between two NaNs leaves a bare M without a line.
        bool drawing = false;
        for (std::size_t i = 0; i < frame.points; ++i) {
            if (std::isnan(values[i])) {
                drawing = false;
                continue;
            }
            path += drawing ? 'L' : 'M';
            path += coordinate(frame.x(i)) + ' ' + coordinate(frame.y(values[i]));
            drawing = true;
        }
        shape("path", className, {{"d", path}});
    }

private:
    json::JsonWriter& json_;
};

void writeFrame(ShapeWriter& shapes, const Frame& frame, std::string_view title,
                std::span<const double> valueTicks, std::span<const std::size_t> frequencyTicks,
                const check::CheckCurves& curves, const calc::DecimalSeparator& separator) {
    shapes.text("title", kLeft, frame.top - 10, "start", title);
    shapes.shape("rect", "frame",
                 {{"x", coordinate(kLeft)},
                  {"y", coordinate(frame.top)},
                  {"width", coordinate(kRight - kLeft)},
                  {"height", coordinate(kChartHeight)}});
    for (const double value : valueTicks) {
        const double y = frame.y(value);
        shapes.line("grid", kLeft, y, kRight, y);
        // A text's y is its baseline, so 4 units down brings the number level with its grid line.
        shapes.text("tick", kLeft - 4, y + 4, "end", tickText(value, separator));
    }
    // These are indices of curve points, not frequencies: the same index gives the place on the
    // axis and the number read from curves.mhz, so it must be valid in both.
    for (const std::size_t index : frequencyTicks) {
        const double x = frame.x(index);
        shapes.line("grid", x, frame.top, x, frame.bottom());
        shapes.text("tick", x, frame.bottom() + 15, "middle",
                    tickText(curves.mhz[index], separator));
    }
    shapes.text("tick", kRight, frame.bottom() + 30, "end", "f, МГц");
}

void writeMarker(ShapeWriter& shapes, const Frame& frame, std::size_t index,
                 std::string_view name) {
    const double x = frame.x(index);
    shapes.line("marker", x, frame.top, x, frame.bottom());
    shapes.text("marker-name", x + 3, frame.top + 13, "start", name);
}

void writeLegend(ShapeWriter& shapes, std::string_view className, double y, std::string_view text) {
    // The sample line takes the curve's own class, so it is styled like the curve it explains. It
    // sits 4 units above the baseline, at about the middle of the letters.
    shapes.line(className, kLeft, y - 4, kLeft + 24, y - 4);
    shapes.text("legend", kLeft + 30, y, "start", text);
}

// Puts the plot's main numbers into words. It reads check.network without a test, so a plot may be
// written only for a check that has a network; the sentences on the printed and the matched
// network are each left out when their values are missing.
std::string plotLabel(const check::PageCheck& check, const check::CheckCurves& curves,
                      const calc::DecimalSeparator& separator) {
    const auto text = [&](double x) { return check::significantText(x, separator); };
    std::string label =
        "График: КСВ относительно R1 от f/2 до 2f и передача в дБ от f/2 до 4f, f = " +
        check::shortestText(curves.frequencyMhz, separator) + " МГц.";
    const check::NetworkCheck& network = *check.network;
    if (network.printed) {
        const check::PrintedAnalysis& printed = *network.printed;
        // The band may lack an edge on either side, and a dash then stands in its place.
        const auto edge = [&](const std::optional<double>& mhz) {
            return mhz ? text(*mhz) : std::string("—");
        };
        label += " Показанные значения: КСВ на частоте f = " + text(printed.swr) +
                 ", полоса по уровню -3 дБ: " + edge(printed.bandLowMhz) + " … " +
                 edge(printed.bandHighMhz) + " МГц.";
    }
    if (network.matched.swr) {
        label += " Согласованный расчет: КСВ = " + text(*network.matched.swr) + ".";
    }
    return label;
}

}  // namespace

void writeCheckPlot(json::JsonWriter& json, const check::PageCheck& check,
                    const check::CheckCurves& curves, const calc::DecimalSeparator& separator) {
    json.beginObject();
    json.key("viewBox");
    json.value("0 0 " + coordinate(kWidth) + ' ' + coordinate(kHeight));
    json.key("label");
    json.value(plotLabel(check, curves, separator));
    json.key("shapes");
    json.beginArray();
    ShapeWriter shapes(json);

    // One more than the index, so that the point at 2f is included and falls exactly on the right
    // edge.
    const std::size_t swrPoints = kAt2F + 1;
    const check::PlotScale swrValues = check::swrScale(curves);
    const Frame swr{kSwrTop, swrValues.low, swrValues.high, swrPoints};
    constexpr std::array<std::size_t, 4> swrFrequencies{0, kAtF, 100, kAt2F};
    writeFrame(shapes, swr, "КСВ относительно R1", swrValues.ticks, swrFrequencies, curves,
               separator);
    writeMarker(shapes, swr, kAtF, "f");
    // The matched curve goes first, so the printed one stays visible on top where the two
    // coincide.
    shapes.curve("matched", swr, curves.matchedSwr);
    shapes.curve("printed", swr, curves.printedSwr);

    const check::PlotScale transferValues = check::transferScale(curves);
    const Frame transfer{kTransferTop, transferValues.low, transferValues.high,
                         check::kCurvePoints};
    // This chart spans all the curve points, so its last tick is the last index, one less than
    // their number.
    constexpr std::array<std::size_t, 5> transferFrequencies{0, kAtF, kAt2F, kAt3F,
                                                             check::kCurvePoints - 1};
    writeFrame(shapes, transfer, "Передача, дБ", transferValues.ticks, transferFrequencies, curves,
               separator);
    writeMarker(shapes, transfer, kAtF, "f");
    writeMarker(shapes, transfer, kAt2F, "2f");
    writeMarker(shapes, transfer, kAt3F, "3f");
    shapes.curve("matched", transfer, curves.matchedTransferDb);
    shapes.curve("printed", transfer, curves.printedTransferDb);

    writeLegend(shapes, "printed", kHeight - 26, "показанные значения");
    writeLegend(shapes, "matched", kHeight - 8, "согласованный расчет");
    json.endArray();
    json.endObject();
}

}  // namespace zemlix::web
