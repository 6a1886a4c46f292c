// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of the windows, asked the way it asks, through
// the accessible interfaces Qt gives each control: every edit is named by
// the caption beside it and related to that label, buttons are named by
// their captions, the prompt, heading and result lines are static text
// whose name is what they show, and the pictures describe what they show.
// The interfaces answer without a screen reader; the offscreen platform has
// no accessibility bridge, so announcements of changes cannot be watched
// here.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <memory>

#include "about.h"
#include "gui_test_support.h"
#include "tabbed_notebook.h"
#include "zemlix.h"

namespace {

// Asks the widgets' accessible interfaces for role, name, description and relations, and compares
// the answers with the designed texts. init builds and shows a fresh TForm1 for every test row and
// cleanup destroys it, so typed values and the current page never carry over. Tests find widgets
// by object name through control, obtain the interface here, and use related to follow the link
// between an edit and its caption. A lookup that fails in either helper ends the whole program
// with qFatal, so callers use the results without a null check.
QAccessibleInterface* accessibleOf(QWidget* widget) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(widget);
    if (found == nullptr) {
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    }
    return found;
}

// The widgets standing in `relation` to `widget`, as assistive technology
// sees them.
QList<QObject*> related(QWidget* widget, QAccessible::Relation relation) {
    QList<QObject*> objects;
    // relations() pairs each related interface with the kind of relation. The exact comparison
    // keeps only the kind asked for, so the result can be compared with a list of expected
    // widgets.
    for (const auto& [other, kind] : accessibleOf(widget)->relations(relation)) {
        if (kind == relation) {
            objects << other->object();
        }
    }
    return objects;
}

}  // namespace

// Qt Test calls init and cleanup around every run of a test function, which means once per data
// row for functions with a _data partner. The private helpers are not slots, so they are not taken
// for tests.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editsAreNamedByTheirCaptions_data();
    void editsAreNamedByTheirCaptions();
    void everyEditHasACaption();
    void buttonsAreNamedByTheirCaptions_data();
    void buttonsAreNamedByTheirCaptions();
    void shownTextsAreReadable_data();
    void shownTextsAreReadable();
    void picturesDescribeWhatTheyShow_data();
    void picturesDescribeWhatTheyShow();
    void aboutBoxIsReadable();

private:
    QWidget* control(const QString& name) const;
    void showPage(int page) const;

    // Holds a form only between init and cleanup.
    std::unique_ptr<TForm1> form_;
};

void AccessibilityTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    // Waits until the window is really on the screen, since later steps send it keys and clicks.
    // If this fails, Qt Test skips the test function and reports the failure.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

// Also runs after a failed test, so a form left in an odd state does not reach the next row.
void AccessibilityTest::cleanup() { form_.reset(); }

QWidget* AccessibilityTest::control(const QString& name) const {
    // findChild searches the whole tree of children, so controls on pages that are not in front
    // are found as well.
    QWidget* found = form_->findChild<QWidget*>(name);
    if (found == nullptr) {
        qFatal("no control named %s", qPrintable(name));
    }
    return found;
}

void AccessibilityTest::showPage(int page) const {
    // Pages count from 0 here, while the row names in the tables count from 1: "page 2" is index
    // 1.
    form_->notebook()->tabBar()->setCurrentIndex(page);
}

// The names are compared character by character, including their doubled spaces and the space that
// ends the frequency caption of page 2. Tidying the spacing in this table alone would make rows
// fail.
void AccessibilityTest::editsAreNamedByTheirCaptions_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("page 1, frequency") << "Edit4"
                                       << "Label10"
                                       << "Введите частоту в  МГц";
    QTest::newRow("page 1, R1") << "Edit1"
                                << "Label2"
                                << "Введите величину R1 в Ом";
    QTest::newRow("page 1, R2") << "Edit2"
                                << "Label3"
                                << "Введите величину R2 в Ом";
    QTest::newRow("page 1, Q") << "Edit3"
                               << "Label4"
                               << "Введите добротность  Q";
    QTest::newRow("page 2, frequency") << "Edit5"
                                       << "Label12"
                                       << "Введите частоту в  МГц ";
    QTest::newRow("page 2, R1") << "Edit6"
                                << "Label13"
                                << "Введите  R1 в  Ом";
    QTest::newRow("page 2, R2") << "Edit7"
                                << "Label14"
                                << "Введите R2  в  Ом";
    QTest::newRow("page 3, frequency") << "Edit8"
                                       << "Label21"
                                       << "Введите частоту в  МГц";
    QTest::newRow("page 3, R1") << "Edit9"
                                << "Label22"
                                << "Введите величину  R1";
    QTest::newRow("page 3, R2") << "Edit10"
                                << "Label23"
                                << "Введите величину  R2";
    QTest::newRow("page 3, Q") << "Edit11"
                               << "Label29"
                               << "Введите добротность";
    QTest::newRow("page 4, inductance") << "Edit12"
                                        << "Label31"
                                        << "Величина индуктивности,   мкГн";
    QTest::newRow("page 4, diameter") << "Edit13"
                                      << "Label32"
                                      << "Диаметр катушки,  мм";
    QTest::newRow("page 4, length") << "Edit14"
                                    << "Label33"
                                    << "Длина намотки,  мм";
}

void AccessibilityTest::editsAreNamedByTheirCaptions() {
    QFETCH(QString, edit);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QWidget* input = control(edit);
    QWidget* label = control(caption);
    QAccessibleInterface* accessible = accessibleOf(input);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // The link is checked from both ends: the edit must report exactly this label as its caption,
    // and the label must report exactly this edit as what it captions. A second label tied to the
    // same edit would fail the comparison too.
    QCOMPARE(related(input, QAccessible::Label), QList<QObject*>{label});
    QCOMPARE(related(label, QAccessible::Labelled), QList<QObject*>{input});
    // The caption still shows its designed text, with no mnemonic underline.
    QCOMPARE(qobject_cast<QLabel*>(label)->text(), name);
    QCOMPARE(accessibleOf(label)->role(), QAccessible::StaticText);
    // The caption is also read as an element of its own, under the same words that name the edit.
    QCOMPARE(accessibleOf(label)->text(QAccessible::Name), name);
}

// No edit of any page is left for a screen reader to call a bare "edit".
void AccessibilityTest::everyEditHasACaption() {
    const QList<QLineEdit*> edits = form_->findChildren<QLineEdit*>();
    // Matches the fourteen rows of the caption table above. An edit added to the form fails here,
    // which is the reminder to give it a caption and a row.
    QCOMPARE(edits.size(), 14);
    for (QLineEdit* edit : edits) {
        // QVERIFY2 with the object name tells which edit failed; the plain macro would print only
        // the expression.
        QVERIFY2(related(edit, QAccessible::Label).size() == 1, qPrintable(edit->objectName()));
        QVERIFY2(!accessibleOf(edit)->text(QAccessible::Name).isEmpty(),
                 qPrintable(edit->objectName()));
    }
}

// Captions are exact here too: Button6 has two spaces between its words, while the other three
// calculate buttons have one.
void AccessibilityTest::buttonsAreNamedByTheirCaptions_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("page 1, calculate") << "Button1"
                                       << "Выполнить расчет";
    QTest::newRow("page 1, about") << "Button2"
                                   << "О программе";
    QTest::newRow("page 1, exit") << "Button3"
                                  << "Выход";
    QTest::newRow("page 2, calculate") << "Button4"
                                       << "Выполнить расчет";
    QTest::newRow("page 2, exit") << "Button5"
                                  << "Выход";
    QTest::newRow("page 3, calculate") << "Button6"
                                       << "Выполнить  расчет";
    QTest::newRow("page 3, exit") << "Button7"
                                  << "Выход";
    QTest::newRow("page 4, calculate") << "Button8"
                                       << "Выполнить расчет";
    QTest::newRow("page 4, exit") << "Button9"
                                  << "Выход";
}

void AccessibilityTest::buttonsAreNamedByTheirCaptions() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    QAccessibleInterface* accessible = accessibleOf(control(button));
    QCOMPARE(accessible->role(), QAccessible::PushButton);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

// Each row describes one page's calculation: edits and values run in parallel, so "14" goes to
// Edit4, "200" to Edit1, and so on. The order matters, because the prompt is expected once the
// last value has been typed. The Pi-network row types nothing into Edit11, the page's Q edit,
// which keeps whatever the form gave it.
void AccessibilityTest::shownTextsAreReadable_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("values");  // the trigger input last
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("resultLines");
    QTest::newRow("input filter") << 0 << QStringList{"Edit4", "Edit1", "Edit2", "Edit3"}
                                  << QStringList{"14", "200", "50", "3"} << "Button1"
                                  << "Label9"
                                  << "Label5" << QStringList{"Label6", "Label7", "Label8"};
    QTest::newRow("T-network") << 1 << QStringList{"Edit5", "Edit6", "Edit7"}
                               << QStringList{"14", "50", "200"} << "Button4"
                               << "Label15"
                               << "Label16" << QStringList{"Label17", "Label18"};
    QTest::newRow("Pi-network") << 2 << QStringList{"Edit8", "Edit9", "Edit10"}
                                << QStringList{"7", "50", "200"} << "Button6"
                                << "Label24"
                                << "Label25" << QStringList{"Label26", "Label27", "Label28"};
    QTest::newRow("coil") << 3 << QStringList{"Edit12", "Edit13", "Edit14"}
                          << QStringList{"10", "20", "30"} << "Button8"
                          << "Label34"
                          << "Label35" << QStringList{"Label36"};
}

// The prompt, the results heading and every result line read as static
// text whose name is exactly what the label shows.
void AccessibilityTest::shownTextsAreReadable() {
    QFETCH(int, page);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, values);
    QFETCH(QString, button);
    QFETCH(QString, prompt);
    QFETCH(QString, heading);
    QFETCH(QStringList, resultLines);
    // The page comes to the front first, because keys and clicks are meant for controls that are
    // showing.
    showPage(page);
    // A QCOMPARE that fails in this lambda returns only from the lambda. The failure is still
    // recorded, but the test goes on to its next step.
    const auto readsAs = [this](const QString& label, const QString& text) {
        QAccessibleInterface* accessible = accessibleOf(control(label));
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        QCOMPARE(accessible->text(QAccessible::Name), text);
    };

    for (qsizetype i = 0; i < edits.size(); ++i) {
        // The value lists must be at least as long as the edit lists, since at() is called with
        // the same index for both.
        typeText(control(edits.at(i)), values.at(i));
    }
    // Checked before the click, because the calculation is expected to clear the prompt, as the
    // empty text below confirms.
    readsAs(prompt, kPrompt);

    QTest::mouseClick(control(button), Qt::LeftButton);
    readsAs(heading, kHeading);
    readsAs(prompt, QString());
    for (const QString& line : resultLines) {
        // The expected text is taken from the label itself, so this test ties the spoken name to
        // the shown text and leaves the calculated numbers unchecked.
        const QString shown = qobject_cast<QLabel*>(control(line))->text();
        // Two empty strings would compare equal, so a line that was never filled in has to be
        // caught first.
        QVERIFY2(!shown.isEmpty(), qPrintable(line));
        readsAs(line, shown);
    }
}

// The mentions are fragments that must occur somewhere in the description, so its wording may
// change around them. The match is by character: the С in С1 and С2 is the Cyrillic letter, and a
// Latin C would not be found.
void AccessibilityTest::picturesDescribeWhatTheyShow_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QStringList>("mentions");
    QTest::newRow("input filter") << 0 << "Image1"
                                  << QStringList{"входного фильтра", "R1", "R2", "С1", "С2", "L1",
                                                 "транзистор"};
    QTest::newRow("T-network") << 1 << "Image2"
                               << QStringList{"Т-фильтра", "R1", "R2", "L1", "L2", "С1"};
    QTest::newRow("Pi-network") << 2 << "Image3"
                                << QStringList{"П-фильтра", "R1", "R2", "L1", "С1", "С2"};
}

void AccessibilityTest::picturesDescribeWhatTheyShow() {
    QFETCH(int, page);
    QFETCH(QString, image);
    QFETCH(QStringList, mentions);
    showPage(page);
    QAccessibleInterface* accessible = accessibleOf(control(image));
    // The role matters as well as the words, since it is what tells assistive technology that this
    // is a picture and not a text.
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    const QString description = accessible->text(QAccessible::Description);
    for (const QString& mention : mentions) {
        // The message carries both the missing fragment and the full description, so a failure can
        // be understood without running the test again.
        QVERIFY2(description.contains(mention),
                 qPrintable(mention + QStringLiteral(" in ") + description));
    }
    // Only the picture's own page is described as such.
    for (const QString& other : QStringList{"Т-фильтра", "П-фильтра", "входного фильтра"}) {
        // Both sides must agree, present or absent. For the T-network row "Т-фильтра" is in the
        // list and must occur, while "П-фильтра" and "входного фильтра" are not and must be
        // missing, which catches descriptions swapped between pages.
        QCOMPARE(description.contains(other), mentions.contains(other));
    }
}

void AccessibilityTest::aboutBoxIsReadable() {
    TAboutBox about;
    // show() returns at once, unlike the modal showing, so the box can be examined from here
    // without a callback to close it.
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QAccessibleInterface* picture =
        accessibleOf(about.findChild<QWidget*>(QStringLiteral("ProgramIcon")));
    QCOMPARE(picture->role(), QAccessible::Graphic);
    const QString description = picture->text(QAccessible::Description);
    // Only two telling words are required, which leaves the rest of the description free to
    // change.
    QVERIFY2(description.contains(QStringLiteral("дома")), qPrintable(description));
    QVERIFY2(description.contains(QStringLiteral("ZX")), qPrintable(description));

    QAccessibleInterface* ok = accessibleOf(about.findChild<QWidget*>(QStringLiteral("OKButton")));
    QCOMPARE(ok->role(), QAccessible::PushButton);
    QCOMPARE(ok->text(QAccessible::Name), QStringLiteral("OK"));
    QAccessibleInterface* version =
        accessibleOf(about.findChild<QWidget*>(QStringLiteral("Version")));
    // The version label is read like the texts of the main window: static text whose name is the
    // text it shows.
    QCOMPARE(version->role(), QAccessible::StaticText);
    QCOMPARE(version->text(QAccessible::Name), QStringLiteral("ZEMLIX v1"));
}

ZEMLIX_GUI_TEST_MAIN(AccessibilityTest)

#include "accessibility_test.moc"
