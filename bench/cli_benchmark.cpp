// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zemlix-calc with tables: rows per second through --table in each format,
// against a one-shot run of the built program, which pays for a whole
// process start per row.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "command_line_calculator.h"

extern char** environ;

namespace {

using namespace zemlix;

// Discards what it is given, as fast as it can.
class DiscardingBuffer final : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// A sweep such as a user pipes in: frequencies through the bands, resistances
// from 25 to 400 ohms, a quality factor where the page takes one.
std::string sweep(std::size_t rows, bool withQ) {
    std::string input;
    for (std::size_t i = 0; i < rows; ++i) {
        input += std::to_string(1 + i % 30) + "." + std::to_string(i % 10) + "\t50\t" +
                 std::to_string(25 + i % 376) + (withQ ? "\t" + std::to_string(1 + i % 12) : "") +
                 "\n";
    }
    return input;
}

// Runs a table of `input` in `format`, discarding the table; with the
// network check of every row when `checked`.
void runTable(std::string_view page, std::string_view format, const std::string& input,
              bool checked = false) {
    static DiscardingBuffer discard;
    std::ostream out(&discard);
    std::vector<std::string_view> arguments = {page, "--table", "--format", format};
    if (checked) {
        arguments.emplace_back("--check");
    }
    std::size_t taken = 0;
    const int status = cli::runCommandLine(
        arguments, calc::DecimalSeparator(), out, out, [&](std::span<char> buffer) {
            const std::size_t count = std::min(buffer.size(), input.size() - taken);
            std::copy_n(input.data() + taken, count, buffer.data());
            taken += count;
            return count;
        });
    benchmark::DoNotOptimize(status);
}

constexpr std::size_t kRows = 100'000;

void tableRows(benchmark::State& state, std::string_view page, std::string_view format) {
    const std::string input = sweep(kRows, page == "pi-network");
    for (auto _ : state) {
        runTable(page, format, input);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kRows));
}
BENCHMARK_CAPTURE(tableRows, tNetworkTsv, "t-network", "tsv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tableRows, tNetworkCsv, "t-network", "csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tableRows, tNetworkJson, "t-network", "json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tableRows, piNetworkTsv, "pi-network", "tsv")->Unit(benchmark::kMillisecond);

// The same with the network check of every row, which finds the -3 dB band
// edges and the matched design on top of the page's own calculation. The
// aim: at least 100,000 checked rows a second on one core.
void checkedTableRows(benchmark::State& state, std::string_view page, std::string_view format) {
    const std::string input = sweep(kRows, page != "t-network");
    for (auto _ : state) {
        runTable(page, format, input, true);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kRows));
}
BENCHMARK_CAPTURE(checkedTableRows, inputFilterTsv, "input-filter", "tsv")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(checkedTableRows, tNetworkTsv, "t-network", "tsv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(checkedTableRows, piNetworkTsv, "pi-network", "tsv")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(checkedTableRows, piNetworkJson, "pi-network", "json")
    ->Unit(benchmark::kMillisecond);

double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Bad input costs time linear in its size: one row whose text is a long run
// of digits (not a number, quoted back in its message), and one row of
// nothing but tabs (far too many texts).
void longText(benchmark::State& state, std::string_view format) {
    const std::string input = "14\t" + std::string(state.range(0), '5') + "x\t200\n";
    for (auto _ : state) {
        runTable("t-network", format, input);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(longText, tsv, "tsv")->Range(1 << 16, 1 << 24)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(longText, json, "json")->Range(1 << 16, 1 << 24)->Complexity(benchmark::oN);

void manyTabs(benchmark::State& state, std::string_view format) {
    const std::string input = std::string(state.range(0), '\t') + "\n";
    for (auto _ : state) {
        runTable("t-network", format, input);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(manyTabs, tsv, "tsv")->Range(1 << 16, 1 << 22)->Complexity(benchmark::oN);

// One row as its own process: start zemlix-calc, let it compute one
// T-network, wait for its end. Output goes to /dev/null. Besides the wall
// time, child_cpu is the processor time of one run of the program.
void oneShotProcess(benchmark::State& state) {
    const char* program = ZEMLIX_CALC;
    char* arguments[] = {const_cast<char*>(program), const_cast<char*>("t-network"),
                         const_cast<char*>("14"),    const_cast<char*>("50"),
                         const_cast<char*>("200"),   nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const double cpuBefore = childrenCpuSeconds();
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, program, &actions, nullptr, arguments, environ) != 0) {
            state.SkipWithError("cannot start zemlix-calc");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("zemlix-calc failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    state.SetItemsProcessed(state.iterations());
    state.counters["child_cpu"] =
        benchmark::Counter(childrenCpuSeconds() - cpuBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(oneShotProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
