// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The functions the web page calls, through their C interface: the JSON
// they answer with is read back by an independent reader and compared with
// the layouts and with what the window shows for the same texts.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "about_layout.h"
#include "boundary_calls.h"
#include "json_value.h"
#include "json_writer.h"
#include "page_layouts.h"
#include "refused_allocations.h"
#include "zemlix_core.h"

namespace zemlix::web {
namespace {

using namespace std::string_literals;

using testing::handle;
using testing::JsonArray;
using testing::JsonObject;
using testing::JsonReader;
using testing::JsonValue;
using testing::RefusedAllocations;
using testing::setText;

constexpr auto kHeading = "Результаты расчета";
constexpr auto kPrompt = "Нажмите на клавишу <Выполнить расчет>";

// Only the names of the members, as a set: a comparison with it fails on a missing member and on
// an extra one, whatever their order.
std::set<std::string> keysOf(const JsonValue& value) {
    std::set<std::string> keys;
    for (const auto& [key, member] : value.object()) {
        keys.insert(key);
    }
    return keys;
}

// One event as the boundary writes it: a write, or a box of a kind.
struct Event {
    std::string target;  // the control written, or the box kind
    std::string text;
    bool box = false;

    // Compares all three members, so a write and a box with the same two strings are still
    // different events.
    friend bool operator==(const Event&, const Event&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Event& event) {
        return out << (event.box ? "box " : "write ") << event.target << ": " << event.text;
    }
};

Event write(std::string control, std::string text) { return {std::move(control), std::move(text)}; }
Event box(std::string kind, std::string text) { return {std::move(kind), std::move(text), true}; }

// Reads an answer into events in the order they were written, which the tests compare as well.
// Each element must have exactly the members of a box or exactly those of a write; the member
// named box decides which is expected.
std::vector<Event> eventsOf(const char* json) {
    std::vector<Event> events;
    const JsonValue read = JsonReader::read(json);
    for (const JsonValue& event : read.array()) {
        if (event.object().contains("box")) {
            EXPECT_EQ(keysOf(event), (std::set<std::string>{"box", "caption", "text"}));
            EXPECT_EQ(event["caption"].string(), "zemlix");
            events.push_back(box(event["box"].string(), event["text"].string()));
        } else {
            EXPECT_EQ(keysOf(event), (std::set<std::string>{"write", "text"}));
            events.push_back(write(event["write"].string(), event["text"].string()));
        }
    }
    return events;
}

// The texts stay set at the boundary until they are set again, so one call can serve several calls
// of handle().
void setTNetworkTexts(std::string_view f, std::string_view r1, std::string_view r2) {
    setText("Edit5", f);
    setText("Edit6", r1);
    setText("Edit7", r2);
}

TEST(JsonWriterTest, EscapesWhatJsonRequiresAndKeepsUtf8) {
    const std::string text = "a \"quoted\" back\\slash\n\ttab \x01 С1 Ω";
    json::JsonWriter json;
    json.beginObject();
    json.key("text");
    json.value(text);
    json.key("list");
    json.beginArray();
    json.value(-1);
    json.value(true);
    json.null();
    json.endArray();
    json.endObject();
    // The text is read back, not compared byte for byte, so any valid way of escaping it passes.
    const JsonValue read = JsonReader::read(json.text());
    EXPECT_EQ(read["text"].string(), text);
    ASSERT_EQ(read["list"].array().size(), 3U);
    EXPECT_EQ(read["list"].array()[0].number(), -1);
    EXPECT_TRUE(read["list"].array()[1].boolean());
    EXPECT_TRUE(read["list"].array()[2].isNull());
}

// Compares the controls with the designed rows by position, so their order is part of what is
// checked. The assertion on the sizes keeps the indexing in range; when it fails, it leaves only
// this function, and the calling test goes on.
void expectControlsAsDesigned(const JsonValue& controls,
                              const std::vector<layout::ControlDescription>& designed) {
    const std::set<std::string> controlKeys = {
        "kind",    "name",    "parent",   "left",          "top",
        "width",   "height",  "text",     "font",          "tabOrder",
        "handler", "stretch", "wordWrap", "defaultButton", "windowAction"};
    const std::set<std::string> kinds = {"Label", "Edit", "Button", "GroupBox", "Image", "Panel"};
    ASSERT_EQ(controls.array().size(), designed.size());
    for (std::size_t i = 0; i < designed.size(); ++i) {
        const JsonValue& control = controls.array()[i];
        const layout::ControlDescription& row = designed[i];
        // Names the row in every failure below, as the same lines run for each control.
        SCOPED_TRACE(std::string(row.name));
        // All fifteen members are there for every kind of control. One without a font of its own
        // has the member font with null in it.
        EXPECT_EQ(keysOf(control), controlKeys);
        EXPECT_TRUE(kinds.contains(control["kind"].string()));
        EXPECT_EQ(control["name"].string(), row.name);
        EXPECT_EQ(control["parent"].string(), row.parent);
        EXPECT_EQ(control["left"].number(), row.left);
        EXPECT_EQ(control["top"].number(), row.top);
        EXPECT_EQ(control["width"].number(), row.width);
        EXPECT_EQ(control["height"].number(), row.height);
        EXPECT_EQ(control["text"].string(), row.text);
        EXPECT_EQ(control["tabOrder"].number(), row.tabOrder);
        EXPECT_EQ(control["handler"].string(), row.handler);
        // The options of a row are bits in one number, and the JSON gives each of them as a
        // boolean of its own.
        EXPECT_EQ(control["stretch"].boolean(), (row.options & layout::kStretch) != 0);
        EXPECT_EQ(control["wordWrap"].boolean(), (row.options & layout::kWordWrap) != 0);
        EXPECT_EQ(control["defaultButton"].boolean(), (row.options & layout::kDefaultButton) != 0);
        const std::map<layout::WindowAction, std::string> actions = {
            {layout::WindowAction::None, ""},
            {layout::WindowAction::ShowAbout, "about"},
            {layout::WindowAction::Close, "close"}};
        // An action that is not in the map makes at() throw, which fails the test, so a new
        // WindowAction needs an entry above.
        EXPECT_EQ(control["windowAction"].string(), actions.at(row.windowAction));
        EXPECT_EQ(control["font"].isNull(), !row.font.has_value());
        if (row.font) {
            const JsonValue& font = control["font"];
            EXPECT_EQ(keysOf(font), (std::set<std::string>{"pixelHeight", "colour", "bold"}));
            EXPECT_EQ(font["pixelHeight"].number(), row.font->pixelHeight);
            EXPECT_EQ(font["bold"].boolean(), row.font->bold);
            // The colour is checked only to be one of the three names, not against the colour in
            // the row.
            EXPECT_TRUE((std::set<std::string>{"WindowText", "Blue", "Red"})
                            .contains(font["colour"].string()));
        }
    }
}

// Matched by position like the controls, with the sizes asserted first for the same reason.
void expectDetailsAsDesigned(const JsonValue& details,
                             const std::vector<layout::AccessibleDetail>& designed) {
    ASSERT_EQ(details.array().size(), designed.size());
    for (std::size_t i = 0; i < designed.size(); ++i) {
        const JsonValue& detail = details.array()[i];
        EXPECT_EQ(keysOf(detail),
                  (std::set<std::string>{"control", "captionLabel", "description"}));
        EXPECT_EQ(detail["control"].string(), designed[i].control);
        EXPECT_EQ(detail["captionLabel"].string(), designed[i].captionLabel);
        EXPECT_EQ(detail["description"].string(), designed[i].description);
    }
}

TEST(BoundaryTest, LayoutsAreTheDesignedRows) {
    const JsonValue layouts = JsonReader::read(zemlix_layouts());
    EXPECT_EQ(keysOf(layouts), (std::set<std::string>{"window", "pages", "about"}));

    // The window and its notebook are compared with numbers written out here, while the About box
    // further down is compared with its frame in the layout.
    const JsonValue& window = layouts["window"];
    EXPECT_EQ(window["name"].string(), "Form1");
    EXPECT_EQ(window["caption"].string(), "Form1");
    EXPECT_EQ(window["width"].number(), 715);
    EXPECT_EQ(window["height"].number(), 414);
    EXPECT_EQ(window["fontPixelHeight"].number(), 11);
    const JsonValue& notebook = window["notebook"];
    EXPECT_EQ(keysOf(notebook),
              (std::set<std::string>{"name", "left", "top", "width", "height", "fontPixelHeight"}));
    EXPECT_EQ(notebook["name"].string(), "TabbedNotebook1");
    EXPECT_EQ(notebook["left"].number(), 24);
    EXPECT_EQ(notebook["top"].number(), 8);
    EXPECT_EQ(notebook["width"].number(), 689);
    EXPECT_EQ(notebook["height"].number(), 385);
    EXPECT_EQ(notebook["fontPixelHeight"].number(), 16);

    const JsonArray& pages = layouts["pages"].array();
    // The loop below uses one index for the pages, the captions, the result labels and the
    // designed layouts, so it must not start with any other number of pages.
    ASSERT_EQ(pages.size(), 4U);
    const std::vector<std::string> captions = {"Фильтр_1", "Фильтр_Т", "Фильтр_П", "Катушка"};
    const std::vector<std::vector<std::string>> expectedResultLabels = {
        {"Label5", "Label6", "Label7", "Label8"},
        {"Label16", "Label17", "Label18"},
        {"Label25", "Label26", "Label27", "Label28"},
        {"Label35", "Label36"}};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(keysOf(pages[i]), (std::set<std::string>{"caption", "controls",
                                                           "accessibleDetails", "resultLabels"}));
        EXPECT_EQ(pages[i]["caption"].string(), captions[i]);
        std::vector<std::string> resultLabels;
        for (const JsonValue& label : pages[i]["resultLabels"].array()) {
            resultLabels.push_back(label.string());
        }
        EXPECT_EQ(resultLabels, expectedResultLabels[i]);
        expectControlsAsDesigned(pages[i]["controls"], layout::pageLayouts()[i].controls);
        expectDetailsAsDesigned(pages[i]["accessibleDetails"],
                                layout::pageLayouts()[i].accessibleDetails);
    }

    const JsonValue& about = layouts["about"];
    EXPECT_EQ(about["name"].string(), "AboutBox");
    EXPECT_EQ(about["caption"].string(), "О  программе");
    EXPECT_EQ(about["width"].number(), layout::kAboutBoxFrame.width);
    EXPECT_EQ(about["height"].number(), layout::kAboutBoxFrame.height);
    EXPECT_EQ(about["fontPixelHeight"].number(), layout::kAboutBoxFrame.fontPixelHeight);
    expectControlsAsDesigned(about["controls"], layout::aboutLayout());
    expectDetailsAsDesigned(about["accessibleDetails"], layout::aboutAccessibleDetails());
}

// The buttons that act on the window say so in their rows: every «Выход»
// closes it, «О программе» shows the About box, nothing else does either.
TEST(BoundaryTest, WindowActionsAreTheExitAndAboutButtons) {
    const JsonValue layouts = JsonReader::read(zemlix_layouts());
    std::vector<std::string> actions;
    for (const JsonValue& page : layouts["pages"].array()) {
        for (const JsonValue& control : page["controls"].array()) {
            const std::string& action = control["windowAction"].string();
            if (!action.empty()) {
                actions.push_back(control["text"].string() + " " + action);
            }
        }
    }
    // The order is that of the pages and of the controls on them: the first page gives two
    // entries, About before Exit, and each of the other three gives one.
    EXPECT_EQ(actions, (std::vector<std::string>{"О программе about", "Выход close", "Выход close",
                                                 "Выход close", "Выход close"}));
    for (const JsonValue& control : layouts["about"]["controls"].array()) {
        EXPECT_EQ(control["windowAction"].string(), "");
    }
}

TEST(BoundaryTest, StartBlanksTheResultLabelsThenPresetsQ) {
    const std::vector<Event> events = eventsOf(zemlix_start());
    ASSERT_EQ(events.size(), 18U);
    // Runs over the first 17 of the 18 events, which must all be writes of an empty text. The last
    // one, the preset, is checked on its own below.
    for (std::size_t i = 0; i + 1 < events.size(); ++i) {
        EXPECT_EQ(events[i].text, "") << events[i];
        EXPECT_FALSE(events[i].box);
    }
    EXPECT_EQ(events.front(), write("Label5", ""));
    EXPECT_EQ(events[16], write("Label36", ""));
    EXPECT_EQ(events.back(), write("Edit11", "1"));
}

// A change in an input writes the prompt to Label15, the label that a completed calculation blanks
// again.
TEST(BoundaryTest, TriggerChangeShowsThePrompt) {
    EXPECT_EQ(eventsOf(handle("Edit7Change", ",")),
              (std::vector<Event>{write("Label15", kPrompt)}));
}

TEST(BoundaryTest, MissingValuesShowTheMessageAndWriteNothing) {
    // One empty text out of three is enough. The check comes before the heading, so the message
    // box is the only event.
    setTNetworkTexts("14", "", "200");
    EXPECT_EQ(eventsOf(handle("Button4Click", ",")),
              (std::vector<Event>{box("message", "Введите недостающие величины")}));
}

TEST(BoundaryTest, ConversionErrorStopsAfterTheHeading) {
    // The text is wrong but not empty, so it passes the check for missing values, and the heading
    // is already written when the conversion fails. Label15 is not blanked, as that follows only
    // after the conversions.
    setTNetworkTexts("abc", "50", "200");
    EXPECT_EQ(eventsOf(handle("Button4Click", ".")),
              (std::vector<Event>{write("Label16", kHeading),
                                  box("error", "'abc' is not a valid floating point value.")}));
}

TEST(BoundaryTest, MathErrorBoxComesInTheMiddleOfTheCalculation) {
    // A negative inductance: the coil's square root fails after the
    // heading is written and before the result line is.
    setText("Edit12", "-5");
    setText("Edit13", "10");
    setText("Edit14", "20");
    // A math box does not end the handler as an error box does: the calculation goes on with the
    // NaN, and the result line is written with NAN in it.
    EXPECT_EQ(eventsOf(handle("Button8Click", ",")),
              (std::vector<Event>{write("Label35", kHeading), write("Label34", ""),
                                  box("math", "sqrt: DOMAIN error"),
                                  write("Label36", "Число витков = NAN")}));
}

TEST(BoundaryTest, MathErrorBoxThenTheErrorOfALaterConversion) {
    // The input filter takes its square root before it reads the frequency.
    setText("Edit4", " ");
    setText("Edit1", "-50");
    setText("Edit2", "12,5");
    setText("Edit3", "1");
    EXPECT_EQ(eventsOf(handle("Button1Click", ",")),
              (std::vector<Event>{box("math", "sqrt: DOMAIN error"), write("Label5", kHeading),
                                  write("Label9", ""),
                                  box("error", "' ' is not a valid floating point value.")}));
}

TEST(BoundaryTest, CompletedTNetworkInBothSeparators) {
    setTNetworkTexts("14", "50", "200");
    EXPECT_EQ(eventsOf(handle("Button4Click", ",")),
              (std::vector<Event>{write("Label16", kHeading), write("Label15", ""),
                                  write("Label17", "Индуктивность катушек L1 и L2= 1,14 мкГн"),
                                  write("Label18", "Величина емкости С1 = 113,74 пФ")}));
    // The same texts are used again without being set. They contain no separator, so they read
    // alike both times, and only the results differ: 1,14 becomes 1.14.
    EXPECT_EQ(eventsOf(handle("Button4Click", ".")),
              (std::vector<Event>{write("Label16", kHeading), write("Label15", ""),
                                  write("Label17", "Индуктивность катушек L1 и L2= 1.14 мкГн"),
                                  write("Label18", "Величина емкости С1 = 113.74 пФ")}));
}

TEST(BoundaryTest, TextsAreReadWithTheSeparatorGiven) {
    // The separator given with the call decides, for reading as for writing: with the full stop, a
    // text with a comma is not a number, and the message quotes it as it was typed.
    setTNetworkTexts("14,0", "50", "200");
    const std::vector<Event> events = eventsOf(handle("Button4Click", "."));
    EXPECT_EQ(events.back(), box("error", "'14,0' is not a valid floating point value."));
}

TEST(BoundaryTest, HandlersThatAreNotAPagesDoNothing) {
    for (const char* handler :
         {"Button2Click", "Button3Click", "Button9Click", "", "Edit5Change"}) {
        // An unknown name, the empty one included, gives an empty list of events and no error box.
        EXPECT_STREQ(handle(handler, "."), "[]") << handler;
    }
}

// The handler stops where the memory runs out, here at the conversion
// message that quotes a huge text, and the page still shows what it did
// before and then the error box; with no memory at all, the box alone. The
// page goes on afterwards.
TEST(BoundaryTest, RunningOutOfMemoryShowsTheErrorBox) {
    // The text has 1,048,576 bytes, and the limit below is 1,048,608. A copy with its closing NUL
    // needs 1,048,577, or 1,048,592 when rounded up, and fits. The message needs 1,048,616 and is
    // refused.
    const std::string huge(1 << 20, 'x');
    setTNetworkTexts(huge, "50", "200");
    const Event outOfMemory = box("error", "Out of memory.");
    // Declared outside the blocks, as the answer is read only after the refusal has ended: the
    // reader needs memory of its own.
    const char* answer = nullptr;
    {
        // Copies of the text still fit, even where the library rounds a
        // string's room up to 16 bytes; the message, 40 bytes longer, does
        // not.
        const RefusedAllocations refused(huge.size() + 32);
        answer = handle("Button4Click", ".");
    }
    // The heading was written before the memory ran out and is kept in the answer, ahead of the
    // error box.
    EXPECT_EQ(eventsOf(answer), (std::vector<Event>{write("Label16", kHeading), outOfMemory}));
    {
        const RefusedAllocations refused(0);
        answer = handle("Button4Click", ".");
    }
    EXPECT_EQ(eventsOf(answer), std::vector<Event>{outOfMemory});

    setTNetworkTexts("14", "50", "200");
    EXPECT_EQ(eventsOf(handle("Button4Click", ".")).back(),
              write("Label18", "Величина емкости С1 = 113.74 пФ"));
}

TEST(BoundaryTest, NullStringsReadAsEmpty) {
    // Edit5 gets a null text of size 0, which must count as empty. The next call has a null
    // control name, and its 14 must not end up in Edit5, or the values would be complete and no
    // message would come.
    zemlix_set_text("Edit5", 5, nullptr, 0);
    zemlix_set_text(nullptr, 0, "14", 2);
    setText("Edit6", "50");
    setText("Edit7", "200");
    // The sizes are given by hand here because the helpers take views: Button4Click has 12
    // characters, and the separator is null with size 0.
    EXPECT_EQ(eventsOf(zemlix_handle("Button4Click", 12, nullptr, 0)),
              (std::vector<Event>{box("message", "Введите недостающие величины")}));
    EXPECT_STREQ(zemlix_handle(nullptr, 0, ".", 1), "[]");
}

// A text is its bytes, a NUL included, as in the window and zemlix-calc;
// bytes that are not UTF-8 come back as U+FFFD, as zemlix-calc writes them.
TEST(BoundaryTest, TextsWithNulAndControlCharactersReachTheConversion) {
    // The suffix s keeps the bytes after a NUL, where a plain literal would end. If the boundary
    // stopped at the NUL, 14\0abc would read as a valid 14 and the calculation would finish
    // without an error box.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"14\0abc"s, "14\0abc"s}, {"\0"s, "\0"s},           {"1\x01\x1f\x7f"s, "1\x01\x1f\x7f"s},
        {"1\b4\f"s, "1\b4\f"s},   {"14\xff"s, "14\uFFFD"s},
    };
    for (const auto& [text, quoted] : cases) {
        setTNetworkTexts(text, "50", "200");
        // Each text must come back whole inside the quotes of the message. Only \xff changes on
        // the way, into U+FFFD, as JSON text cannot hold that byte. The text of a single NUL shows
        // that one byte is enough not to count as missing.
        EXPECT_EQ(eventsOf(handle("Button4Click", ".")),
                  (std::vector<Event>{
                      write("Label16", kHeading),
                      box("error", "'" + quoted + "' is not a valid floating point value.")}));
    }
}

}  // namespace
}  // namespace zemlix::web
