// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "row_reader.h"

#include <cstring>
#include <utility>

namespace zemlix::cli {

namespace {

// Large enough that a system call serves thousands of rows.
constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

RowReader::RowReader(ReadBytes read) : read_(std::move(read)), buffer_(kChunk) {}

std::optional<std::string_view> RowReader::next() {
    // How many bytes of the row begun are searched for a line feed already:
    // after more input the search goes on behind them, which keeps a long
    // line linear.
    std::size_t searched = 0;
    while (true) {
        const char* start = buffer_.data() + begin_;
        const std::size_t available = end_ - begin_;
        const void* feed = std::memchr(start + searched, '\n', available - searched);
        if (feed != nullptr) {
            const std::size_t length = static_cast<const char*>(feed) - start;
            begin_ += length + 1;
            searched = 0;
            std::string_view row(start, length);
            if (row.ends_with('\r')) {
                row.remove_suffix(1);
            }
            if (row.empty()) {
                continue;
            }
            return row;
        }
        searched = available;
        if (!ended_) {
            ended_ = !readMore();
            continue;
        }
        if (available == 0) {
            return std::nullopt;
        }
        // The last line, without a line ending.
        begin_ = end_;
        return std::string_view(start, available);
    }
}

bool RowReader::readMore() {
    // Keep only the row begun: move it to the front, and grow the buffer
    // when that row fills it.
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (buffer_.size() - end_ < kChunk) {
        buffer_.resize(end_ + kChunk);
    }
    const std::size_t count = read_(std::span<char>(buffer_).subspan(end_));
    end_ += count;
    return count > 0;
}

std::size_t splitRow(std::string_view row, std::vector<std::string_view>& texts, std::size_t kept) {
    texts.clear();
    std::size_t count = 0;
    forEachText(row, [&](std::string_view text) {
        if (texts.size() < kept) {
            texts.push_back(text);
        }
        ++count;
    });
    return count;
}

}  // namespace zemlix::cli
