// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A page's check as a JSON value for scripts: numbers at full double
// precision in SI-free page units (ohms, MHz, dB, V, A, µH, pF), null for
// whatever cannot be had, every key always present, keys in sorted order.
//
// A network page:
//   {"band_mhz":[low,high], "elements":[{"name","peak_voltage_v",
//    "rms_current_a"}...], "harmonics_db":[2f,3f],
//    "input_impedance_ohm":[re,im], "loaded_q", "matched":{"min_q","swr",
//    "values":{"C1","C2","L1"} or null}, "mismatch_loss_db", "reflection",
//    "return_loss_db", "swr", "transfer_db"}
// The coil page:
//   {"deviation_percent", "nagaoka_inductance_uh", "nagaoka_turns"}
// and null where there is no check at all.
#pragma once

#include <string>

#include "page_check.h"

namespace zemlix::check {

std::string checkJson(const PageCheck& check);

}  // namespace zemlix::check
