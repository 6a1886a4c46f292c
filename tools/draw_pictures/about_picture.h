// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The picture of the About box, 61 × 53: city tower blocks in blues and
// violet with lit windows on white, and the program's letters in front. At a
// `scale` above 1 the same drawing is painted at that multiple of the size,
// its outlines worked out on the finer grid.
QImage aboutPicture(int scale = 1);
