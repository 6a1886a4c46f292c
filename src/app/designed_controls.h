// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the Qt widget for one row of a designed layout.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <QWidget>
#include <vector>

#include "designed_layout.h"

namespace zemlix::app {

// The sans font that the windows are designed in. Liberation Sans has the
// metrics of the classic Windows sans fonts and Cyrillic letters; heights
// are pixels, as designed.
QFont designFont(int pixelHeight, bool bold = false);

// Creates the control on `parent` at its designed place, with its text,
// font and kind's behaviour, named by its designed name; a label is a
// FittedLabel, an image a PictureLabel. Handlers and tab order are left to
// the window that owns the control.
QWidget* createControl(const layout::ControlDescription& description, QWidget* parent);

// Creates every control of `layout` in order, on `root` or on the earlier
// control that a row names as its parent, and gives them back by name.
// Throws std::out_of_range for a parent that the layout has not created.
QHash<QString, QWidget*> createControls(const std::vector<layout::ControlDescription>& layout,
                                        QWidget* root);

// Gives assistive technology what the rows cannot: each captioned edit gets
// its label as buddy, which Qt reports as the edit's name and as the label
// relation between them (no caption has a mnemonic, so no label's look
// changes), and each described picture its description. Throws
// std::out_of_range for a control missing from `controls`, and
// std::invalid_argument for a caption that is not a label.
void applyAccessibleDetails(const std::vector<layout::AccessibleDetail>& details,
                            const QHash<QString, QWidget*>& controls);

}  // namespace zemlix::app
