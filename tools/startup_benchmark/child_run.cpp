// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "child_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <sstream>

namespace {

// The monotonic clock ignores changes to the wall clock and keeps counting across exec, so a
// reading taken before exec can be subtracted from a later one.
long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The pointers borrow the strings' own buffers, so `texts` must outlive them and stay unchanged
// until execve has read them.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Reads the child's stdout to its end, or until the time is up.
bool readAll(int fd, std::chrono::milliseconds timeout, std::string& output) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char buffer[256];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The deadline covers the whole read: a child that keeps printing does not extend it.
        if (left.count() <= 0) {
            return false;
        }
        pollfd waiting{fd, POLLIN, 0};
        // A timeout and an interrupted poll both come here; the top of the loop works out the time
        // left and decides.
        if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        const ssize_t count = read(fd, buffer, sizeof buffer);
        // Zero means that every write end is closed; a read error ends the output in the same way.
        if (count <= 0) {
            return true;
        }
        output.append(buffer, static_cast<std::size_t>(count));
    }
}

}  // namespace

ChildRun runChild(const std::string& program, const std::vector<std::string>& environment,
                  std::chrono::milliseconds timeout, int cpu) {
    ChildRun run;
    // Everything the child needs is made before fork.
    std::vector<std::string> arguments{program};
    std::vector<std::string> environmentCopy = environment;
    const std::vector<char*> argv = pointersTo(arguments);
    const std::vector<char*> envp = pointersTo(environmentCopy);
    int output[2];
    // Close-on-exec drops the original descriptors at exec, while the dup2 copies on stdout and
    // stderr do not inherit the flag and stay open.
    if (pipe2(output, O_CLOEXEC) != 0) {
        run.failure = "no pipe";
        return run;
    }
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);

    const pid_t pid = fork();
    if (pid == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        if (cpu != kAnyCpu) {
            cpu_set_t only;
            CPU_ZERO(&only);
            CPU_SET(cpu, &only);
            // The mask survives exec, so the program is pinned from its first instruction.
            if (sched_setaffinity(0, sizeof only, &only) != 0) {
                _exit(125);
            }
        }
        // The start line comes first on the same pipe as the probe's line.
        char line[32];
        const int length = std::snprintf(line, sizeof line, "%lld\n", monotonicNanoseconds());
        if (write(STDOUT_FILENO, line, static_cast<std::size_t>(length)) != length) {
            _exit(126);
        }
        execve(program.c_str(), argv.data(), envp.data());
        // Reached only if execve fails. The parent then finds a start time without a paint time
        // and reports wait status 32512, which is 127 * 256.
        _exit(127);
    }
    // With this write end left open, readAll would never see the end of the output and each run
    // would time out.
    close(output[1]);
    close(devNull);
    if (pid < 0) {
        close(output[0]);
        run.failure = "fork failed";
        return run;
    }

    std::string text;
    const bool ended = readAll(output[0], timeout, text);
    close(output[0]);
    if (!ended) {
        // Without the kill, wait4 would block for as long as the program kept running.
        kill(pid, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    // Reaps this child and takes its usage alone, unmixed with the peaks of earlier runs.
    wait4(pid, &status, 0, &usage);
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kibibytes

    long long started = 0;
    long long painted = 0;
    std::istringstream lines(text);
    if (!ended) {
        run.failure = "timed out";
    } else if (!(lines >> started >> painted)) {
        run.failure = "no first-paint time, exit status " + std::to_string(status);
    } else {
        run.measured = true;
        // Subtracted as integers, then scaled: 5000000000 and 5123400000 give 123.4 ms.
        run.firstPaintMs = static_cast<double>(painted - started) / 1e6;
    }
    return run;
}
