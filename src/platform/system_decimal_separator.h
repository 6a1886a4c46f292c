// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The decimal separator of the user's regional settings.
#pragma once

#include "decimal_separator.h"

namespace zemlix::platform {

// Read as Qt reads the system locale: the first of LC_ALL, LC_NUMERIC and
// LANG that is set names the locale (Qt knows ru_RU.UTF-8 even where the
// system has not generated it); the full stop when none is set or the name
// is unknown. Read afresh at every call, so that a change announced while the
// program runs takes effect.
calc::DecimalSeparator systemDecimalSeparator();

}  // namespace zemlix::platform
