// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application title and the three boxes: the application error box
// (also as the handlers' edge shows it), the math-error box and the plain
// message box.
#include "application_boxes.h"

#include <QPushButton>
#include <QTest>
#include <functional>
#include <stdexcept>

#include "exceptions.h"
#include "guarded_handler.h"
#include "gui_test_support.h"
#include "modal_box_catcher.h"

using Throw = std::function<void()>;
// Checks how titles are made from paths and what the error, math-error and message boxes show.
// Throwing functions are stored as Throw values in a data table, which needs the type registered
// here, and runGuarded or Qt's event delivery then has to turn the exception into a box. A
// ModalBoxCatcher made before each box records its text, caption, icon and button count, and the
// checks read that record after the call returns. Expected captions are worked out from the path
// of the running test program, so they do not depend on its name.
Q_DECLARE_METATYPE(Throw)

namespace {

// An object whose own event handling throws, outside any guarded handler.
class ThrowingObject : public QObject {
protected:
    bool event(QEvent* event) override {
        // Only the user event throws; everything else Qt sends to the object is handled as usual.
        if (event->type() == QEvent::User) {
            throw std::runtime_error("Lost event");
        }
        return QObject::event(event);
    }
};

}  // namespace

class ApplicationBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void applicationTitleFromPath_data();
    void applicationTitleFromPath();
    void executableFileName_data();
    void executableFileName();
    void errorBoxAtTheHandlersEdge_data();
    void errorBoxAtTheHandlersEdge();
    void mathErrorBox();
    void messageBoxCloses_data();
    void messageBoxCloses();
    void exceptionEscapingAnEventShowsTheErrorBox();
};

// Together the rows fix the rule: take the file name, cut it at its first full stop, keep the
// first letter and lower the rest. So RFCALC.EXE gives Rfcalc, rf.calc.exe gives rf, and zemlix
// keeps its small first letter.
void ApplicationBoxesTest::applicationTitleFromPath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper case with extension") << "C:/PROGRAMS/RFCALC.EXE"
                                               << "Rfcalc";
    QTest::newRow("cut at the first full stop") << "/opt/rf.calc.exe"
                                                << "rf";
    QTest::newRow("no extension") << "/usr/bin/zemlix"
                                  << "zemlix";
    QTest::newRow("first letter kept") << "/usr/bin/ZeMLIX"
                                       << "Zemlix";
    QTest::newRow("Cyrillic") << "/opt/РАСЧЕТ.EXE"
                              << "Расчет";
}

void ApplicationBoxesTest::applicationTitleFromPath() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(zemlix::app::applicationTitleFromPath(path), title);
}

// Unlike the title, the file name loses only its folder: later full stops, the extension and the
// case stay.
void ApplicationBoxesTest::executableFileName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("extension and case kept") << "C:/PROGRAMS/RFCALC.EXE"
                                             << "RFCALC.EXE";
    QTest::newRow("no folder") << "rf.calc.exe"
                               << "rf.calc.exe";
}

void ApplicationBoxesTest::executableFileName() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(zemlix::app::executableFileName(path), name);
}

// The box adds a full stop unless the message already ends in a full stop or an exclamation mark,
// so "Out of memory" gains one while "Done." and "Stop!" stay as they are.
void ApplicationBoxesTest::errorBoxAtTheHandlersEdge_data() {
    QTest::addColumn<Throw>("handler");
    QTest::addColumn<QString>("text");
    QTest::newRow("conversion error") << Throw([] {
        throw zemlix::calc::EConvertError("'12a' is not a valid floating point value");
    }) << "'12a' is not a valid floating point value.";
    QTest::newRow("overflow") << Throw([] { throw zemlix::calc::EOverflow(); })
                              << "Floating point overflow.";
    QTest::newRow("ends in a full stop")
        << Throw([] { throw zemlix::calc::Exception("Done."); }) << "Done.";
    QTest::newRow("ends in !") << Throw([] { throw zemlix::calc::Exception("Stop!"); }) << "Stop!";
    QTest::newRow("standard exception")
        << Throw([] { throw std::runtime_error("Out of memory"); }) << "Out of memory.";
    // An int carries no message, so the box is still expected but with empty text, not a lone full
    // stop.
    QTest::newRow("anything else") << Throw([] { throw 42; }) << "";
}

void ApplicationBoxesTest::errorBoxAtTheHandlersEdge() {
    QFETCH(Throw, handler);
    QFETCH(QString, text);
    ModalBoxCatcher boxes;
    // Nothing here catches the exception, so reaching the next line already shows that runGuarded
    // let none through.
    zemlix::app::runGuarded(handler);
    // The count is checked first because first() needs a list that is not empty.
    QCOMPARE(boxes.seen().size(), 1);
    const SeenBox& box = boxes.seen().first();
    QCOMPARE(box.text, text);
    QCOMPARE(box.caption,
             zemlix::app::applicationTitleFromPath(QCoreApplication::applicationFilePath()));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttonCount, 1);
}

void ApplicationBoxesTest::mathErrorBox() {
    ModalBoxCatcher boxes;
    zemlix::app::showMathErrorBox("pow: OVERFLOW error");
    QCOMPARE(boxes.seen().size(), 1);
    const SeenBox& box = boxes.seen().first();
    // The text appears exactly as passed, with no full stop added, in contrast to the application
    // error box.
    QCOMPARE(box.text, QStringLiteral("pow: OVERFLOW error"));
    // The caption is the file name with its extension and case: RFCALC.EXE, where the other boxes
    // would say Rfcalc.
    QCOMPARE(box.caption, zemlix::app::executableFileName(QCoreApplication::applicationFilePath()));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttonCount, 1);
}

void ApplicationBoxesTest::messageBoxCloses_data() {
    QTest::addColumn<int>("key");  // 0: a click on OK
    QTest::newRow("Enter") << static_cast<int>(Qt::Key_Return);
    QTest::newRow("Escape") << static_cast<int>(Qt::Key_Escape);
    QTest::newRow("OK") << 0;
}

void ApplicationBoxesTest::messageBoxCloses() {
    QFETCH(int, key);
    bool okIsDefaultAndCancel = false;
    ModalBoxCatcher boxes([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // The null check is needed because two missing buttons would compare equal. One button in
        // both roles is what lets Enter and Escape alike close the box.
        okIsDefaultAndCancel =
            box->defaultButton() != nullptr && box->defaultButton() == box->escapeButton();
        if (key == 0) {
            QTest::mouseClick(box->defaultButton(), Qt::LeftButton);
        } else {
            // The key goes to the focused widget, as a real key press would. The callback never
            // calls close(), so the closing is left to the key or the click under test.
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        }
    });
    zemlix::app::ShowMessage(QStringLiteral("Введите недостающие величины"));
    QCOMPARE(boxes.seen().size(), 1);
    const SeenBox& box = boxes.seen().first();
    QCOMPARE(box.text, QStringLiteral("Введите недостающие величины"));
    QCOMPARE(box.caption,
             zemlix::app::applicationTitleFromPath(QCoreApplication::applicationFilePath()));
    // A plain message carries no icon, while both error boxes show the critical one.
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttonCount, 1);
    // The flag starts as false, so this also fails if the callback never ran.
    QVERIFY(okIsDefaultAndCancel);
}

// The application's event delivery is the last net: an exception that
// leaves an event unguarded still ends in the application error box, and
// the program goes on.
void ApplicationBoxesTest::exceptionEscapingAnEventShowsTheErrorBox() {
    ThrowingObject object;
    ModalBoxCatcher boxes;
    QEvent event(QEvent::User);
    // sendEvent goes through the application's own delivery, which calling object.event() directly
    // would bypass. It returns only after the event is handled, and Qt does not take ownership, so
    // the event may live on the stack.
    QCoreApplication::sendEvent(&object, &event);
    QCOMPARE(boxes.seen().size(), 1);
    // The added full stop shows that the message follows the same rule as one caught by
    // runGuarded.
    QCOMPARE(boxes.seen().first().text, QStringLiteral("Lost event."));
    QCOMPARE(boxes.seen().first().icon, QMessageBox::Critical);
}

ZEMLIX_GUI_TEST_MAIN(ApplicationBoxesTest)

#include "application_boxes_test.moc"
