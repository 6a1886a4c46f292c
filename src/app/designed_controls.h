// Makes the Qt widget for one row of a designed layout.
#pragma once

#include <QFont>
#include <QWidget>

#include "designed_layout.h"

namespace zemlix::app {

// The sans font that the windows are designed in. Liberation Sans has the
// metrics of the classic Windows sans fonts and Cyrillic letters; heights
// are pixels, as designed.
QFont designFont(int pixelHeight, bool bold = false);

// Creates the control on `parent` at its designed place, with its text,
// font and kind's behaviour, named by its designed name; a label is a
// FittedLabel, an image a PictureLabel. Handlers and tab order are left to the window that owns the
// control.
QWidget* createControl(const ControlDescription& description, QWidget* parent);

}  // namespace zemlix::app
