// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The designed layout of a window as data: one row per control, in creation
// order, with its kind, place, text, font, tab order and handler, the way the
// window designer keeps it. The windows build themselves from these rows.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zemlix::layout {

enum class ControlKind { Label, Edit, Button, GroupBox, Image, Panel };

enum class FontColour { WindowText, Blue, Red };

// A font of its own; a control without one inherits its parent's.
struct FontDescription {
    int pixelHeight = 16;
    FontColour colour = FontColour::WindowText;
    bool bold = false;
};

// Behaviour beyond the kind's defaults.
enum ControlOption : unsigned {
    kNoOptions = 0,
    kStretch = 1u << 0,        // an image scaled to fill its control
    kWordWrap = 1u << 1,       // a label that keeps its width and wraps
    kDefaultButton = 1u << 2,  // the button that Enter presses
};

inline constexpr int kNoTabStop = -1;

// What a button does to the window itself rather than to a page's numbers:
// the About box, or closing the window. Front ends that cannot call the
// window's handlers by name (the web page) act on this instead.
enum class WindowAction { None, ShowAbout, Close };

struct ControlDescription {
    ControlKind kind;
    std::string_view name;
    std::string_view parent;  // a group box or panel; empty for the page itself
    int left;
    int top;
    int width;
    int height;
    std::string_view text;  // UTF-8 caption or text; an image's picture resource
    std::optional<FontDescription> font = std::nullopt;
    int tabOrder = kNoTabStop;
    std::string_view handler = {};  // bound to a click or a change of text
    unsigned options = kNoOptions;
    WindowAction windowAction = WindowAction::None;
};

// What assistive technology cannot learn from a control's kind and text:
// the label beside an edit that captions it, or what a picture shows, in
// words. Nothing of it changes what the window shows.
struct AccessibleDetail {
    std::string_view control;
    std::string_view captionLabel = {};  // for an edit: the label that names it
    std::string_view description = {};   // for a picture: UTF-8, what it shows
};

// A window's own frame as designed: its name, caption, the size of its
// client area and the font its controls inherit.
struct FrameLayout {
    std::string_view name;
    std::string_view caption;
    int width;
    int height;
    int fontPixelHeight;
};

struct PageLayout {
    std::string_view caption;
    std::vector<ControlDescription> controls;
    std::vector<AccessibleDetail> accessibleDetails;
};

}  // namespace zemlix::layout
