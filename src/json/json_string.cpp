// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json_string.h"

#include <array>
#include <cstddef>

namespace zemlix::json {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence that starts `text` with a
// byte of 0x80 or more, or 0 when that byte starts none. As Qt's decoder: no
// overlong form, no surrogate, nothing past U+10FFFF, noncharacters allowed.
std::size_t sequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t least = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        least = 0x80;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        least = 0x800;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
        least = 0x10000;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte)) {
            return 0;
        }
        code = (code << 6) | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < least || surrogate || code > 0x10FFFF ? 0 : length;
}

// An ASCII byte that JSON carries as it is.
[[gnu::always_inline]] inline bool isPlainAscii(unsigned char byte) {
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

// The escape of an ASCII byte that is not plain: the quote, the backslash
// or a control character.
std::string_view escapeOf(unsigned char byte, std::array<char, 6>& buffer) {
    switch (byte) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            break;
    }
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    buffer = {'\\', 'u', '0', '0', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    return {buffer.data(), buffer.size()};
}

}  // namespace

void writeJsonString(std::string_view text, const std::function<void(std::string_view)>& sink) {
    sink("\"");
    std::array<char, 6> buffer{};
    // Bytes from `plain` up to `at` go out unchanged, in one piece.
    // Qt's decoder drops a byte order mark that starts the text.
    std::size_t plain = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    std::size_t at = plain;
    const auto replace = [&](std::size_t skipped, std::string_view replacement) {
        if (at > plain) {
            sink(text.substr(plain, at - plain));
        }
        sink(replacement);
        at += skipped;
        plain = at;
    };
    const char* const bytes = text.data();
    const std::size_t size = text.size();
    while (at < size) {
        // A run of bytes that stand as they are, in one plain loop: a pasted
        // text is mostly that, and a loop of calls per byte is ten times
        // slower where the code is built for size.
        while (at < size && isPlainAscii(static_cast<unsigned char>(bytes[at]))) {
            ++at;
        }
        if (at == size) {
            break;
        }
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80) {
            replace(1, escapeOf(byte, buffer));
        } else if (const std::size_t length = sequenceLength(text.substr(at)); length > 0) {
            at += length;
        } else {
            replace(1, kReplacement);
        }
    }
    if (at > plain) {
        sink(text.substr(plain, at - plain));
    }
    sink("\"");
}

void appendJsonString(std::string& out, std::string_view text) {
    writeJsonString(text, [&out](std::string_view piece) { out += piece; });
}

}  // namespace zemlix::json
