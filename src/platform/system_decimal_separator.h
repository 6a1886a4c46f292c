// The decimal separator of the user's regional settings.
#pragma once

#include "decimal_separator.h"

namespace zemlix::platform {

// Read as Qt reads the system locale (LC_ALL, LC_NUMERIC, LANG); the full
// stop when it is unknown.
calc::DecimalSeparator systemDecimalSeparator();

}  // namespace zemlix::platform
