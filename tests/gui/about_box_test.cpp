// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box: its designed content, its modal showing from the main
// window, focus on OK, which keys and buttons close it, and where it shows.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "about.h"
#include "fitted_label.h"
#include "gui_test_support.h"
#include "modal_box_catcher.h"
#include "zemlix.h"

// Checks the About box both as a built object and during its modal showing. Each test makes its
// own TAboutBox, so the remembered position and the picture start fresh. Where a test calls
// ShowModal, a ModalBoxCatcher has to exist beforehand, because its callback acts while the box is
// open and must get it closed for the call to return. Callbacks store what they see in local
// variables, and the checks run afterwards.
class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void content_data();
    void content();
    void frameAndPicture();
    void labelsFitTheirTextsWhenShown();
    void firstShowingIsCentredWithFocusOnOk();
    void enterClosesEscapeDoesNot();
    void closeBoxCloses();
    void laterShowingsKeepTheLastPosition();
    void shownModallyFromTheMainWindow();
};

// Qt Test runs content() once for each row added here. The first column is the object name by
// which the label is looked up, so it has to match the box exactly.
void AboutBoxTest::content_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometryFrom");  // left, top as designed; width unused
    QTest::addColumn<int>("pixelHeight");
    QTest::newRow("ProductName") << "ProductName"
                                 << "Программа" << QRect(128, 16, 0, 0) << 13;
    QTest::newRow("Version") << "Version"
                             << "ZEMLIX v1" << QRect(112, 40, 0, 0) << 24;
    QTest::newRow("AuthorLine") << "AuthorLine"
                                << "Разработка: команда Zemlix" << QRect(8, 80, 0, 0) << 16;
    QTest::newRow("Comments") << "Comments"
                              << "zemlix.example" << QRect(88, 128, 0, 0) << 13;
    QTest::newRow("Label1") << "Label1"
                            << "info@zemlix.example" << QRect(64, 152, 0, 0) << 13;
    QTest::newRow("Label2") << "Label2"
                            << "июль 2008 года" << QRect(96, 104, 0, 0) << 13;
}

void AboutBoxTest::content() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometryFrom);
    QFETCH(int, pixelHeight);
    TAboutBox about;
    const auto* label = about.findChild<QLabel*>(name);
    // A failed QVERIFY leaves the test function, so the lines below never use a null label.
    QVERIFY(label != nullptr);
    // pos() counts from the parent's corner, so the designed coordinates hold only while the label
    // sits directly in Panel1.
    QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("Panel1"));
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), geometryFrom.topLeft());
    QCOMPARE(label->font().pixelSize(), pixelHeight);
}

void AboutBoxTest::frameAndPicture() {
    TAboutBox about;
    QCOMPARE(about.objectName(), QStringLiteral("AboutBox"));
    QCOMPARE(about.windowTitle(), QStringLiteral("О  программе"));
    QCOMPARE(about.size(), QSize(298, 228));
    // Equal minimum and maximum sizes are what keep the user from resizing the box.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QCOMPARE(about.findChild<QWidget*>(QStringLiteral("Panel1"))->geometry(),
             QRect(8, 8, 281, 177));
    const auto* picture = about.findChild<QLabel*>(QStringLiteral("ProgramIcon"));
    QCOMPARE(picture->geometry(), QRect(8, 8, 65, 57));
    QVERIFY(picture->hasScaledContents());
    // The picture is read when the box is first shown.
    QVERIFY(picture->pixmap().isNull());
    ModalBoxCatcher boxes([](QWidget* box) { box->close(); });
    about.ShowModal();
    // pixmap() returns the picture as it was set, before the label stretches it, so its size
    // differs from the 65 by 57 of the label.
    QCOMPARE(picture->pixmap().size(), QSize(61, 53));
    const auto* version = about.findChild<QLabel*>(QStringLiteral("Version"));
    QVERIFY(version->font().bold());
    QCOMPARE(version->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    const auto* ok = about.findChild<QPushButton*>(QStringLiteral("OKButton"));
    QCOMPARE(ok->geometry(), QRect(111, 196, 75, 25));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->font().pixelSize(), 11);
}

// The texts fit their labels from the designed top-left corners; the
// comment wraps within its designed width and grows downwards.
void AboutBoxTest::labelsFitTheirTextsWhenShown() {
    TAboutBox about;
    QStringList unfitted;
    // Misfits are collected by name rather than checked on the spot: a failing QCOMPARE in here
    // would return from the callback early and skip the close() below.
    ModalBoxCatcher boxes([&](QWidget* box) {
        for (const auto* label : box->findChildren<const zemlix::app::FittedLabel*>()) {
            // A wrapping label should be as high as its text needs at the designed width of 109
            // pixels; a label on one line should match its size hint.
            const QSize fitted = label->wordWrap()
                                     ? QSize(label->width(), label->heightForWidth(109))
                                     : label->sizeHint();
            if (label->size() != fitted) {
                unfitted << label->objectName();
            }
        }
        box->close();
    });
    about.ShowModal();
    // Proves that the callback ran. Without it, an empty list of misfits could also mean that no
    // label was looked at.
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(unfitted, QStringList());
    const auto* comments = about.findChild<const QLabel*>(QStringLiteral("Comments"));
    QCOMPARE(comments->geometry().topLeft(), QPoint(88, 128));
    // The callback compares a wrapping label's width with itself, so the designed width is pinned
    // here.
    QCOMPARE(comments->width(), 109);
}

void AboutBoxTest::firstShowingIsCentredWithFocusOnOk() {
    TAboutBox about;
    QPoint shownAt;
    QString focused;
    ModalBoxCatcher boxes([&](QWidget* box) {
        shownAt = box->frameGeometry().topLeft();
        // With no focused widget the name stays empty, and the comparison below fails instead of
        // dereferencing null.
        focused =
            QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    about.ShowModal();
    QCOMPARE(boxes.seen().size(), 1);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The whole screen and the frame with its borders count, and integer division drops a half
    // pixel: a frame 299 wide on a screen 800 wide starts at 501 / 2 = 250.
    QCOMPARE(shownAt, QPoint((screen.width() - about.frameGeometry().width()) / 2,
                             (screen.height() - about.frameGeometry().height()) / 2));
    QCOMPARE(focused, QStringLiteral("OKButton"));
    QVERIFY(!about.isVisible());
}

void AboutBoxTest::enterClosesEscapeDoesNot() {
    TAboutBox about;
    bool stayedOpenAfterEscape = false;
    ModalBoxCatcher boxes([&](QWidget* box) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Has to be read between the two keys, since Return is expected to close the box.
        stayedOpenAfterEscape = box->isVisible();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    about.ShowModal();
    QVERIFY(stayedOpenAfterEscape);
    QVERIFY(!about.isVisible());
}

void AboutBoxTest::closeBoxCloses() {
    TAboutBox about;
    ModalBoxCatcher boxes([](QWidget* box) { box->close(); });
    about.ShowModal();
    QCOMPARE(boxes.seen().size(), 1);
    QVERIFY(!about.isVisible());
}

void AboutBoxTest::laterShowingsKeepTheLastPosition() {
    TAboutBox about;
    const QPoint dragged(10, 20);
    {
        // The inner scope ends this catcher before the next one is made, so only one callback
        // answers each showing.
        ModalBoxCatcher boxes([&](QWidget* box) {
            box->move(dragged);  // where the user drags it
            box->close();
        });
        about.ShowModal();
    }
    QPoint shownAgainAt;
    ModalBoxCatcher boxes([&](QWidget* box) {
        // pos() is the counterpart of the move() above; for a window both include the frame, so
        // the two points compare directly.
        shownAgainAt = box->pos();
        box->close();
    });
    about.ShowModal();
    QCOMPARE(shownAgainAt, dragged);
}

void AboutBoxTest::shownModallyFromTheMainWindow() {
    TForm1 form;
    TAboutBox about;
    // The form must know the box before the button is clicked.
    form.setAboutBox(&about);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget* modal = nullptr;
    ModalBoxCatcher boxes([&](QWidget* box) {
        // Read while the box is open, because after closing there is no active modal widget. The
        // pointer starts as null, so the comparison fails if no box appears.
        modal = QApplication::activeModalWidget();
        box->close();
    });
    QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("Button2")), Qt::LeftButton);
    QCOMPARE(modal, &about);
    // Closing the box leaves the main window open.
    QVERIFY(form.isVisible());
    QVERIFY(!about.isVisible());
}

ZEMLIX_GUI_TEST_MAIN(AboutBoxTest)

#include "about_box_test.moc"
