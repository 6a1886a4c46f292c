// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network_export_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace zemlix::cli {

namespace {

// Reads the options that turn a page's run into a network export and checks them against each
// other and against the page. `asksForNetworkExport` only looks for a sweep or SPICE option;
// `parseNetworkExportOptions` does the full reading and gives either the options or the text of
// the first problem it meets. The range of a sweep is kept as text until the options and the
// number of texts have passed, and `sweepRangeOf` then splits and converts it.
constexpr std::string_view kSweep = "--sweep";
constexpr std::string_view kSweepIs = "--sweep=";
constexpr std::string_view kSpice = "--spice";
constexpr std::string_view kFormat = "--format";
constexpr std::string_view kFormatIs = "--format=";
// The message about POINTS in `sweepRangeOf` spells this number out, so the two have to change
// together.
constexpr std::size_t kMostPoints = 1'000'000;

// No number starts with "--", so the page's texts start at the first
// argument that does not.
bool isOption(std::string_view argument) { return argument.starts_with("--"); }

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Names match exactly, in lower case; nullopt means an unknown name.
std::optional<check::SweepFormat> sweepFormatNamed(std::string_view name) {
    if (name == "tsv") {
        return check::SweepFormat::Tsv;
    }
    if (name == "csv") {
        return check::SweepFormat::Csv;
    }
    if (name == "json") {
        return check::SweepFormat::JsonLines;
    }
    if (name == "touchstone") {
        return check::SweepFormat::Touchstone;
    }
    return std::nullopt;
}

// A positive finite number in the locale's way or with a full stop.
std::optional<double> frequencyOf(std::string_view text, const calc::DecimalSeparator& separator) {
    std::string plain(text);
    // `from_chars` knows only the full stop, whatever the locale, so each separator is turned into
    // one: 7,1 becomes 7.1. The search goes on behind the new full stop, which also ends the loop
    // when the separator is a full stop itself.
    for (std::size_t at = plain.find(separator.utf8()); at != std::string::npos;
         at = plain.find(separator.utf8(), at + 1)) {
        plain.replace(at, separator.utf8().size(), ".");
    }
    double value = 0.0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // `from_chars` stops at the first character it cannot use, so the end pointer is compared too:
    // 30MHz would otherwise pass as 30. It also reads words such as inf and nan, which `isfinite`
    // turns away.
    if (plain.empty() || result.ec != std::errc() || result.ptr != plain.data() + plain.size() ||
        !std::isfinite(value) || value <= 0.0) {
        return std::nullopt;
    }
    return value;
}

// An unsigned type makes `from_chars` refuse a minus sign, and a number too large for it comes
// back as an error. So 300 is taken, while -3, 3.5 and 1000001 are not.
std::optional<std::size_t> pointsOf(std::string_view text) {
    std::size_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        value < 1 || value > kMostPoints) {
        return std::nullopt;
    }
    return value;
}

std::variant<check::SweepRange, std::string> sweepRangeOf(std::string_view text,
                                                          const calc::DecimalSeparator& separator) {
    const std::size_t firstColon = text.find(':');
    const std::size_t secondColon =
        firstColon == text.npos ? text.npos : text.find(':', firstColon + 1);
    // Exactly two colons pass. In 1:30:300 they stand at 1 and 4, which gives 1, then the two
    // characters from place 2, then 300. Both 1:30 and 1:2:3:4 are refused.
    if (secondColon == text.npos || text.find(':', secondColon + 1) != text.npos) {
        return "--sweep takes FROM:TO:POINTS, such as 1:30:300, not " + quoted(text);
    }
    const std::string_view fromText = text.substr(0, firstColon);
    const std::string_view toText = text.substr(firstColon + 1, secondColon - firstColon - 1);
    const std::string_view pointsText = text.substr(secondColon + 1);
    const std::optional<double> from = frequencyOf(fromText, separator);
    if (!from) {
        return "FROM of --sweep is no positive frequency in MHz: " + quoted(fromText);
    }
    const std::optional<double> to = frequencyOf(toText, separator);
    if (!to) {
        return "TO of --sweep is no positive frequency in MHz: " + quoted(toText);
    }
    const std::optional<std::size_t> points = pointsOf(pointsText);
    if (!points) {
        return "POINTS of --sweep is no whole number from 1 to 1000000: " + quoted(pointsText);
    }
    // One point has no step, so both ends must be the same number: 5:5:1 passes and 5:6:1 does
    // not.
    if (*points == 1 && *from != *to) {
        return std::string("--sweep of one point needs FROM equal to TO");
    }
    // Two or more points need a rising range, so 5:5:2 and 30:1:300 are refused. Neither end can
    // be NaN here, as `frequencyOf` lets only finite numbers through.
    if (*points > 1 && !(*from < *to)) {
        return std::string("--sweep needs FROM below TO");
    }
    return check::SweepRange{*from, *to, *points};
}

}  // namespace

// The scan ends at the first argument without the two dashes, so a --sweep among the page's texts
// does not count. The value after a bare --format is stepped over, so it is not taken for an
// option itself.
bool asksForNetworkExport(std::span<const std::string_view> arguments) {
    for (std::size_t i = 0; i < arguments.size() && isOption(arguments[i]); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == kSweep || argument.starts_with(kSweepIs) || argument == kSpice) {
            return true;
        }
        if (argument == kFormat) {
            ++i;  // its value
        }
    }
    return false;
}

// The `texts` of the result are a view into `arguments`, which has to outlive it. Problems are
// reported in the order of the checks, so a wrong number of texts is named before a bad sweep
// range.
std::variant<NetworkExportOptions, std::string> parseNetworkExportOptions(
    const PageCommand& command, std::span<const std::string_view> arguments,
    const calc::DecimalSeparator& separator) {
    std::optional<std::string_view> sweepText;
    std::optional<check::SweepFormat> format;
    bool spice = false;
    std::size_t i = 0;
    for (; i < arguments.size() && isOption(arguments[i]); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == kSpice) {
            if (spice) {
                return std::string("--spice is given twice");
            }
            spice = true;
            continue;
        }
        const bool isSweep = argument == kSweep || argument.starts_with(kSweepIs);
        const bool isFormat = argument == kFormat || argument.starts_with(kFormatIs);
        if (!isSweep && !isFormat) {
            return "unknown option " + quoted(argument) + " with --sweep or --spice";
        }
        std::string_view value;
        // A bare option takes the next argument whatever it looks like, and `i` moves on so that
        // the loop does not read it again. In the other form the value is all that follows the
        // first equals sign, and it may be empty.
        if (argument == kSweep || argument == kFormat) {
            if (i + 1 == arguments.size()) {
                return std::string(argument) + " needs a value";
            }
            value = arguments[++i];
        } else {
            value = argument.substr(argument.find('=') + 1);
        }
        if (isSweep) {
            if (sweepText) {
                return std::string("--sweep is given twice");
            }
            sweepText = value;
            continue;
        }
        // An unknown name returns at once below, so a `format` that is set here means an earlier
        // --format.
        if (format) {
            return std::string("--format is given twice");
        }
        format = sweepFormatNamed(value);
        if (!format) {
            return "unknown format " + quoted(value) + "; use tsv, csv, json or touchstone";
        }
    }
    const std::span<const std::string_view> texts = arguments.subspan(i);
    // Only two dashes make an option, so a text such as -5 still counts as a text.
    if (std::any_of(texts.begin(), texts.end(), isOption)) {
        return std::string("options go right after the page's name, before its texts");
    }
    if (texts.size() < command.requiredTexts() || texts.size() > command.mostTexts()) {
        return "page " + std::string(command.name()) + " takes " + std::string(command.usage());
    }
    if (spice) {
        if (sweepText) {
            return std::string("--sweep and --spice do not go together");
        }
        if (format) {
            return std::string("--format goes with --sweep, not with --spice");
        }
        return NetworkExportOptions{SpiceExport{}, texts};
    }
    // Without --spice, a sweep is all that is left to export, so --format alone is refused.
    if (!sweepText) {
        return std::string("--format goes with --sweep");
    }
    auto range = sweepRangeOf(*sweepText, separator);
    if (auto* problem = std::get_if<std::string>(&range)) {
        // The text lies inside `range`, so it is moved out explicitly; a plain return would copy
        // it.
        return std::move(*problem);
    }
    return NetworkExportOptions{
        SweepExport{std::get<check::SweepRange>(range), format.value_or(check::SweepFormat::Tsv)},
        texts};
}

}  // namespace zemlix::cli
