// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

namespace zemlix::cli {

namespace {

// Turns a file or standard input into a ReadBytes. Both go through readDescriptor, which passes on
// the count of read(2), 0 at the end of the input, and turns a failure into an InputError with the
// input's name.
std::string failure(std::string_view name, int error) {
    return std::string(name) + ": " + std::strerror(error);
}

// read(2) on `descriptor`, going on after an interrupting signal.
std::size_t readDescriptor(int descriptor, std::span<char> buffer, std::string_view name) {
    while (true) {
        const ssize_t count = ::read(descriptor, buffer.data(), buffer.size());
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        if (errno != EINTR) {
            throw InputError(failure(name, errno));
        }
    }
}

// Lets a shared_ptr own an open descriptor: the last copy to go closes it, then frees the int that
// holds it.
struct ClosedOnRelease {
    void operator()(const int* descriptor) const {
        ::close(*descriptor);
        delete descriptor;
    }
};

}  // namespace

ReadBytes openInputFile(std::string_view path) {
    const std::string name(path);
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        throw InputError(failure(name, errno));
    }
    // Owned before the folder check, so that its throw closes the descriptor. Shared because
    // std::function needs a callable that can be copied.
    std::shared_ptr<const int> owned(new int(descriptor), ClosedOnRelease());
    struct stat status {};
    // Opening a folder read-only succeeds, so it is refused here rather than at the first read.
    if (::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        throw InputError(failure(name, EISDIR));
    }
    return [owned, name](std::span<char> buffer) { return readDescriptor(*owned, buffer, name); };
}

ReadBytes standardInput() {
    return [](std::span<char> buffer) {
        return readDescriptor(STDIN_FILENO, buffer, "standard input");
    };
}

}  // namespace zemlix::cli
