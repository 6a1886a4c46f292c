// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program from start-up to its end, as its entry runs it: Form1 and the
// hidden AboutBox, the program icon, and exit code 0 by every way of
// closing the main window; closing the About box or a message box never
// ends the program.
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "about.h"
#include "application.h"
#include "gui_test_support.h"
#include "modal_box_catcher.h"
#include "tabbed_notebook.h"
#include "zemlix.h"

namespace {

zemlix::app::Application& application() {
    return *static_cast<zemlix::app::Application*>(QCoreApplication::instance());
}

void clickOnPage(int page, const QString& button) {
    Form1->notebook()->tabBar()->setCurrentIndex(page);
    QTest::mouseClick(Form1->findChild<QWidget*>(button), Qt::LeftButton);
}

}  // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void startUp();
    void endsWithExitCodeZero_data();
    void endsWithExitCodeZero();
    void closingBoxesDoesNotEnd();
};

void ProgramTest::startUp() {
    bool formShown = false;
    bool aboutHidden = false;
    bool iconLoaded = false;
    QTimer::singleShot(0, [&] {
        formShown = Form1 != nullptr && Form1->isVisible();
        aboutHidden = AboutBox != nullptr && !AboutBox->isVisible();
        iconLoaded = QApplication::windowIcon().availableSizes().contains(QSize(32, 32));
        Form1->close();
    });
    QCOMPARE(zemlix::app::runProgram(application()), 0);
    QVERIFY(formShown);
    QVERIFY(aboutHidden);
    QVERIFY(iconLoaded);
    QCOMPARE(Form1, nullptr);
    QCOMPARE(AboutBox, nullptr);
}

void ProgramTest::endsWithExitCodeZero_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");  // empty: the close box
    QTest::newRow("Button3") << 0 << "Button3";
    QTest::newRow("Button5") << 1 << "Button5";
    QTest::newRow("Button7") << 2 << "Button7";
    QTest::newRow("Button9") << 3 << "Button9";
    QTest::newRow("close box") << 0 << "";
}

void ProgramTest::endsWithExitCodeZero() {
    QFETCH(int, page);
    QFETCH(QString, button);
    QTimer::singleShot(0, [&] {
        if (button.isEmpty()) {
            Form1->close();
        } else {
            clickOnPage(page, button);
        }
    });
    QCOMPARE(zemlix::app::runProgram(application()), 0);
}

void ProgramTest::closingBoxesDoesNotEnd() {
    bool openAfterAbout = false;
    bool openAfterMessage = false;
    QTimer::singleShot(0, [&] {
        ModalBoxCatcher boxes([](QWidget* box) { box->close(); });
        clickOnPage(0, QStringLiteral("Button2"));
        openAfterAbout = Form1->isVisible();
        clickOnPage(0, QStringLiteral("Button1"));  // every input empty
        openAfterMessage = Form1->isVisible() && boxes.seen().size() == 2;
        clickOnPage(0, QStringLiteral("Button3"));
    });
    QCOMPARE(zemlix::app::runProgram(application()), 0);
    QVERIFY(openAfterAbout);
    QVERIFY(openAfterMessage);
}

ZEMLIX_GUI_TEST_MAIN(ProgramTest)

#include "program_test.moc"
