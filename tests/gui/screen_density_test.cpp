// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's pictures and icon on the screen the test runs on: at the
// usual density the pictures as designed, pixel for pixel; on a screen of
// twice the density (QT_SCALE_FACTOR=2) the drawings made at twice the size,
// and at one and a half times the density those drawings brought to the
// screen's pixels. CTest runs this program at each of the three densities.
#include <QIcon>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <algorithm>

#include "about.h"
#include "gui_test_support.h"
#include "program_pictures.h"
#include "tabbed_notebook.h"
#include "zemlix.h"

namespace {

// The density the test was started for: 1 unless QT_SCALE_FACTOR says.
qreal requestedRatio() {
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
               : 1.0;
}

QImage asArgb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

QString doubleSizePath(QString path) { return path.replace(QStringLiteral(".bmp"), "@2x.bmp"); }

// What a label should show of the picture stored at `path`, read by Qt's own
// reader, at `ratio` device pixels per window pixel: the picture as
// designed at 1, its double-size drawing above.
void checkPicture(const QLabel* label, const QString& path, qreal ratio) {
    const QPixmap shown = label->pixmap();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.devicePixelRatio(), ratio);
    const QImage designed(path);
    QVERIFY(!designed.isNull());
    if (ratio == 1.0) {
        QCOMPARE(asArgb(shown.toImage()), asArgb(designed));
        return;
    }
    const QImage doubleSize(doubleSizePath(path));
    QCOMPARE(doubleSize.size(), designed.size() * 2);
    if (ratio == 2.0) {
        QCOMPARE(asArgb(shown.toImage()), asArgb(doubleSize));
        return;
    }
    // Brought to the screen's pixels: as many as the designed picture
    // covers there.
    QCOMPARE(shown.size(), designed.size() * ratio);
}

}  // namespace

class ScreenDensityTest : public QObject {
    Q_OBJECT

private slots:
    void screenHasTheRequestedDensity();
    void schematics_data();
    void schematics();
    void aboutPicture();
    void windowIcon();
};

void ScreenDensityTest::screenHasTheRequestedDensity() {
    QCOMPARE(qApp->devicePixelRatio(), requestedRatio());
}

void ScreenDensityTest::schematics_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("path");
    QTest::newRow("input filter") << 0 << "Image1"
                                  << ":/schematic_input_filter.bmp";
    QTest::newRow("T-network") << 1 << "Image2"
                               << ":/schematic_t_network.bmp";
    QTest::newRow("Pi-network") << 2 << "Image3"
                                << ":/schematic_pi_network.bmp";
}

void ScreenDensityTest::schematics() {
    QFETCH(int, page);
    QFETCH(QString, image);
    QFETCH(QString, path);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.notebook()->tabBar()->setCurrentIndex(page);
    const auto* label = form.findChild<QLabel*>(image);
    QVERIFY(label != nullptr);
    checkPicture(label, path, requestedRatio());
    // The picture keeps its designed place and window size at any density.
    QCOMPARE(label->pixmap().deviceIndependentSize().toSize(), QImage(path).size());
}

// The About picture is stretched over its control; the label resamples it
// to the screen's pixels itself, so a dense screen gets the double-size
// drawing as it is.
void ScreenDensityTest::aboutPicture() {
    TAboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const auto* label = about.findChild<QLabel*>(QStringLiteral("ProgramIcon"));
    QVERIFY(label != nullptr);
    checkPicture(label, QStringLiteral(":/about_picture.bmp"), requestedRatio() > 1.0 ? 2.0 : 1.0);
    QVERIFY(label->hasScaledContents());
    QCOMPARE(label->size(), QSize(65, 57));
}

// The program's own application object sets the icon when the program
// runs; here the icon that it would set for this screen.
void ScreenDensityTest::windowIcon() {
    const QIcon icon = zemlix::app::programIcon(qApp->devicePixelRatio());
    QList<QSize> sizes = icon.availableSizes();
    std::ranges::sort(sizes, {}, &QSize::width);
    if (requestedRatio() == 1.0) {
        QCOMPARE(sizes, QList<QSize>{QSize(32, 32)});
        return;
    }
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    // A 32-pixel icon at twice the density is the drawing made for 64.
    const QImage large = asArgb(icon.pixmap(QSize(32, 32), 2.0).toImage());
    QCOMPARE(large, asArgb(QImage(QStringLiteral(":/program_icon@2x.bmp"))));
}

ZEMLIX_GUI_TEST_MAIN(ScreenDensityTest)

#include "screen_density_test.moc"
