// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout_json.h"

#include <vector>

#include "about_layout.h"
#include "designed_layout.h"
#include "json_writer.h"
#include "page_layouts.h"

namespace zemlix::web {

namespace {

using app::AccessibleDetail;
using app::ControlDescription;
using json::JsonWriter;

std::string_view kindName(app::ControlKind kind) {
    switch (kind) {
        case app::ControlKind::Label:
            return "Label";
        case app::ControlKind::Edit:
            return "Edit";
        case app::ControlKind::Button:
            return "Button";
        case app::ControlKind::GroupBox:
            return "GroupBox";
        case app::ControlKind::Image:
            return "Image";
        case app::ControlKind::Panel:
            return "Panel";
    }
    return "";
}

std::string_view colourName(app::FontColour colour) {
    switch (colour) {
        case app::FontColour::WindowText:
            return "WindowText";
        case app::FontColour::Blue:
            return "Blue";
        case app::FontColour::Red:
            return "Red";
    }
    return "";
}

void writeFrame(JsonWriter& json, const app::FrameLayout& frame) {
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
    json.value((control.options & app::kStretch) != 0);
    json.key("wordWrap");
    json.value((control.options & app::kWordWrap) != 0);
    json.key("defaultButton");
    json.value((control.options & app::kDefaultButton) != 0);
    json.endObject();
}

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
    const app::NotebookLayout& notebook = app::kNotebookLayout;
    json.key("window");
    json.beginObject();
    writeFrame(json, app::kMainWindowFrame);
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

std::string layoutsJson() {
    JsonWriter json;
    json.beginObject();
    writeWindow(json);
    json.key("pages");
    json.beginArray();
    for (const app::PageLayout& page : app::pageLayouts()) {
        json.beginObject();
        json.key("caption");
        json.value(page.caption);
        writeControlsAndDetails(json, page.controls, page.accessibleDetails);
        json.endObject();
    }
    json.endArray();
    json.key("about");
    json.beginObject();
    writeFrame(json, app::kAboutBoxFrame);
    writeControlsAndDetails(json, app::aboutLayout(), app::aboutAccessibleDetails());
    json.endObject();
    json.endObject();
    return json.text();
}

}  // namespace zemlix::web
