// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json_string.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <algorithm>

namespace zemlix::cli {

namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Where the piece that starts at `begin` ends. Qt decodes the two sides of a
// cut exactly as it decodes the whole where the byte after the cut cannot
// continue a sequence, or where the three bytes before it all are
// continuations (no sequence reaches past four bytes). One of the last four
// places up to `begin + piece` is such a cut.
std::size_t pieceEnd(std::string_view text, std::size_t begin, std::size_t piece) {
    const std::size_t end = begin + piece;
    if (end >= text.size()) {
        return text.size();
    }
    for (std::size_t back = 0; back < 4; ++back) {
        if (!isContinuation(text[end - back])) {
            return end - back;
        }
    }
    return end;
}

// Printable ASCII other than the quote and the backslash stands in a JSON
// string as it is.
bool isPlain(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c >= 0x20 && c <= 0x7e && c != '"' && c != '\\'; });
}

void convertThroughQt(std::string_view text, const std::function<void(std::string_view)>& sink) {
    const QJsonArray array{QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))};
    const QByteArray json = QJsonDocument(array).toJson(QJsonDocument::Compact);
    // ["…"]: the escaped text between the brackets and the quotes.
    sink(std::string_view(json.constData() + 2, static_cast<std::size_t>(json.size()) - 4));
}

}  // namespace

void writeJsonString(std::string_view text, const std::function<void(std::string_view)>& sink,
                     std::size_t piece) {
    piece = std::max<std::size_t>(piece, 4);
    sink("\"");
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = pieceEnd(text, begin, piece);
        const std::string_view part = text.substr(begin, end - begin);
        if (isPlain(part)) {
            sink(part);
        } else {
            convertThroughQt(part, sink);
        }
        begin = end;
    }
    sink("\"");
}

}  // namespace zemlix::cli
