// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json_lines_writer.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace zemlix::cli {

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void JsonLinesWriter::writeRow(std::span<const std::string_view> texts, const PageRun& run) {
    QJsonArray inputs;
    for (const std::string_view text : texts) {
        inputs.append(fromUtf8(text));
    }
    QJsonArray labels;
    run.forEachShownLabel([&labels](std::string_view label) { labels.append(fromUtf8(label)); });
    QJsonArray messages;
    for (const std::string& message : run.messages()) {
        messages.append(fromUtf8(message));
    }
    QJsonArray results;
    for (std::size_t i = 0; i < run.resultLineCount(); ++i) {
        results.append(fromUtf8(run.resultNumber(i)));
    }
    const QJsonObject row{{QStringLiteral("texts"), inputs},
                          {QStringLiteral("labels"), labels},
                          {QStringLiteral("messages"), messages},
                          {QStringLiteral("status"), static_cast<int>(run.status())},
                          {QStringLiteral("results"), results}};
    const QByteArray line = QJsonDocument(row).toJson(QJsonDocument::Compact);
    buffer_.append(line.constData(), static_cast<std::size_t>(line.size()));
    buffer_ += '\n';
    rowEnded();
}

}  // namespace zemlix::cli
