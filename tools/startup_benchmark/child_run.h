// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One start of a program under measurement: fork, a timestamp just before
// exec, the program's own first-paint timestamp read from its stdout, and
// its peak resident memory from wait4.
#pragma once

#include <chrono>
#include <string>
#include <vector>

struct ChildRun {
    bool measured = false;
    double firstPaintMs = 0;  // from just before exec to the first painted frame
    double peakMiB = 0;       // ru_maxrss
    std::string failure;      // why nothing was measured
};

inline constexpr int kAnyCpu = -1;

// Runs `program` without arguments in `environment` ("NAME=value" each),
// its stderr discarded, on processor `cpu` only (unless kAnyCpu); kills it
// if it has not ended within `timeout`.
ChildRun runChild(const std::string& program, const std::vector<std::string>& environment,
                  std::chrono::milliseconds timeout, int cpu);
