// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout_json.h"

#include <vector>

#include "about_layout.h"
#include "calculator_page.h"
#include "designed_layout.h"
#include "json_writer.h"
#include "page_layouts.h"
#include "page_registry.h"

namespace zemlix::web {

namespace {

using json::JsonWriter;
using layout::AccessibleDetail;
using layout::ControlDescription;

// Turns the layout tables into one JSON document: layoutsJson writes the window, then the pages,
// then the About box. The window and the About box share writeFrame, and the pages and the About
// box share writeControlsAndDetails. These two and writeResultLabels write bare members, so their
// caller must have an object open, while writeControl opens and closes its own. The name functions
// turn enumerators into fixed words that the reader of the JSON compares, so changing a word
// changes the format.
std::string_view kindName(layout::ControlKind kind) {
    switch (kind) {
        case layout::ControlKind::Label:
            return "Label";
        case layout::ControlKind::Edit:
            return "Edit";
        case layout::ControlKind::Button:
            return "Button";
        case layout::ControlKind::GroupBox:
            return "GroupBox";
        case layout::ControlKind::Image:
            return "Image";
        case layout::ControlKind::Panel:
            return "Panel";
    }
    // The switch has no default, which lets a compiler warn about a new kind without a name. Only
    // a value outside the cases above gets here.
    return "";
}

// Colours go out as names and not as shades, so the reader of the JSON chooses the actual colour
// for each.
std::string_view colourName(layout::FontColour colour) {
    switch (colour) {
        case layout::FontColour::WindowText:
            return "WindowText";
        case layout::FontColour::Blue:
            return "Blue";
        case layout::FontColour::Red:
            return "Red";
    }
    return "";
}

std::string_view windowActionName(layout::WindowAction action) {
    switch (action) {
        case layout::WindowAction::None:
            // A control without an action still has the key, with an empty text.
            return "";
        case layout::WindowAction::ShowAbout:
            return "about";
        case layout::WindowAction::Close:
            return "close";
    }
    return "";
}

// The labels that a page's calculation fills, its heading first: what shows
// as belonging to other inputs once these change.
void writeResultLabels(JsonWriter& json, const calc::CalculatorPage& page) {
    // The result lines are given by their labels' control names, the same names by which WebPages
    // looks up the numbers after a calculation.
    json.key("resultLabels");
    json.beginArray();
    json.value(page.heading);
    for (const calc::ResultLine& line : page.resultLines) {
        json.value(line.label);
    }
    json.endArray();
}

// Leaves the surrounding object open, so that the caller can add more members, as the window does
// with its notebook and the About box with its controls.
void writeFrame(JsonWriter& json, const layout::FrameLayout& frame) {
    json.key("name");
    json.value(frame.name);
    json.key("caption");
    json.value(frame.caption);
    json.key("width");
    json.value(frame.width);
    json.key("height");
    json.value(frame.height);
    json.key("fontPixelHeight");
    json.value(frame.fontPixelHeight);
}

void writeControl(JsonWriter& json, const ControlDescription& control) {
    json.beginObject();
    json.key("kind");
    json.value(kindName(control.kind));
    json.key("name");
    json.value(control.name);
    json.key("parent");
    json.value(control.parent);
    json.key("left");
    json.value(control.left);
    json.key("top");
    json.value(control.top);
    json.key("width");
    json.value(control.width);
    json.key("height");
    json.value(control.height);
    json.key("text");
    json.value(control.text);
    json.key("font");
    // A control without a font entry gets an explicit null, so the key is present for every
    // control.
    if (control.font) {
        json.beginObject();
        json.key("pixelHeight");
        json.value(control.font->pixelHeight);
        json.key("colour");
        json.value(colourName(control.font->colour));
        json.key("bold");
        json.value(control.font->bold);
        json.endObject();
    } else {
        json.null();
    }
    json.key("tabOrder");
    json.value(control.tabOrder);
    json.key("handler");
    json.value(control.handler);
    json.key("stretch");
    // options is a set of bits. The comparison makes each flag a bool, which picks the overload
    // that writes true or false; the masked number itself would not come out that way.
    json.value((control.options & layout::kStretch) != 0);
    json.key("wordWrap");
    json.value((control.options & layout::kWordWrap) != 0);
    json.key("defaultButton");
    json.value((control.options & layout::kDefaultButton) != 0);
    json.key("windowAction");
    json.value(windowActionName(control.windowAction));
    json.endObject();
}

// Writes two separate arrays. A detail is not nested in its control but refers to it by name, so
// the reader has to join them.
void writeControlsAndDetails(JsonWriter& json, const std::vector<ControlDescription>& controls,
                             const std::vector<AccessibleDetail>& details) {
    json.key("controls");
    json.beginArray();
    for (const ControlDescription& control : controls) {
        writeControl(json, control);
    }
    json.endArray();
    json.key("accessibleDetails");
    json.beginArray();
    for (const AccessibleDetail& detail : details) {
        json.beginObject();
        json.key("control");
        json.value(detail.control);
        json.key("captionLabel");
        json.value(detail.captionLabel);
        json.key("description");
        json.value(detail.description);
        json.endObject();
    }
    json.endArray();
}

void writeWindow(JsonWriter& json) {
    const layout::NotebookLayout& notebook = layout::kNotebookLayout;
    json.key("window");
    json.beginObject();
    writeFrame(json, layout::kMainWindowFrame);
    // The notebook is an object inside the window's. It has a position and no caption, so its
    // members are written here and not by writeFrame.
    json.key("notebook");
    json.beginObject();
    json.key("name");
    json.value(notebook.name);
    json.key("left");
    json.value(notebook.left);
    json.key("top");
    json.value(notebook.top);
    json.key("width");
    json.value(notebook.width);
    json.key("height");
    json.value(notebook.height);
    json.key("fontPixelHeight");
    json.value(notebook.fontPixelHeight);
    json.endObject();
    json.endObject();
}

}  // namespace

// Takes no input and keeps nothing between calls: each call builds the whole document anew from
// the tables.
std::string layoutsJson() {
    JsonWriter json;
    json.beginObject();
    writeWindow(json);
    json.key("pages");
    json.beginArray();
    // Layouts and calculators are two lists joined by index alone. They must have the same order,
    // and there must be a calculator for every layout, or a page would get another one's result
    // labels.
    const auto calculators = calc::calculatorPages();
    for (std::size_t i = 0; i < layout::pageLayouts().size(); ++i) {
        const layout::PageLayout& page = layout::pageLayouts()[i];
        json.beginObject();
        json.key("caption");
        json.value(page.caption);
        writeControlsAndDetails(json, page.controls, page.accessibleDetails);
        writeResultLabels(json, *calculators[i]);
        json.endObject();
    }
    json.endArray();
    json.key("about");
    json.beginObject();
    // The About box has no calculation behind it, so unlike a page it gets no "resultLabels".
    writeFrame(json, layout::kAboutBoxFrame);
    writeControlsAndDetails(json, layout::aboutLayout(), layout::aboutAccessibleDetails());
    json.endObject();
    json.endObject();
    return json.text();
}

}  // namespace zemlix::web
