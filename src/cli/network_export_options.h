// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options that write a page's network for other programs instead of
// its results: --sweep FROM:TO:POINTS with --format, or --spice. They come
// right after the page's name, in any order, before the page's texts.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "decimal_separator.h"
#include "page_commands.h"
#include "sweep.h"
#include "sweep_writer.h"

namespace zemlix::cli {

struct SweepExport {
    check::SweepRange range;
    check::SweepFormat format = check::SweepFormat::Tsv;
};

struct SpiceExport {};

struct NetworkExportOptions {
    std::variant<SweepExport, SpiceExport> kind;
    std::span<const std::string_view> texts;  // the page's texts, after the options
};

// Whether the options after the page's name ask for an export: --sweep or
// --spice among them, before the first text.
bool asksForNetworkExport(std::span<const std::string_view> arguments);

// The options and the page's texts, or what is wrong with them. FROM and
// TO are read with the locale's `separator` or a full stop.
std::variant<NetworkExportOptions, std::string> parseNetworkExportOptions(
    const PageCommand& command, std::span<const std::string_view> arguments,
    const calc::DecimalSeparator& separator);

}  // namespace zemlix::cli
