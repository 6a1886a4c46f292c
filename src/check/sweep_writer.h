// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A ladder's sweep in the format asked: a table with a header line (TSV,
// or RFC 4180 CSV) with the locale's decimal separator, JSON Lines with
// JSON's numbers, or a Touchstone file of the network alone.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "decimal_separator.h"
#include "ladder.h"
#include "sweep.h"

namespace zemlix::check {

enum class SweepFormat { Tsv, Csv, JsonLines, Touchstone };

// Where written text goes, piece by piece: a stream, a string, a file.
using TextSink = std::function<void(std::string_view)>;

// Writes one row or object per frequency; numbers in the shortest text
// that reads back as the same double. `title` heads a Touchstone file.
void writeSweep(const Ladder& ladder, const SweepRange& range, SweepFormat format,
                std::string_view title, const calc::DecimalSeparator& separator,
                const TextSink& out);

}  // namespace zemlix::check
