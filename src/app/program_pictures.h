// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's pictures: the circuit pictures, the About picture and the
// window icon, as the windows show them.
#pragma once

#include <QPixmap>
#include <QString>

namespace zemlix::app {

// The picture stored at `path` (a resource path such as
// ":/schematic_t_network.bmp", or a file). The program's own bitmaps are
// decoded directly; any other picture goes through Qt's image readers. A
// missing or unreadable picture gives a null pixmap.
QPixmap loadPicture(const QString& path);

}  // namespace zemlix::app
