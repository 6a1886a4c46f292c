// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's pictures and the bitmap decoder that reads them: every
// picture in the resource file decodes to exactly what Qt's own reader
// makes of it, crafted bitmaps in every layout the decoder takes do too,
// damaged or foreign ones give a null image rather than a crash, and what
// the decoder does not take still loads through Qt. The pictures are stored
// uncompressed.
#include "program_pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <array>

#include "bitmap_decoder.h"
#include "gui_test_support.h"

namespace {

// Checks the decoder by comparison with a second reader instead of with stored results. makeBitmap
// turns a BitmapFields description into the bytes of a file, which go both to decodeBitmap and to
// readByQt, and asArgb brings the two images to one format before they are compared. The refusal
// rows bend a description that is otherwise valid and expect a null image. The remaining tests go
// through loadPicture, with resources or temporary files, and look at pixels, size and device
// pixel ratio.
constexpr quint32 kUncompressed = 0;
constexpr quint32 kBitFields = 3;
constexpr qsizetype kLongestHeader = 124;
// Caps what makeBitmap writes, so that a header may claim enormous sides without the test
// allocating memory for them.
constexpr qint64 kLargestStoredSide = 4096;
// The order is red, green, blue, alpha, as the header stores them. Read as little-endian 32-bit
// values, they match the blue, green, red, alpha byte order in which makeBitmap writes a pixel.
constexpr std::array<quint32, 4> kArgbMasks = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u};

// A bitmap file as a writer would lay it out; every field can be bent.
struct BitmapFields {
    // The test rows fill this struct by position, as in BitmapFields{2, 3, 24, kUncompressed,
    // 108}, so reordering the members or inserting one changes what those rows mean.
    qint32 width = 3;
    qint32 height = 2;  // negative: rows top-down
    quint16 bitsPerPixel = 24;
    quint32 compression = kUncompressed;
    quint32 headerSize = 40;
    std::array<quint32, 4> masks = kArgbMasks;  // written when the header has room
    quint16 planes = 1;
    qint64 pixelOffsetShift = 0;  // moves the recorded start of the pixels
    qsizetype dropBytes = 0;      // cut off the end of the file
};

// Bitmap fields are little-endian whatever the host is. The length is passed to append because the
// bytes may contain zeros, which would end a C string early.
void put(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void put16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

// Pixels of a pattern that tells rows, columns and channels apart.
QByteArray makeBitmap(const BitmapFields& fields) {
    // Widening to 64 bits comes before the negation, since the smallest qint32 has no positive
    // counterpart in 32 bits.
    const qint64 rows = fields.height < 0 ? -qint64(fields.height) : fields.height;
    // A negative width is still recorded in the header below, but counts as no columns when the
    // pixels are written.
    const qint64 columns = fields.width < 0 ? 0 : fields.width;
    // Rows are padded to a multiple of four bytes. Three 24-bit pixels take 72 bits, and (72 + 31)
    // / 32 * 4 gives 12 bytes: 9 of colour and 3 of padding.
    const qint64 stride = (columns * fields.bitsPerPixel + 31) / 32 * 4;
    QByteArray header;
    put(header, fields.headerSize);
    put(header, static_cast<quint32>(fields.width));
    put(header, static_cast<quint32>(fields.height));
    put16(header, fields.planes);
    put16(header, fields.bitsPerPixel);
    put(header, fields.compression);
    put(header, static_cast<quint32>(stride * rows));
    put(header, 3937);
    put(header, 3937);
    put(header, 0);
    put(header, 0);
    // The 40 bytes written so far plus four masks of 4 bytes make 56, the shortest header that
    // holds them all.
    if (fields.headerSize >= 56) {
        for (quint32 mask : fields.masks) {
            put(header, mask);
        }
    }
    // A header that claims more than the longest real one is written short.
    const qsizetype headerBytes = std::min<qsizetype>(fields.headerSize, kLongestHeader);
    // Fills the rest of a long header with zeros, while the truncation shortens one below 40
    // bytes. The size recorded in the header's first field stays as requested in both cases.
    header.append(std::max<qsizetype>(0, headerBytes - header.size()), '\0');
    header.truncate(headerBytes);

    // Sides too large to be stored get no pixels at all.
    QByteArray pixels;
    const bool storable = columns <= kLargestStoredSide && rows <= kLargestStoredSide;
    for (qint64 row = 0; storable && row < rows; ++row) {
        QByteArray line;
        for (qint64 column = 0; column < columns; ++column) {
            // Blue changes with the column only, green with the row only and red with both, so a
            // swapped channel or a flipped picture shows up. Column 2 of row 1 gets blue 37, green
            // 34 and red 32.
            const auto blue = static_cast<char>(17 * column + 3);
            const auto green = static_cast<char>(29 * row + 5);
            const auto red = static_cast<char>(7 * (row + column) + 11);
            line.append(blue).append(green).append(red);
            if (fields.bitsPerPixel == 32) {
                // Alpha falls by 40 per column, giving 255, 215, 175 and 135 for the four columns
                // of the widest 32-bit row tested.
                line.append(static_cast<char>(255 - 40 * column));
            }
        }
        line.append(stride - line.size(), '\0');
        pixels.append(line);
    }

    // The file header takes 14 bytes: the two letters and three 4-byte fields. With a 40-byte
    // header the pixels start at 54.
    const qint64 pixelOffset = 14 + header.size();
    QByteArray file("BM");
    put(file, static_cast<quint32>(pixelOffset + pixels.size()));
    put(file, 0);
    put(file, static_cast<quint32>(pixelOffset + fields.pixelOffsetShift));
    file.append(header).append(pixels);
    // Cutting comes last, so the recorded file size and pixel start still describe the whole file.
    file.chop(fields.dropBytes);
    return file;
}

// Images in different formats compare as unequal even when their colours agree, so both sides of a
// comparison pass through here.
QImage asArgb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// Naming the format makes Qt use its bitmap reader instead of guessing from the content.
QImage readByQt(const QByteArray& file) { return asArgb(QImage::fromData(file, "BMP")); }

const QStringList kResourcePictures = {
    ":/schematic_input_filter.bmp", ":/schematic_t_network.bmp",
    ":/schematic_pi_network.bmp",   ":/about_picture.bmp",
    ":/program_icon.bmp",           ":/schematic_input_filter@2x.bmp",
    ":/schematic_t_network@2x.bmp", ":/schematic_pi_network@2x.bmp",
    ":/about_picture@2x.bmp",       ":/program_icon@2x.bmp",
};

}  // namespace

// Lets the struct be a column type in a test table. The macro specialises a Qt template and so has
// to stand outside any namespace.
Q_DECLARE_METATYPE(BitmapFields)

class ProgramPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first, to fill the table, and then calls the slot of the
    // same name once per row.
    void resourcePicturesDecodeAsQtReadsThem_data();
    void resourcePicturesDecodeAsQtReadsThem();
    void iconKeepsItsTransparency();
    void layoutsTheDecoderTakes_data();
    void layoutsTheDecoderTakes();
    void refusedFiles_data();
    void refusedFiles();
    void otherPicturesLoadThroughQt();
    void missingPictureIsNull();
    void pictureForScreenDensity_data();
    void pictureForScreenDensity();
    void pictureWithoutDoubleSizeDrawing();
};

void ProgramPicturesTest::resourcePicturesDecodeAsQtReadsThem_data() {
    QTest::addColumn<QString>("path");
    for (const QString& path : kResourcePictures) {
        QTest::newRow(qPrintable(path)) << path;
    }
}

void ProgramPicturesTest::resourcePicturesDecodeAsQtReadsThem() {
    QFETCH(QString, path);
    // Stored as they are, so that start-up inflates nothing.
    QCOMPARE(QResource(path).compressionAlgorithm(), QResource::NoCompression);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QImage decoded = zemlix::app::decodeBitmap(file.readAll());
    // Two null images would compare as equal, so both sides are checked for null before the
    // comparison.
    QVERIFY(!decoded.isNull());
    QImage byQt = asArgb(QImage(path));
    QVERIFY(!byQt.isNull());
    // Qt's reader marks a name@2x file as drawn for twice the density; the
    // decoder gives the bare pixels, and the loader marks them where needed.
    byQt.setDevicePixelRatio(1.0);
    QCOMPARE(asArgb(decoded), byQt);
    QCOMPARE(asArgb(zemlix::app::loadPicture(path).toImage()), byQt);
}

void ProgramPicturesTest::iconKeepsItsTransparency() {
    const QImage icon =
        asArgb(zemlix::app::loadPicture(QStringLiteral(":/program_icon.bmp")).toImage());
    QCOMPARE(icon.size(), QSize(32, 32));
    // Both pixels are needed: a reader that drops alpha and makes everything opaque fails at the
    // corner, and one that leaves alpha at zero fails at the second pixel.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(16, 28)), 255);
}

void ProgramPicturesTest::layoutsTheDecoderTakes_data() {
    QTest::addColumn<BitmapFields>("fields");
    // Rows of 9 colour bytes are padded to 12, so a decoder that ignored the padding would shift
    // the second row.
    QTest::newRow("24-bit, bottom-up, padded rows") << BitmapFields{3, 2};
    QTest::newRow("24-bit, top-down") << BitmapFields{5, -3};
    QTest::newRow("24-bit, one pixel") << BitmapFields{1, 1};
    // The longer header moves the pixels to offset 122, which catches a decoder that assumes 54.
    QTest::newRow("24-bit, V4 header") << BitmapFields{2, 3, 24, kUncompressed, 108};
    QTest::newRow("32-bit with alpha, V4 header") << BitmapFields{4, 3, 32, kBitFields, 108};
    QTest::newRow("32-bit with alpha, V5 header, top-down")
        << BitmapFields{2, -2, 32, kBitFields, 124};
}

void ProgramPicturesTest::layoutsTheDecoderTakes() {
    QFETCH(BitmapFields, fields);
    const QByteArray file = makeBitmap(fields);
    const QImage decoded = zemlix::app::decodeBitmap(file);
    QVERIFY(!decoded.isNull());
    QCOMPARE(asArgb(decoded), readByQt(file));
}

void ProgramPicturesTest::refusedFiles_data() {
    QTest::addColumn<QByteArray>("file");
    // Starts from the default layout, 3 by 2 pixels at 24 bits, which layoutsTheDecoderTakes
    // expects to decode. A refusal therefore comes from the change made by the row.
    const auto with = [](auto change) {
        BitmapFields fields;
        change(fields);
        return makeBitmap(fields);
    };
    QTest::newRow("empty") << QByteArray();
    // At 66 bytes the data is longer than both headers of a plain bitmap, so its length alone does
    // not explain the refusal.
    QTest::newRow("not a bitmap") << QByteArray("GIF89a").append(60, '\0');
    QTest::newRow("only the file header") << makeBitmap({}).left(14);
    // The file shrinks from 78 to 77 bytes. The lost byte is padding of the last row, so the
    // decoder has to count full padded rows and not just colour bytes.
    QTest::newRow("last pixel byte missing") << with([](BitmapFields& f) { f.dropBytes = 1; });
    QTest::newRow("pixels start past the end")
        << with([](BitmapFields& f) { f.pixelOffsetShift = 1000; });
    // The start becomes 54 - 100 = -46, which is stored in the unsigned field as 4294967250.
    QTest::newRow("pixels start before the file")
        << with([](BitmapFields& f) { f.pixelOffsetShift = -100; });
    QTest::newRow("header shorter than 40 bytes")
        << with([](BitmapFields& f) { f.headerSize = 12; });
    // The header claims this size, but makeBitmap writes only 124 bytes of it.
    QTest::newRow("header longer than the file")
        << with([](BitmapFields& f) { f.headerSize = 0x7FFFFFF0; });
    QTest::newRow("zero width") << with([](BitmapFields& f) { f.width = 0; });
    QTest::newRow("negative width") << with([](BitmapFields& f) { f.width = -4; });
    QTest::newRow("zero height") << with([](BitmapFields& f) { f.height = 0; });
    QTest::newRow("two planes") << with([](BitmapFields& f) { f.planes = 2; });
    QTest::newRow("huge sides, few bytes") << with([](BitmapFields& f) {
        f.width = 0x7FFFFFFF;
        // Written as a subtraction because the literal for 2147483648 does not fit an int; the
        // result is the smallest qint32.
        f.height = -0x7FFFFFFF - 1;
    });
    QTest::newRow("16 bits per pixel") << with([](BitmapFields& f) { f.bitsPerPixel = 16; });
    QTest::newRow("24-bit in bit fields") << with([](BitmapFields& f) {
        f.compression = kBitFields;
        f.headerSize = 108;
    });
    QTest::newRow("32-bit without masks") << with([](BitmapFields& f) { f.bitsPerPixel = 32; });
    QTest::newRow("32-bit, masks after a 40-byte header") << with([](BitmapFields& f) {
        f.bitsPerPixel = 32;
        f.compression = kBitFields;
    });
    QTest::newRow("32-bit, other masks") << with([](BitmapFields& f) {
        f.bitsPerPixel = 32;
        f.compression = kBitFields;
        f.headerSize = 108;
        // The masks still cover all 32 bits without overlapping, so the file is consistent and
        // only the places of the channels differ from kArgbMasks.
        f.masks = {0x0000FF00u, 0x00FF0000u, 0xFF000000u, 0x000000FFu};
    });
}

void ProgramPicturesTest::refusedFiles() {
    QFETCH(QByteArray, file);
    QVERIFY(zemlix::app::decodeBitmap(file).isNull());
}

// A picture in a format of its own, here PNG, is read by Qt's readers.
void ProgramPicturesTest::otherPicturesLoadThroughQt() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    QImage original(7, 5, QImage::Format_ARGB32);
    original.fill(qRgba(10, 200, 30, 255));
    // A single odd pixel in the bottom right corner reveals a mirrored or flipped result. All
    // pixels are opaque, so no colour is rounded by alpha on the way through the pixmap.
    original.setPixel(6, 4, qRgba(250, 0, 0, 255));
    QVERIFY(original.save(path, "PNG"));
    QCOMPARE(asArgb(zemlix::app::loadPicture(path).toImage()), original);
}

void ProgramPicturesTest::missingPictureIsNull() {
    QVERIFY(zemlix::app::loadPicture(QStringLiteral(":/no_such_picture.bmp")).isNull());
}

void ProgramPicturesTest::pictureForScreenDensity_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<qreal>("screenRatio");
    QTest::addColumn<QString>("drawing");  // the stored picture it comes from
    QTest::addColumn<QSize>("size");
    QTest::newRow("usual density")
        << ":/schematic_t_network.bmp" << 1.0 << ":/schematic_t_network.bmp" << QSize(123, 93);
    // Below a ratio of 1 the picture keeps its stored size, and the test expects a device pixel
    // ratio of 1.0 instead of 0.75.
    QTest::newRow("below usual density")
        << ":/about_picture.bmp" << 0.75 << ":/about_picture.bmp" << QSize(61, 53);
    QTest::newRow("twice the density")
        << ":/schematic_t_network.bmp" << 2.0 << ":/schematic_t_network@2x.bmp" << QSize(246, 186);
    // The expected size is that of the plain drawing times the ratio, with halves rounded up: 123
    // * 1.5 = 184.5 gives 185, and 93 * 1.5 = 139.5 gives 140.
    QTest::newRow("one and a half times")
        << ":/schematic_t_network.bmp" << 1.5 << ":/schematic_t_network@2x.bmp" << QSize(185, 140);
    QTest::newRow("three times") << ":/about_picture.bmp" << 3.0 << ":/about_picture@2x.bmp"
                                 << QSize(183, 159);
}

void ProgramPicturesTest::pictureForScreenDensity() {
    QFETCH(QString, path);
    QFETCH(qreal, screenRatio);
    QFETCH(QString, drawing);
    QFETCH(QSize, size);
    const QPixmap picture = zemlix::app::loadPicture(path, screenRatio);
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.devicePixelRatio(), std::max<qreal>(screenRatio, 1.0));
    const QImage stored(drawing);
    // Pixels are compared only where the expected size is that of the stored drawing. At ratios
    // 1.5 and 3 the result is scaled, so just its size and ratio are checked.
    if (stored.size() == size) {
        QCOMPARE(asArgb(picture.toImage()), asArgb(stored));
    }
}

// A picture that has no double-size drawing is shown as it is, at its
// own size, on any screen.
void ProgramPicturesTest::pictureWithoutDoubleSizeDrawing() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("picture.bmp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(makeBitmap({5, 3})) > 0);
    // Closing flushes the buffered bytes to disk before loadPicture opens the same path.
    file.close();
    const QPixmap picture = zemlix::app::loadPicture(path, 2.0);
    QCOMPARE(picture.devicePixelRatio(), 1.0);
    QCOMPARE(asArgb(picture.toImage()), readByQt(makeBitmap({5, 3})));
}

ZEMLIX_GUI_TEST_MAIN(ProgramPicturesTest)

#include "program_pictures_test.moc"
