// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window where the regional settings give the comma as the decimal
// separator (run with LC_ALL=ru_RU.UTF-8): numbers are read and written with
// it, and the window follows a change that the desktop announces.
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "gui_test_support.h"
#include "modal_box_catcher.h"
#include "tabbed_notebook.h"
#include "zemlix.h"

class CommaLocaleTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheCommaAtStartUp();
    void calculatesWithCommas();
    void followsAnnouncedChange();
};

void CommaLocaleTest::readsTheCommaAtStartUp() {
    TForm1 form;
    QCOMPARE(form.decimalSeparator().utf8(), std::string_view(","));
}

void CommaLocaleTest::calculatesWithCommas() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.notebook()->tabBar()->setCurrentIndex(1);
    typeText(form.findChild<QLineEdit*>(QStringLiteral("Edit5")), QStringLiteral("14,0"));
    typeText(form.findChild<QLineEdit*>(QStringLiteral("Edit6")), QStringLiteral("50"));
    typeText(form.findChild<QLineEdit*>(QStringLiteral("Edit7")), QStringLiteral("200"));
    ModalBoxCatcher boxes;
    QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("Button4")), Qt::LeftButton);
    QCOMPARE(boxes.seen().size(), 0);
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label17"))->text(),
             QStringLiteral("Индуктивность катушек L1 и L2= 1,14 мкГн"));
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label18"))->text(),
             QStringLiteral("Величина емкости С1 = 113,74 пФ"));
}

void CommaLocaleTest::followsAnnouncedChange() {
    TForm1 form;
    QString settings = QStringLiteral(",");
    form.readSeparatorFrom(
        [&] { return zemlix::calc::DecimalSeparator::fromUtf8(settings.toStdString()); });
    settings = QStringLiteral(".");
    QCOMPARE(form.decimalSeparator().utf8(), std::string_view(","));

    // The desktop announces new regional settings to every window.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    QCOMPARE(form.decimalSeparator().utf8(), std::string_view("."));
}

ZEMLIX_GUI_TEST_MAIN(CommaLocaleTest)

#include "comma_locale_test.moc"
