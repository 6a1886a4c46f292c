// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designed_controls.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bevel_panel.h"
#include "fitted_label.h"
#include "picture_label.h"
#include "utf8_text.h"

namespace zemlix::app {

using layout::AccessibleDetail;
using layout::ControlDescription;
using layout::ControlKind;
using layout::FontColour;
using layout::FontDescription;

namespace {

// Builds Qt widgets from the rows of a layout. createControls takes the rows in order;
// createControl has makeWidget choose the widget for each, then names it, sets its font and places
// it, and the result enters a map under its name. Later rows find their parents in that map, so a
// parent's row must precede its children's. applyAccessibleDetails works on such a finished map,
// linking captions and adding descriptions. Both look names up through requireNamed, which throws
// for one that is absent.
QColor colourOf(FontColour colour) {
    switch (colour) {
        case FontColour::Blue:
            return QColor(0x00, 0x00, 0xFF);
        case FontColour::Red:
            return QColor(0xFF, 0x00, 0x00);
        case FontColour::WindowText:
            break;
    }
    return {};
}

void applyFont(QWidget* control, const FontDescription& font) {
    control->setFont(designFont(font.pixelHeight, font.bold));
    // The default colour leaves the palette alone, so the control keeps its inherited text colour.
    // colourOf returns an invalid QColor for that case, which must not reach the palette.
    if (font.colour != FontColour::WindowText) {
        // A copy is changed and set back, which keeps the control's other palette roles.
        QPalette palette = control->palette();
        palette.setColor(QPalette::WindowText, colourOf(font.colour));
        control->setPalette(palette);
    }
}

QWidget* requireNamed(const QHash<QString, QWidget*>& controls, std::string_view name) {
    // value() gives a null pointer for an unknown name and inserts nothing.
    QWidget* control = controls.value(fromUtf8(name));
    if (control == nullptr) {
        throw std::out_of_range("The layout has no control named " + std::string(name));
    }
    return control;
}

QWidget* makeWidget(const ControlDescription& description, QWidget* parent) {
    const QString text = fromUtf8(description.text);
    switch (description.kind) {
        case ControlKind::Label: {
            auto* label = new FittedLabel(text, parent);
            // `options` is a set of bits, and each kind tests only the bit that concerns it.
            label->setWordWrap((description.options & layout::kWordWrap) != 0);
            return label;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(text, parent);
            // Qt cuts a longer text to 32,767 characters without a word; a
            // page's input is a text of any length, quoted whole by its
            // conversion error as in zemlix-calc and the web page.
            edit->setMaxLength(std::numeric_limits<int>::max());
            return edit;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(text, parent);
            const bool isDefault = (description.options & layout::kDefaultButton) != 0;
            // Qt makes buttons in a dialog auto-default on its own, so that a focused one takes
            // the Enter key. Switching this off for the others leaves Enter to the designed
            // default button.
            button->setAutoDefault(isDefault);
            button->setDefault(isDefault);
            return button;
        }
        case ControlKind::GroupBox:
            return new QGroupBox(text, parent);
        case ControlKind::Image: {
            auto* image = new PictureLabel(text, parent);
            image->setScaledContents((description.options & layout::kStretch) != 0);
            return image;
        }
        case ControlKind::Panel:
            // A panel's text is not used.
            return new BevelPanel(parent);
    }
    return nullptr;
}

}  // namespace

QFont designFont(int pixelHeight, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    // Pixels rather than points: the letters then keep their proportion to the controls, whose
    // geometry is in pixels too, whatever the screen's DPI.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QHash<QString, QWidget*> createControls(const std::vector<ControlDescription>& layout,
                                        QWidget* root) {
    QHash<QString, QWidget*> created;
    for (const ControlDescription& description : layout) {
        // Given a row P without a parent and then a row E naming P, P goes on `root` and E on P.
        // In the reverse order E throws, and controls made before it stay on `root`.
        QWidget* parent =
            description.parent.empty() ? root : requireNamed(created, description.parent);
        QWidget* control = createControl(description, parent);
        // A repeated name replaces the earlier entry: the first widget still exists on its parent
        // but can no longer be found by name.
        created.insert(control->objectName(), control);
    }
    return created;
}

void applyAccessibleDetails(const std::vector<AccessibleDetail>& details,
                            const QHash<QString, QWidget*>& controls) {
    for (const AccessibleDetail& detail : details) {
        QWidget* control = requireNamed(controls, detail.control);
        if (!detail.captionLabel.empty()) {
            // The cast accepts any QLabel subclass, FittedLabel included, and gives null for other
            // widgets.
            auto* caption = qobject_cast<QLabel*>(requireNamed(controls, detail.captionLabel));
            if (caption == nullptr) {
                throw std::invalid_argument("The caption " + std::string(detail.captionLabel) +
                                            " is not a label");
            }
            caption->setBuddy(control);
        }
        // An empty field means nothing to set, so a row may carry a caption, a description or
        // both.
        if (!detail.description.empty()) {
            control->setAccessibleDescription(fromUtf8(detail.description));
        }
    }
}

QWidget* createControl(const ControlDescription& description, QWidget* parent) {
    QWidget* control = makeWidget(description, parent);
    control->setObjectName(fromUtf8(description.name));
    if (description.font) {
        applyFont(control, *description.font);
    }
    // The position is relative to the parent control. For a FittedLabel the size is only a start:
    // when shown it fits itself to its text, keeping this width only if it wraps words.
    control->setGeometry(description.left, description.top, description.width, description.height);
    return control;
}

}  // namespace zemlix::app
