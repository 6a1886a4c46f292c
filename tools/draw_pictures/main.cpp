// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's pictures into the folder given on the command line:
// the three circuit pictures, the About box picture and the icons, the
// window's pictures also at twice their size (name@2x), and the same
// pictures as PNG under web/ for the browser version.
//   draw_pictures <folder>   (the repository's res/ folder)

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>

#include "about_picture.h"
#include "bitmap_with_alpha.h"
#include "icons.h"
#include "schematics.h"

namespace {

// The window's pictures are stored as uncompressed bitmaps, which it decodes
// at start-up without inflating anything; its icon keeps its alpha in a
// 32-bit bitmap. The desktop's icons and the browser's pictures are PNG,
// which browsers fetch in a fraction of a bitmap's bytes; compressed as far
// as PNG goes (quality 0), since every byte of them is downloaded.
bool save(const QImage& image, const QString& path) {
    const bool saved = !path.endsWith(".bmp")    ? image.save(path, "PNG", 0)
                       : image.hasAlphaChannel() ? saveBitmapWithAlpha(image, path)
                                                 : image.save(path, "BMP");
    if (saved) return true;
    std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

bool saveText(const QString& text, const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(text.toUtf8()) == text.toUtf8().size()) {
        return true;
    }
    std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const char* folder : {"icons", "web"}) {
        if (!out.mkpath(folder)) {
            std::fprintf(stderr, "draw_pictures: cannot create %s/%s\n", argv[1], folder);
            return 1;
        }
    }

    bool ok = true;
    // Each window picture at its designed size, and as name@2x drawn at
    // twice the size for screens of twice the density; the pictures that the
    // pages and the About box show also for the browser.
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? "" : "@2x";
        const auto named = [&](const char* base, const QString& type) {
            const QString folder = type == "png" ? "web/" : "";
            return out.filePath(folder + base + suffix + "." + type);
        };
        for (const QString type : {"bmp", "png"}) {
            ok = save(schematics::inputFilter(scale), named("schematic_input_filter", type)) && ok;
            ok = save(schematics::tNetwork(scale), named("schematic_t_network", type)) && ok;
            ok = save(schematics::piNetwork(scale), named("schematic_pi_network", type)) && ok;
            ok = save(aboutPicture(scale), named("about_picture", type)) && ok;
        }
        ok = save(icons::icon(32 * scale), named("program_icon", "bmp")) && ok;
    }
    // The desktop's icon sizes, and the two that installed web apps ask for.
    for (int size : {16, 32, 48, 64, 128, 192, 512}) {
        const QString name = QString("icons/zemlix-%1.png").arg(size);
        ok = save(icons::icon(size), out.filePath(name)) && ok;
    }
    ok = saveText(icons::iconSvg(), out.filePath("icons/zemlix.svg")) && ok;
    return ok ? 0 : 1;
}
