// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's pictures: the circuit pictures, the About picture and the
// window icon, as the windows show them.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace zemlix::app {

// The picture stored at `path` (a resource path such as
// ":/schematic_t_network.bmp", or a file), for a screen of
// `devicePixelRatio` device pixels per window pixel. The program's own
// bitmaps are decoded directly; any other picture goes through Qt's image
// readers. A missing or unreadable picture gives a null pixmap.
// At a ratio of 1 (or below) it is the picture itself. Above 1 it is the
// variant drawn at twice the size, "name@2x.ext" beside "name.ext", with a
// pixel ratio of 2; at any other ratio than 2 that variant is first scaled
// smoothly to the screen's pixels and carries the screen's ratio, so that it
// is drawn pixel for pixel rather than thinned by dropping pixels. A picture
// without a variant is given as it is. Only the one file that the screen
// needs is read.
QPixmap loadPicture(const QString& path, qreal devicePixelRatio = 1.0);

// The program icon for screens up to `devicePixelRatio`: the 32-pixel icon,
// and above a ratio of 1 also the icon drawn at 64 pixels and the desktop
// icons of 16, 48 and 128 pixels, which are read only then.
QIcon programIcon(qreal devicePixelRatio);

}  // namespace zemlix::app
