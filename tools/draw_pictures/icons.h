// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// The program icon: four blue tower blocks with yellow and grey windows on a
// transparent background, in the colours of the standard 16-colour palette.
namespace icons {

// The icon drawn afresh for a square of `size` pixels, so that windows stay
// whole pixels at every size instead of blurring when scaled.
QImage icon(int size);

// The same drawing as SVG, for desktops that scale icons themselves.
QString iconSvg();

}  // namespace icons
