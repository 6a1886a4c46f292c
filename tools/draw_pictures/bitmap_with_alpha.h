// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// Writes `image` as a 32-bit Windows bitmap that keeps its alpha channel
// (V4 header, bit fields A8 R8 G8 B8, rows bottom-up). Qt's own bitmap
// writer drops the alpha channel.
bool saveBitmapWithAlpha(const QImage& image, const QString& path);
