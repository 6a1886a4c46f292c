// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of zemlix against bare_window: the median time from just before
// exec to the main window's first painted frame, and the median peak
// resident memory, over many runs that alternate the two programs in the
// same session (the order flips every round, so that a drift of the machine
// weighs on both alike), offscreen and under a private Xvfb.
//
// Both programs run on one and the same processor, the first one the
// benchmark may use unless --cpu names another ("any" lets them move).
// Processors of a virtual machine can differ in speed by a fifth, and runs
// that land on either give two humps whose median says little.
//
//   startup_benchmark [--runs N] [--platform offscreen|xvfb|both]
//                     [--cpu N|any] [--zemlix PATH] [--bare PATH]
//
// The target is at most 1.1 times the bare program on both figures.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "child_run.h"
#include "xvfb_server.h"

extern char** environ;

namespace {

constexpr int kDefaultRuns = 30;
constexpr double kTargetRatio = 1.1;
constexpr std::chrono::milliseconds kRunTimeout(30'000);

int firstUsableCpu() {
    cpu_set_t usable;
    if (sched_getaffinity(0, sizeof usable, &usable) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &usable)) {
                return cpu;
            }
        }
    }
    return kAnyCpu;
}

struct Options {
    int runs = kDefaultRuns;
    bool offscreen = true;
    bool xvfb = true;
    int cpu = firstUsableCpu();
    std::string zemlix = ZEMLIX_PROGRAM;
    std::string bare = BARE_PROGRAM;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--runs") {
            options.runs = std::max(1, std::atoi(value.c_str()));
        } else if (name == "--platform") {
            options.offscreen = value == "offscreen" || value == "both";
            options.xvfb = value == "xvfb" || value == "both";
        } else if (name == "--cpu") {
            options.cpu = value == "any" ? kAnyCpu : std::max(0, std::atoi(value.c_str()));
        } else if (name == "--zemlix") {
            options.zemlix = value;
        } else if (name == "--bare") {
            options.bare = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

// The launcher's environment without anything that picks a display, plus
// the probe switch, the platform and a private runtime directory.
std::vector<std::string> environmentFor(const std::string& platform, const std::string& display,
                                        const std::string& runtimeDir) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        const std::string_view name = text.substr(0, text.find('='));
        if (name != "QT_QPA_PLATFORM" && name != "DISPLAY" && name != "WAYLAND_DISPLAY" &&
            name != "XDG_RUNTIME_DIR") {
            environment.emplace_back(text);
        }
    }
    environment.emplace_back("ZEMLIX_STARTUP_PROBE=1");
    environment.push_back("QT_QPA_PLATFORM=" + platform);
    environment.push_back("XDG_RUNTIME_DIR=" + runtimeDir);
    if (!display.empty()) {
        environment.push_back("DISPLAY=" + display);
    }
    return environment;
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Samples {
    std::vector<double> firstPaintMs;
    std::vector<double> peakMiB;
    int failures = 0;

    void add(const ChildRun& run, const std::string& program) {
        if (!run.measured) {
            ++failures;
            std::fprintf(stderr, "%s: %s\n", program.c_str(), run.failure.c_str());
            return;
        }
        firstPaintMs.push_back(run.firstPaintMs);
        peakMiB.push_back(run.peakMiB);
    }
};

// Returns whether both ratios met the target.
bool measure(const std::string& title, const std::vector<std::string>& environment,
             const Options& options) {
    // One discarded start each fills the file system and font caches.
    runChild(options.zemlix, environment, kRunTimeout, options.cpu);
    runChild(options.bare, environment, kRunTimeout, options.cpu);

    Samples zemlix;
    Samples bare;
    for (int round = 0; round < options.runs; ++round) {
        if (round % 2 == 0) {
            zemlix.add(runChild(options.zemlix, environment, kRunTimeout, options.cpu),
                       options.zemlix);
            bare.add(runChild(options.bare, environment, kRunTimeout, options.cpu), options.bare);
        } else {
            bare.add(runChild(options.bare, environment, kRunTimeout, options.cpu), options.bare);
            zemlix.add(runChild(options.zemlix, environment, kRunTimeout, options.cpu),
                       options.zemlix);
        }
    }
    const double zemlixMs = median(zemlix.firstPaintMs);
    const double bareMs = median(bare.firstPaintMs);
    const double zemlixMiB = median(zemlix.peakMiB);
    const double bareMiB = median(bare.peakMiB);
    const double timeRatio = bareMs > 0 ? zemlixMs / bareMs : 0;
    const double memoryRatio = bareMiB > 0 ? zemlixMiB / bareMiB : 0;

    const std::string where =
        options.cpu == kAnyCpu ? "any processor" : "processor " + std::to_string(options.cpu);
    std::printf("%s: %d runs of each, alternating, on %s\n", title.c_str(), options.runs,
                where.c_str());
    std::printf("  %-12s %18s %18s %9s\n", "", "first paint, ms", "peak memory, MiB", "failed");
    std::printf("  %-12s %18.1f %18.1f %9d\n", "zemlix", zemlixMs, zemlixMiB, zemlix.failures);
    std::printf("  %-12s %18.1f %18.1f %9d\n", "bare_window", bareMs, bareMiB, bare.failures);
    std::printf("  %-12s %18.3f %18.3f   (target <= %.1f)\n", "ratio", timeRatio, memoryRatio,
                kTargetRatio);
    std::fflush(stdout);
    return zemlix.failures == 0 && bare.failures == 0 && timeRatio <= kTargetRatio &&
           memoryRatio <= kTargetRatio;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: startup_benchmark [--runs N] [--platform offscreen|xvfb|both] "
                     "[--cpu N|any] [--zemlix PATH] [--bare PATH]\n");
        return 2;
    }
    std::string runtimeDir =
        (std::filesystem::temp_directory_path() / "startup_benchmark.XXXXXX").string();
    if (mkdtemp(runtimeDir.data()) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }

    bool met = true;
    if (options.offscreen) {
        met = measure("offscreen", environmentFor("offscreen", {}, runtimeDir), options) && met;
    }
    if (options.xvfb) {
        const XvfbServer server;
        if (server.display().empty()) {
            std::fprintf(stderr, "Xvfb did not start\n");
            met = false;
        } else {
            met = measure("Xvfb " + server.display(),
                          environmentFor("xcb", server.display(), runtimeDir), options) &&
                  met;
        }
    }
    std::filesystem::remove_all(runtimeDir);
    return met ? 0 : 1;
}
