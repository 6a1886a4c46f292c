// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of a table as lines of its input: a row ends with LF or CRLF (the
// last one may end with the input instead), and an empty line is no row.
// Only one chunk of input and the row being read are held at a time.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace zemlix::cli {

// Fills the start of `buffer` with the next bytes of the input and returns
// how many; 0 at the end of the input. Blocks only until some bytes are
// there. Throws InputError when the input cannot be read.
using ReadBytes = std::function<std::size_t(std::span<char> buffer)>;

class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RowReader {
public:
    explicit RowReader(ReadBytes read);

    // The next row without its line ending; nullopt at the end of the
    // input. The view stays valid until the next call.
    std::optional<std::string_view> next();

private:
    // Reads more input behind what is kept; false at the end of the input.
    bool readMore();

    ReadBytes read_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // the first byte not yet handed out
    std::size_t end_ = 0;    // the end of the bytes read
    bool ended_ = false;
};

// Splits a row into its texts at every tab and returns how many there are.
// A row without a tab is one text. `texts` is cleared first, keeps its
// capacity, and gets the first `kept` texts: the ones past them are only
// counted, so that a row of millions of tabs costs no memory of its own.
std::size_t splitRow(std::string_view row, std::vector<std::string_view>& texts,
                     std::size_t kept = std::numeric_limits<std::size_t>::max());

// Calls `visit` with every text of the row in order, as splitRow finds them.
template <typename Visit>
void forEachText(std::string_view row, Visit visit) {
    while (true) {
        const std::size_t tab = row.find('\t');
        visit(row.substr(0, tab));
        if (tab == std::string_view::npos) {
            return;
        }
        row.remove_prefix(tab + 1);
    }
}

}  // namespace zemlix::cli
