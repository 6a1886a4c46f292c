// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record that zemlix-calc and the web page show: every write and box in
// order, each box with its kind, the number text of each result line as
// the calculation formed it, and texts put in by the user left out.
#include "page_recorder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace zemlix::calc {
namespace {

// Checks the event log of PageRecorder against calculations on the T-network page.
// tNetworkRecorder() supplies a recorder with the three inputs filled in, a test runs calculate()
// on it, and recorded() turns the log into Recorded values that can be compared as one vector. The
// later tests cover the three kinds of box, what survives clearing and overwriting, and the
// lifetime of control names.
struct Recorded {
    PageEventKind kind;
    // Empty for boxes, which belong to no control.
    std::string control;
    std::string text;

    friend bool operator==(const Recorded&, const Recorded&) = default;
    // Lets a failed comparison print readable events; the kind appears as its number.
    friend std::ostream& operator<<(std::ostream& out, const Recorded& event) {
        return out << static_cast<int>(event.kind) << ' ' << event.control << ": " << event.text;
    }
};

std::vector<Recorded> recorded(const PageRecorder& recorder) {
    std::vector<Recorded> events;
    for (std::size_t i = 0; i < recorder.eventCount(); ++i) {
        const PageEvent event = recorder.event(i);
        // The std::string copies make the result independent of the recorder, which may change or
        // go away afterwards.
        events.push_back({event.kind, std::string(event.control), std::string(event.text)});
    }
    return events;
}

// Inputs are texts, not numbers, so that a test can pass an empty or malformed one.
PageRecorder tNetworkRecorder(const char* f, const char* r1, const char* r2) {
    PageRecorder recorder({"Edit5", "Edit6", "Edit7", "Label15", "Label16", "Label17", "Label18"});
    recorder.putText("Edit5", f);
    recorder.putText("Edit6", r1);
    recorder.putText("Edit7", r2);
    return recorder;
}

constexpr auto kWrite = PageEventKind::Write;

TEST(PageRecorderTest, KeepsWritesInOrderAndTheNumbersOfResultLines) {
    // One round for each separator. It changes only the number texts, since these inputs are whole
    // numbers.
    for (const auto& [separator, inductance, capacitance] :
         {std::tuple{",", "1,14", "113,74"}, std::tuple{".", "1.14", "113.74"}}) {
        PageRecorder recorder = tNetworkRecorder("14", "50", "200");
        EXPECT_EQ(recorder.eventCount(), 0U) << "texts put in are not recorded";
        EXPECT_TRUE(recorder.calculate(tNetworkPage(), DecimalSeparator::fromUtf8(separator)));
        const std::string line17 =
            std::string("Индуктивность катушек L1 и L2= ") + inductance + " мкГн";
        const std::string line18 = std::string("Величина емкости С1 = ") + capacitance + " пФ";
        // The order is part of the check: heading first, then the prompt is blanked, then the two
        // result lines.
        EXPECT_EQ(recorded(recorder),
                  (std::vector<Recorded>{{kWrite, "Label16", "Результаты расчета"},
                                         {kWrite, "Label15", ""},
                                         {kWrite, "Label17", line17},
                                         {kWrite, "Label18", line18}}));
        EXPECT_EQ(recorder.textAt(recorder.slotOf("Label17")), line17);
        // The number is kept apart from its line, without caption or unit, and with the separator
        // used for the calculation. A line without a number, such as the heading, gives an empty
        // text.
        EXPECT_EQ(recorder.numberAt(recorder.slotOf("Label17")), inductance);
        EXPECT_EQ(recorder.numberAt(recorder.slotOf("Label18")), capacitance);
        EXPECT_EQ(recorder.numberAt(recorder.slotOf("Label16")), "");
    }
}

TEST(PageRecorderTest, RecordsEachBoxWithItsKind) {
    PageRecorder missing = tNetworkRecorder("14", "", "200");
    EXPECT_FALSE(missing.calculate(tNetworkPage(), DecimalSeparator()));
    EXPECT_EQ(
        recorded(missing),
        (std::vector<Recorded>{{PageEventKind::MessageBox, "", "Введите недостающие величины"}}));

    PageRecorder invalid = tNetworkRecorder("14", "5x", "200");
    // "5x" is not empty, so it fails in the conversion. The recorder turns that exception into an
    // error box and returns false instead of throwing; the box text ends with a full stop that the
    // exception's message lacks.
    EXPECT_FALSE(invalid.calculate(tNetworkPage(), DecimalSeparator()));
    EXPECT_EQ(recorded(invalid).back(),
              (Recorded{PageEventKind::ErrorBox, "", "'5x' is not a valid floating point value."}));

    // A negative resistance is not refused. The square root reports a domain error before anything
    // is written, yet the calculation runs to its end: calculate() returns true and the result
    // reads NAN.
    PageRecorder negative = tNetworkRecorder("14", "-50", "200");
    EXPECT_TRUE(negative.calculate(tNetworkPage(), DecimalSeparator()));
    EXPECT_EQ(recorded(negative).front(),
              (Recorded{PageEventKind::MathErrorBox, "", "sqrt: DOMAIN error"}));
    EXPECT_EQ(negative.numberAt(negative.slotOf("Label17")), "NAN");
}

TEST(PageRecorderTest, PuttingATextClearsTheNumberAndClearingForgetsOnlyEvents) {
    PageRecorder recorder = tNetworkRecorder("14", "50", "200");
    recorder.calculate(tNetworkPage(), DecimalSeparator());
    recorder.clearEvents();
    EXPECT_EQ(recorder.eventCount(), 0U);
    EXPECT_EQ(recorder.text("Edit5"), "14");
    // The calculation left 1.14 with this label. Putting in a text must drop that number, or it
    // would outlive the line it came from.
    recorder.putText("Label17", "");
    EXPECT_EQ(recorder.numberAt(recorder.slotOf("Label17")), "");
    // An unknown name gives the slot one past the last, so compare with controlCount() before
    // using a slot as an index. text() accepts such a name and returns an empty text.
    EXPECT_EQ(recorder.slotOf("Label99"), recorder.controlCount());
    EXPECT_EQ(recorder.text("Label99"), "");
}

// A view may write to a control named by a text of its own making; the
// event keeps the name, whatever becomes of that text afterwards.
TEST(PageRecorderTest, AnEventKeepsItsControlNameAfterTheCallersTextChanges) {
    // Only Label17 is declared. The write to Label42 below must be logged as well, although the
    // recorder has no such control.
    PageRecorder recorder({"Label17"});
    std::string kept = "Label17";
    std::string other = "Label42";
    recorder.setText(kept, "kept");
    recorder.setResultLine(other, "other", "1");
    // The new names have the same seven characters in length as the old ones, so the assignment
    // overwrites the buffer in place. An event holding just a view of it would now read Edit0__.
    kept = "Edit0__";
    other = "Edit1__";
    EXPECT_EQ(recorded(recorder),
              (std::vector<Recorded>{{PageEventKind::Write, "Label17", "kept"},
                                     {PageEventKind::Write, "Label42", "other"}}));
}

}  // namespace
}  // namespace zemlix::calc
