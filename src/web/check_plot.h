// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check's plot as SVG shapes placed here, so that the page only creates
// what it is given: the SWR of the network as shown and of the matched one
// from f/2 to 2f, and their transfer from f/2 to 4f with f, 2f and 3f
// marked. Coordinates are in the units of the view box, which is about as
// wide as a phone's column, so that its text reads there at its own size.
#pragma once

#include "check_curves.h"
#include "decimal_separator.h"
#include "json_writer.h"
#include "page_check.h"

namespace zemlix::web {

// Writes {"viewBox", "label", "shapes": [{"tag", "attrs": {...}, "text"}]};
// `label` says what the plot shows, for screen readers.
void writeCheckPlot(json::JsonWriter& json, const check::PageCheck& check,
                    const check::CheckCurves& curves, const calc::DecimalSeparator& separator);

}  // namespace zemlix::web
