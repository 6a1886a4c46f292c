// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_json.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "json_writer.h"

namespace zemlix::check {

namespace {

using json::JsonWriter;

// Serialises a page's check by passing one JsonWriter through helpers that append to it, so the
// order of the calls is the order of the text. A network takes precedence over a coil, and with
// neither the whole result is a bare null. An absent number is written as null and not left out,
// which keeps the set of keys stable. The fixed keys are sorted only by the order of the
// statements, so a new one must be inserted at its alphabetical place.
void number(JsonWriter& json, std::optional<double> value) {
    if (value) {
        json.value(*value);
    } else {
        json.null();
    }
}

// Both positions are kept when a value is absent: no lower band edge and an upper one of 14.5 give
// [null,14.5].
void pair(JsonWriter& json, std::optional<double> first, std::optional<double> second) {
    json.beginArray();
    number(json, first);
    number(json, second);
    json.endArray();
}

// Matched values carry no names of their own; each takes the symbol of the page's result line at
// the same index. An empty list means no design and becomes null, not an empty object.
void matchedValues(JsonWriter& json, const PageCheck& check) {
    const std::vector<double>& values = check.network->matched.values;
    if (values.empty()) {
        json.null();
        return;
    }
    // Sorted by name, as every object here.
    std::vector<std::pair<std::string_view, double>> named;
    const auto& lines = check.page->resultLines;
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (std::size_t i = 0; i < values.size() && i < lines.size(); ++i) {
        named.emplace_back(calc::namesOf(lines[i].quantity).symbol, values[i]);
    }
    // Pairs compare by symbol first, so the page order L1, C1, C2 comes out as C1, C2, L1.
    std::sort(named.begin(), named.end());
    json.beginObject();
    for (const auto& [name, value] : named) {
        json.key(name);
        json.value(value);
    }
    json.endObject();
}

// The array keeps the order of the vector. An empty vector gives [], which a reader can tell from
// the null written when there is no analysis at all.
void elementsJson(JsonWriter& json, const std::vector<ElementStress>& elements) {
    json.beginArray();
    for (const ElementStress& element : elements) {
        json.beginObject();
        json.key("name");
        json.value(element.name);
        json.key("peak_voltage_v");
        json.value(element.peakVoltage);
        json.key("rms_current_a");
        json.value(element.rmsCurrent);
        json.endObject();
    }
    json.endArray();
}

void networkJson(JsonWriter& json, const PageCheck& check) {
    const std::optional<PrintedAnalysis>& printed = check.network->printed;
    // A key whose value comes from the printed network's analysis: null
    // where the network as shown was not analysed.
    const auto printedKey = [&](std::string_view key, auto write) {
        json.key(key);
        if (printed) {
            write(*printed);
        } else {
            json.null();
        }
    };
    // Takes a pointer to member, so one helper serves plain doubles and the optional loadedQ
    // alike: a double converts to the optional that number() expects.
    const auto printedNumber = [&](std::string_view key, auto member) {
        printedKey(key, [&](const PrintedAnalysis& a) { number(json, a.*member); });
    };
    json.beginObject();
    printedKey("band_mhz",
               [&](const PrintedAnalysis& a) { pair(json, a.bandLowMhz, a.bandHighMhz); });
    printedKey("elements", [&](const PrintedAnalysis& a) { elementsJson(json, a.elements); });
    printedKey("harmonics_db", [&](const PrintedAnalysis& a) {
        pair(json, a.secondHarmonicDb, a.thirdHarmonicDb);
    });
    printedKey("input_impedance_ohm", [&](const PrintedAnalysis& a) {
        pair(json, a.inputImpedance.real(), a.inputImpedance.imag());
    });
    printedNumber("loaded_q", &PrintedAnalysis::loadedQ);
    // Written without printedKey because the matched design does not depend on the printed
    // analysis and may be present when that is absent. Its place between "loaded_q" and
    // "mismatch_loss_db" keeps the keys sorted.
    json.key("matched");
    json.beginObject();
    json.key("min_q");
    number(json, check.network->matched.minQ);
    json.key("swr");
    number(json, check.network->matched.swr);
    json.key("values");
    matchedValues(json, check);
    json.endObject();
    printedNumber("mismatch_loss_db", &PrintedAnalysis::mismatchLossDb);
    printedNumber("reflection", &PrintedAnalysis::reflection);
    printedNumber("return_loss_db", &PrintedAnalysis::returnLossDb);
    printedNumber("swr", &PrintedAnalysis::swr);
    printedNumber("transfer_db", &PrintedAnalysis::transferDb);
    json.endObject();
}

void coilJson(JsonWriter& json, const CoilCheck& coil) {
    json.beginObject();
    json.key("deviation_percent");
    json.value(coil.deviationPercent);
    json.key("nagaoka_inductance_uh");
    json.value(coil.nagaokaMicrohenries);
    json.key("nagaoka_turns");
    json.value(coil.nagaokaTurns);
    json.endObject();
}

}  // namespace

std::string checkJson(const PageCheck& check) {
    JsonWriter json;
    if (check.network) {
        networkJson(json, check);
    } else if (check.coil) {
        coilJson(json, *check.coil);
    } else {
        json.null();
    }
    return json.text();
}

}  // namespace zemlix::check
