// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_json.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "significant_text.h"

namespace zemlix::check {

namespace {

// Builds one JSON value; names and keys are ASCII and need no escapes.
class JsonText {
public:
    void number(std::optional<double> value) {
        comma();
        text_ += value && std::isfinite(*value) ? shortestText(*value, calc::DecimalSeparator())
                                                : "null";
    }
    void null() {
        comma();
        text_ += "null";
    }
    void string(std::string_view value) {
        comma();
        text_ += '"';
        text_ += value;
        text_ += '"';
    }
    void key(std::string_view name) {
        comma();
        text_ += '"';
        text_ += name;
        text_ += "\":";
        afterKey_ = true;
    }
    void open(char bracket) {
        comma();
        text_ += bracket;
        first_ = true;
    }
    void close(char bracket) {
        text_ += bracket;
        first_ = false;
    }
    std::string take() { return std::move(text_); }

private:
    void comma() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (!first_) {
            text_ += ',';
        }
        first_ = false;
    }

    std::string text_;
    bool first_ = true;
    bool afterKey_ = false;
};

void pair(JsonText& json, std::optional<double> first, std::optional<double> second) {
    json.open('[');
    json.number(first);
    json.number(second);
    json.close(']');
}

void matchedValues(JsonText& json, const PageCheck& check) {
    const std::vector<double>& values = check.network->matched.values;
    if (values.empty()) {
        json.null();
        return;
    }
    // Sorted by name, as every object here.
    std::vector<std::pair<std::string_view, double>> named;
    const auto& lines = check.page->resultLines;
    for (std::size_t i = 0; i < values.size() && i < lines.size(); ++i) {
        named.emplace_back(calc::namesOf(lines[i].quantity).symbol, values[i]);
    }
    std::sort(named.begin(), named.end());
    json.open('{');
    for (const auto& [name, value] : named) {
        json.key(name);
        json.number(value);
    }
    json.close('}');
}

void elementsJson(JsonText& json, const std::vector<ElementStress>& elements) {
    json.open('[');
    for (const ElementStress& element : elements) {
        json.open('{');
        json.key("name");
        json.string(element.name);
        json.key("peak_voltage_v");
        json.number(element.peakVoltage);
        json.key("rms_current_a");
        json.number(element.rmsCurrent);
        json.close('}');
    }
    json.close(']');
}

void networkJson(JsonText& json, const PageCheck& check) {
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
    const auto printedNumber = [&](std::string_view key, auto member) {
        printedKey(key, [&](const PrintedAnalysis& a) { json.number(a.*member); });
    };
    json.open('{');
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
    json.key("matched");
    json.open('{');
    json.key("min_q");
    json.number(check.network->matched.minQ);
    json.key("swr");
    json.number(check.network->matched.swr);
    json.key("values");
    matchedValues(json, check);
    json.close('}');
    printedNumber("mismatch_loss_db", &PrintedAnalysis::mismatchLossDb);
    printedNumber("reflection", &PrintedAnalysis::reflection);
    printedNumber("return_loss_db", &PrintedAnalysis::returnLossDb);
    printedNumber("swr", &PrintedAnalysis::swr);
    printedNumber("transfer_db", &PrintedAnalysis::transferDb);
    json.close('}');
}

void coilJson(JsonText& json, const CoilCheck& coil) {
    json.open('{');
    json.key("deviation_percent");
    json.number(coil.deviationPercent);
    json.key("nagaoka_inductance_uh");
    json.number(coil.nagaokaMicrohenries);
    json.key("nagaoka_turns");
    json.number(coil.nagaokaTurns);
    json.close('}');
}

}  // namespace

std::string checkJson(const PageCheck& check) {
    JsonText json;
    if (check.network) {
        networkJson(json, check);
    } else if (check.coil) {
        coilJson(json, *check.coil);
    } else {
        json.null();
    }
    return json.take();
}

}  // namespace zemlix::check
