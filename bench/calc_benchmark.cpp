// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// StrToFloat and FloatToStrF against glibc's strtold and snprintf on the same
// inputs, and one whole calculation per page from input texts to label texts.
#include <benchmark/benchmark.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calculator_page.h"
#include "exceptions.h"
#include "number_text.h"

namespace {

using namespace zemlix::calc;

// Times number parsing, number formatting and page calculations on fixed inputs, handing results
// to DoNotOptimize where the loop would otherwise discard them. The conversion benchmarks walk the
// two tables below, so each library function meets the same values as its counterpart. The page
// benchmarks go through an in-memory view instead of a user interface. Inputs are prepared before
// the timed loops, and this one separator serves every call that takes one.
const DecimalSeparator kFullStop;

// What users type: whole numbers, decimal fractions, a few exponents.
const std::vector<std::string> kTypedTexts = {
    "14",    "50",   "200",  "12.5",     "0.05",  "3000",   "3.5",   "7",
    "28",    "0.01", "1E-6", "2.5e3",    "10000", "123.45", "0.001", "75",
    "1.842", "600",  "21.2", "144.3901", "-50",   "  14 ",  "9.9",   "433.92"};

// What the calculators show: single results at 3 and 5 digits.
const std::vector<float> kResults = {0.94783139F, 909.91815F,  545.95087F,  1.8956628F, -1.8956628F,
                                     113.73977F,  -68.243858F, 132.6964F,   127388.53F, 76433.117F,
                                     1592.3567F,  159235.67F,  31.22499F,   12.041595F, 0.28434941F,
                                     3232.646F,   4.5495906F,  227.47954F,  33.578316F, 260.0965F,
                                     2.7860439F,  185.73627F,  0.00001234F, 3184.7134F};

void strToFloat(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : kTypedTexts) {
            // Nothing here catches EConvertError, so each text in the table must be one that
            // StrToFloat accepts, the blank-padded 14 included.
            benchmark::DoNotOptimize(StrToFloat(text, kFullStop));
        }
    }
    // One iteration converts the whole table, so the rate is per text: 24 items an iteration.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kTypedTexts.size()));
}
BENCHMARK(strToFloat);

// A pasted megabyte of digits, refused as beyond the extended range.
void strToFloatPastedMegabyte(benchmark::State& state) {
    std::string paste;
    // 100,000 blocks of ten digits make 1,000,000 bytes, built before the loop so that the
    // appending is not timed.
    for (int block = 0; block < 100'000; ++block) {
        paste += "1234567890";
    }
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(StrToFloat(paste, kFullStop));
        } catch (const EConvertError& error) {
            // The catch sits inside the loop, so each iteration pays for the throw and the message
            // as well as the scan.
            benchmark::DoNotOptimize(error.message().size());
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(paste.size()));
}
BENCHMARK(strToFloatPastedMegabyte);

void glibcStrtold(benchmark::State& state) {
    // strtold takes its decimal point from the locale; under one with a comma, 12.5 would be read
    // as 12. The setting holds for the whole process.
    std::setlocale(LC_NUMERIC, "C");
    for (auto _ : state) {
        for (const std::string& text : kTypedTexts) {
            char* end = nullptr;
            benchmark::DoNotOptimize(std::strtold(text.c_str(), &end));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kTypedTexts.size()));
}
BENCHMARK(glibcStrtold);

void floatToStrF(benchmark::State& state) {
    for (auto _ : state) {
        for (const float value : kResults) {
            // Widening is timed here because the glibc loop also widens each float inside its
            // loop.
            const Float80 wide = Float80::fromFloat(value);
            benchmark::DoNotOptimize(FloatToStrF(wide, ffGeneral, 3, 2, kFullStop));
            benchmark::DoNotOptimize(FloatToStrF(wide, ffGeneral, 5, 2, kFullStop));
        }
    }
    // Two texts per value, at 3 and at 5 digits, give 48 items an iteration for the 24 values.
    state.SetItemsProcessed(state.iterations() * 2 * static_cast<int64_t>(kResults.size()));
}
BENCHMARK(floatToStrF);

void glibcSnprintf(benchmark::State& state) {
    std::setlocale(LC_NUMERIC, "C");
    std::array<char, 64> buffer{};
    for (auto _ : state) {
        for (const float value : kResults) {
            // The L in the format requires a long double; a float passed directly would be
            // promoted only to double, which is undefined behaviour.
            const long double wide = value;
            // A std::string per call, as FloatToStrF returns one.
            std::snprintf(buffer.data(), buffer.size(), "%.*Lg", 3, wide);
            benchmark::DoNotOptimize(std::string(buffer.data()));
            std::snprintf(buffer.data(), buffer.size(), "%.*Lg", 5, wide);
            benchmark::DoNotOptimize(std::string(buffer.data()));
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * static_cast<int64_t>(kResults.size()));
}
BENCHMARK(glibcSnprintf);

// A page whose edits hold fixed texts and which keeps only the last label
// text written, so that the measurement is the calculation's own work.
class FixedPage final : public PageView {
public:
    explicit FixedPage(std::vector<std::pair<std::string, std::string>> edits)
        : edits_(std::move(edits)) {}
    // A linear search in which the first matching name wins; an unknown control gives an empty
    // text. The view points into edits_, which is not changed after construction, so it stays
    // valid as long as the page object.
    std::string_view text(std::string_view control) const override {
        for (const auto& [name, text] : edits_) {
            if (name == control) {
                return text;
            }
        }
        return {};
    }
    void setText(std::string_view, std::string_view text) override {
        // Assigning into the same string lets later labels reuse its storage, which keeps
        // allocation out of most writes.
        last_.assign(text.data(), text.size());
    }
    void showMessage(std::string_view) override {}
    void showMathError(std::string_view) override {}

private:
    std::vector<std::pair<std::string, std::string>> edits_;
    std::string last_;
};

void calculatePage(benchmark::State& state, const CalculatorPage& page,
                   std::vector<std::pair<std::string, std::string>> edits) {
    // Built once per run, so every iteration reads the same edits and copying them is not timed.
    FixedPage view(std::move(edits));
    for (auto _ : state) {
        page.calculate(view, kFullStop);
    }
}
// The macro places these arguments inside a lambda, so the page expression and the edits are
// evaluated on each run, before the timed loop starts.
BENCHMARK_CAPTURE(calculatePage, inputFilter, inputFilterPage(),
                  {{"Edit4", "7"}, {"Edit1", "50"}, {"Edit2", "12.5"}, {"Edit3", "1"}});
BENCHMARK_CAPTURE(calculatePage, tNetwork, tNetworkPage(),
                  {{"Edit5", "14"}, {"Edit6", "50"}, {"Edit7", "200"}});
BENCHMARK_CAPTURE(calculatePage, piNetwork, piNetworkPage(),
                  {{"Edit8", "14"}, {"Edit9", "3000"}, {"Edit10", "50"}, {"Edit11", "10"}});
// The same dimensions as the coil case in check_benchmark.cpp, so the two timings can be set side
// by side.
BENCHMARK_CAPTURE(calculatePage, coil, coilPage(),
                  {{"Edit12", "10"}, {"Edit13", "20"}, {"Edit14", "30"}});

}  // namespace
