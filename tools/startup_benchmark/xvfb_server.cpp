// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

// Limits each wait for data, not the start as a whole.
constexpr int kStartTimeoutMs = 10'000;

}  // namespace

XvfbServer::XvfbServer() {
    int ready[2];
    // No close-on-exec here: Xvfb must inherit the write end, whose number it gets as text.
    if (pipe(ready) != 0) {
        return;
    }
    const std::string fd = std::to_string(ready[1]);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    pid_ = fork();
    if (pid_ == 0) {
        close(ready[0]);
        dup2(devNull, STDERR_FILENO);
        // -displayfd: Xvfb picks a free display and writes its number to
        // the pipe once it accepts clients, so no socket polling is needed.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        // If Xvfb cannot be run, this exit closes the child's write end, so the parent reads end
        // of file at once instead of waiting out the timeout.
        _exit(127);
    }
    close(ready[1]);
    close(devNull);
    if (pid_ < 0) {
        close(ready[0]);
        return;
    }
    std::string number;
    pollfd waiting{ready[0], POLLIN, 0};
    char buffer[16];
    while (poll(&waiting, 1, kStartTimeoutMs) > 0) {
        const ssize_t count = read(ready[0], buffer, sizeof buffer);
        if (count <= 0) {
            break;
        }
        number.append(buffer, static_cast<std::size_t>(count));
        // The number may arrive in pieces; only the newline shows that it is complete.
        if (number.find('\n') != std::string::npos) {
            break;
        }
    }
    close(ready[0]);
    // "99\n" becomes ":99"; a missing number or a bare newline leaves the display empty.
    if (const auto end = number.find('\n'); end != std::string::npos && end > 0) {
        display_ = ":" + number.substr(0, end);
    }
}

XvfbServer::~XvfbServer() {
    // After a failed fork pid_ is -1, and kill would then signal every process it may reach.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}
