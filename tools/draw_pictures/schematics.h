// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The circuit pictures of the three network pages, black on white, at their
// designed size or, for denser screens, drawn at `scale` times it.
namespace schematics {

// Page 1: the input filter C1, C2, L1 in front of an NPN transistor, 135 × 84.
QImage inputFilter(int scale = 1);
// Page 2: the T-network L1, C1, L2, 123 × 93.
QImage tNetwork(int scale = 1);
// Page 3: the Pi-network C1, L1, C2, 142 × 95.
QImage piNetwork(int scale = 1);

}  // namespace schematics
