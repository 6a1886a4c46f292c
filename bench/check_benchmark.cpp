// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole check per page: the analysis of the shown network with its -3 dB
// band, the element stresses and the matched design, or the coil by
// Nagaoka's formula. zemlix-calc's tables want well over 100,000 rows a
// second with the check, so each should take a few microseconds at most.
#include <benchmark/benchmark.h>

#include "network_check.h"

namespace {

using namespace zemlix::check;

void checkOf(benchmark::State& state, const NetworkInputs& inputs) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(checkNetwork(inputs, 100.0));
    }
}

void inputFilter(benchmark::State& state) {
    checkOf(state, {Topology::InputFilter, 7.0, 50.0, 12.5, 1.0, {0.948, 909.92, 545.95}});
}
BENCHMARK(inputFilter);

void tNetwork(benchmark::State& state) {
    checkOf(state, {Topology::TNetwork, 14.0, 50.0, 200.0, 0.0, {1.14, 113.74}});
}
BENCHMARK(tNetwork);

void piNetwork(benchmark::State& state) {
    checkOf(state, {Topology::PiNetwork, 14.0, 3000.0, 50.0, 10.0, {4.35, 33.578, 260.1}});
}
BENCHMARK(piNetwork);

void coil(benchmark::State& state) {
    const CoilInputs inputs{10.0, 20.0, 30.0, 31.2};
    for (auto _ : state) {
        benchmark::DoNotOptimize(checkCoil(inputs));
    }
}
BENCHMARK(coil);

}  // namespace
