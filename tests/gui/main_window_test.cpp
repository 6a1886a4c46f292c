// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window through its real controls: start-up state, the prompt,
// the missing-values box, one full calculation per page, errors in the
// middle of a calculation, the math-error box, the exit buttons and the tab
// order. Runs where the decimal separator is the full stop (LC_ALL=C).
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <memory>

#include "application_boxes.h"
#include "fitted_label.h"
#include "gui_test_support.h"
#include "modal_box_catcher.h"
#include "page_layouts.h"
#include "tabbed_notebook.h"
#include "utf8_text.h"
#include "zemlix.h"

namespace {

// Checks the main window by typing, clicking and pressing keys in its real controls and then
// reading back texts, geometry, focus and message boxes. A test usually shows a page by its tab
// index, fills its inputs, clicks a button under a ModalBoxCatcher and compares the labels, which
// are found by object name. Labels are also checked for what must stay unchanged, on the page
// itself and on the other three. init() builds a new form for each test function and data row, so
// a closed window or a failed calculation does not affect the next test.
QString expectedTitle() {
    return zemlix::app::applicationTitleFromPath(QCoreApplication::applicationFilePath());
}

// Lets one table of names and texts cover labels, edits, buttons and group boxes. A control of
// another kind gives an empty text, so expecting an empty text from such a control would prove
// nothing.
QString shownText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        return group->title();
    }
    return {};
}

// The labels of each page, to see that a click changes only its own.
const QStringList kPageLabels[] = {
    {"Label5", "Label6", "Label7", "Label8", "Label9"},
    {"Label15", "Label16", "Label17", "Label18"},
    {"Label24", "Label25", "Label26", "Label27", "Label28"},
    {"Label34", "Label35", "Label36"},
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void frameAndNotebook();
    void pictures_data();
    void pictures();
    void startUpTexts_data();
    void startUpTexts();
    void triggerChangeShowsPrompt_data();
    void triggerChangeShowsPrompt();
    void otherInputsLeavePromptAlone_data();
    void otherInputsLeavePromptAlone();
    void missingValues_data();
    void missingValues();
    void fullCalculation_data();
    void fullCalculation();
    void publishedHandlersRunTheirPage();
    void errorInMidCalculation();
    void conversionErrorQuotesTheText();
    void pastedTextOfAnyLengthIsKeptWhole();
    void mathErrorThenNan();
    void exitButtonsCloseTheWindow_data();
    void exitButtonsCloseTheWindow();
    void tabOrderOfFirstPage();
    void enterInAnEditPressesNoButton();
    void resultLineGrowsFromItsLeftEdge();
    void labelsFitTheirTextsOnceTheirPageIsShown_data();
    void labelsFitTheirTextsOnceTheirPageIsShown();

private:
    QWidget* control(const QString& name) const;
    QLineEdit* edit(const QString& name) const;
    QLabel* label(const QString& name) const;
    void showPage(int page) const;
    void fill(const QStringList& edits, const QStringList& values) const;
    void click(const QString& button) const;
    QStringList pageTexts() const;

    // Owns the window, including after an exit button has closed it, until cleanup().
    std::unique_ptr<TForm1> form_;
};

// The window is shown and exposed before each test because mouse clicks, focus and label sizes
// depend on it.
void MainWindowTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

// Removes the old window before init() constructs another, so two forms do not exist side by side.
void MainWindowTest::cleanup() { form_.reset(); }

// Looks through the whole form, hidden pages included. An unknown name ends the test program with
// a message, so callers need no null check.
QWidget* MainWindowTest::control(const QString& name) const {
    QWidget* found = form_->findChild<QWidget*>(name);
    if (found == nullptr) {
        qFatal("no control named %s", qPrintable(name));
    }
    return found;
}

// The name must belong to a line edit: the cast gives null for another kind of control, and
// callers use the result directly. label() has the same rule.
QLineEdit* MainWindowTest::edit(const QString& name) const {
    return qobject_cast<QLineEdit*>(control(name));
}

QLabel* MainWindowTest::label(const QString& name) const {
    return qobject_cast<QLabel*>(control(name));
}

// Pages are numbered from 0 in tab order, so 0 to 3 are valid here.
void MainWindowTest::showPage(int page) const {
    form_->notebook()->tabBar()->setCurrentIndex(page);
}

// Replaces each edit's text by typing, as a user would after selecting it.
void MainWindowTest::fill(const QStringList& edits, const QStringList& values) const {
    // The two lists run in step, so there must be a value for each edit. Their order matters too:
    // a page's trigger input shows the prompt as soon as it is typed into.
    for (qsizetype i = 0; i < edits.size(); ++i) {
        QLineEdit* target = edit(edits.at(i));
        target->selectAll();
        // Clears what an earlier fill left. When "0" is replaced by "14" after the division error,
        // typing alone could leave both texts in the edit.
        QTest::keyClick(target, Qt::Key_Delete);
        typeText(target, values.at(i));
    }
}

// Sends real mouse events to the centre of the button, so the page that holds it has to be shown
// first.
void MainWindowTest::click(const QString& button) const {
    QTest::mouseClick(control(button), Qt::LeftButton);
}

// Every label and edit of all four pages.
QStringList MainWindowTest::pageTexts() const {
    QStringList texts;
    // findChildren() also reaches the pages that are hidden. Each text is stored with its
    // control's name, so a failed comparison tells which control changed.
    for (const QWidget* widget : form_->findChildren<QWidget*>()) {
        if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QLineEdit*>(widget)) {
            texts << widget->objectName() + QLatin1Char('=') + shownText(widget);
        }
    }
    return texts;
}

void MainWindowTest::frameAndNotebook() {
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Form1"));
    // For a window, pos() includes the frame while size() does not, so the two checks measure
    // different rectangles.
    QCOMPARE(form_->pos(), QPoint(73, 101));
    QCOMPARE(form_->size(), QSize(715, 414));
    // QFontInfo reports the font really in use. Asking the font itself would return the requested
    // name even if another family had been substituted.
    QCOMPARE(QFontInfo(form_->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(form_->font().pixelSize(), 11);

    QWidget* notebook = control(QStringLiteral("TabbedNotebook1"));
    QCOMPARE(notebook->geometry(), QRect(24, 8, 689, 385));
    QCOMPARE(notebook->font().pixelSize(), 16);
    const QTabBar* tabs = form_->notebook()->tabBar();
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Фильтр_1"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Фильтр_Т"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Фильтр_П"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("Катушка"));
    QCOMPARE(tabs->currentIndex(), 0);
    QWidget* firstPage = form_->notebook()->currentPage();
    QCOMPARE(firstPage, control(QStringLiteral("Edit1"))->parentWidget());
    // The page begins 4 pixels from the notebook's left edge and 31 below its top. Positions given
    // relative to a page are shifted by this much within the notebook.
    QCOMPARE(firstPage->mapTo(notebook, QPoint(0, 0)), QPoint(4, 31));

    const QLabel* title = label(QStringLiteral("Label1"));
    QCOMPARE(title->font().pixelSize(), 19);
    QVERIFY(title->font().bold());
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(label(QStringLiteral("Label16"))->palette().color(QPalette::WindowText),
             QColor(255, 0, 0));
    QVERIFY(!label(QStringLiteral("Label15"))->font().bold());
}

// The geometry is that of the label and the picture size that of its image. The label is larger in
// each row, such as 145 by 89 around 135 by 84, so stretching would show.
void MainWindowTest::pictures_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QSize>("picture");
    QTest::newRow("input filter") << 0 << "Image1" << QRect(32, 32, 145, 89) << QSize(135, 84);
    QTest::newRow("T-network") << 1 << "Image2" << QRect(48, 40, 129, 97) << QSize(123, 93);
    QTest::newRow("Pi-network") << 2 << "Image3" << QRect(56, 40, 145, 105) << QSize(142, 95);
}

// A page's picture is read when the page is first shown, not at start-up.
void MainWindowTest::pictures() {
    QFETCH(int, page);
    QFETCH(QString, image);
    QFETCH(QRect, geometry);
    QFETCH(QSize, picture);
    const QLabel* shown = label(image);
    // Page 0 is visible from the start, so its picture is already loaded. The other two must still
    // be null until showPage() below.
    QCOMPARE(shown->pixmap().isNull(), page != 0);
    showPage(page);
    QCOMPARE(shown->geometry(), geometry);
    QCOMPARE(shown->pixmap().size(), picture);
    // Together with the top-left alignment this keeps the picture at its own size in the corner
    // and leaves the rest of the label free.
    QVERIFY(!shown->hasScaledContents());
    QCOMPARE(shown->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

void MainWindowTest::startUpTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Result and prompt labels exist from the start but are blank, so each gets a row with an
    // empty text.
    for (const QStringList& labels : kPageLabels) {
        for (const QString& blank : labels) {
            QTest::newRow(qPrintable(blank)) << blank << QString();
        }
    }
    for (int number = 1; number <= 14; ++number) {
        const QString name = QStringLiteral("Edit%1").arg(number);
        // Edit11 is the one input that starts with a value, "1". Tests that leave it alone
        // calculate with that 1.
        QTest::newRow(qPrintable(name)) << name << (number == 11 ? QStringLiteral("1") : QString());
    }
    QTest::newRow("Label1") << "Label1"
                            << "Расчет входного фильтра для транзисторного УМ";
    QTest::newRow("Label4") << "Label4"
                            << "Введите добротность  Q";
    // Spaces count in these texts. Label10 and Label12, for instance, differ only by the space at
    // the end.
    QTest::newRow("Label10") << "Label10"
                             << "Введите частоту в  МГц";
    QTest::newRow("Label12") << "Label12"
                             << "Введите частоту в  МГц ";
    QTest::newRow("Label13") << "Label13"
                             << "Введите  R1 в  Ом";
    QTest::newRow("Label14") << "Label14"
                             << "Введите R2  в  Ом";
    QTest::newRow("Label20") << "Label20"
                             << "Расчет ПИ - фильтра для различных согласований ";
    QTest::newRow("Label30") << "Label30"
                             << "Расчет числа витков  однослойной катушки ";
    QTest::newRow("Label31") << "Label31"
                             << "Величина индуктивности,   мкГн";
    QTest::newRow("Button1") << "Button1"
                             << "Выполнить расчет";
    QTest::newRow("Button2") << "Button2"
                             << "О программе";
    QTest::newRow("Button6") << "Button6"
                             << "Выполнить  расчет";
    QTest::newRow("Button9") << "Button9"
                             << "Выход";
    QTest::newRow("GroupBox4") << "GroupBox4"
                               << "Схема фильтра";
}

void MainWindowTest::startUpTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(shownText(control(name)), text);
}

// One row per page, with the input whose change brings up the prompt and the label that shows it.
void MainWindowTest::triggerChangeShowsPrompt_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("Фильтр_1") << 0 << "Edit3"
                              << "Label9";
    QTest::newRow("Фильтр_Т") << 1 << "Edit7"
                              << "Label15";
    QTest::newRow("Фильтр_П") << 2 << "Edit10"
                              << "Label24";
    QTest::newRow("Катушка") << 3 << "Edit14"
                             << "Label34";
}

void MainWindowTest::triggerChangeShowsPrompt() {
    QFETCH(int, page);
    QFETCH(QString, trigger);
    QFETCH(QString, prompt);
    showPage(page);
    typeText(edit(trigger), QStringLiteral("5"));
    QCOMPARE(label(prompt)->text(), kPrompt);

    // Emptying the trigger input is a change too.
    form_->setText(prompt.toStdString(), "");
    // The edit holds the single character "5", so one Backspace empties it and makes exactly one
    // change. The prompt was wiped just before, so it must have been written again.
    QTest::keyClick(edit(trigger), Qt::Key_Backspace);
    QCOMPARE(edit(trigger)->text(), QString());
    QCOMPARE(label(prompt)->text(), kPrompt);
}

// Inputs that are not their page's trigger: typing into them must leave the prompt label blank.
void MainWindowTest::otherInputsLeavePromptAlone_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("Edit1") << 0 << "Edit1"
                           << "Label9";
    QTest::newRow("Edit4") << 0 << "Edit4"
                           << "Label9";
    QTest::newRow("Edit5") << 1 << "Edit5"
                           << "Label15";
    QTest::newRow("Edit6") << 1 << "Edit6"
                           << "Label15";
    QTest::newRow("Edit9") << 2 << "Edit9"
                           << "Label24";
    QTest::newRow("Edit11") << 2 << "Edit11"
                            << "Label24";
    QTest::newRow("Edit12") << 3 << "Edit12"
                            << "Label34";
    QTest::newRow("Edit13") << 3 << "Edit13"
                            << "Label34";
}

void MainWindowTest::otherInputsLeavePromptAlone() {
    QFETCH(int, page);
    QFETCH(QString, input);
    QFETCH(QString, prompt);
    showPage(page);
    typeText(edit(input), QStringLiteral("7"));
    QCOMPARE(label(prompt)->text(), QString());
}

// Rows either leave the whole page as it starts or leave out one value. On page 3 only Edit8 is
// empty, because Edit11 already holds its "1".
void MainWindowTest::missingValues_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("button");
    QTest::newRow("page 1, all empty") << 0 << QStringList{} << QStringList{} << "Button1";
    QTest::newRow("page 1, Q empty") << 0 << QStringList{"Edit4", "Edit1", "Edit2"}
                                     << QStringList{"14", "50", "200"} << "Button1";
    QTest::newRow("page 2, R2 empty")
        << 1 << QStringList{"Edit5", "Edit6"} << QStringList{"14", "50"} << "Button4";
    QTest::newRow("page 3, f empty")
        << 2 << QStringList{"Edit9", "Edit10"} << QStringList{"50", "200"} << "Button6";
    QTest::newRow("page 4, all empty") << 3 << QStringList{} << QStringList{} << "Button8";
}

void MainWindowTest::missingValues() {
    QFETCH(int, page);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, values);
    QFETCH(QString, button);
    showPage(page);
    fill(edits, values);
    // Taken after the typing, so a prompt that the typing brought up is part of it. The comparison
    // at the end then shows that the refused calculation wrote to no label or edit.
    const QStringList before = pageTexts();

    ModalBoxCatcher boxes;
    click(button);

    QCOMPARE(boxes.seen().size(), 1);
    const SeenBox& box = boxes.seen().first();
    QCOMPARE(box.text, kMissingValues);
    QCOMPARE(box.caption, expectedTitle());
    // The missing-values box has no icon, unlike the boxes for calculation errors, which are
    // marked critical.
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttonCount, 1);
    QCOMPARE(pageTexts(), before);
}

// In the labels column the first entry is the results heading and the second the prompt label; the
// test relies on that second place.
void MainWindowTest::fullCalculation_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("Фильтр_1") << 0 << QStringList{"Edit4", "Edit1", "Edit2", "Edit3"}
                              << QStringList{"14", "200", "50", "3"} << "Button1"
                              << QStringList{"Label5", "Label9", "Label6", "Label7", "Label8"}
                              << QStringList{kHeading, QString(),
                                             "Индуктивность катушки L1 = 1.9 мкГн",
                                             "Величина емкости С1 = 113.74 пФ",
                                             "Величина емкости С2 = 68.244 пФ"};
    // The numbers can be checked by hand: the root of 50 × 200 is 100 ohms, and at 14 MHz both
    // 1.14 µH and 113.74 pF have a reactance of about 100 ohms.
    QTest::newRow("Фильтр_Т") << 1 << QStringList{"Edit5", "Edit6", "Edit7"}
                              << QStringList{"14", "50", "200"} << "Button4"
                              << QStringList{"Label16", "Label15", "Label17", "Label18"}
                              << QStringList{kHeading, QString(),
                                             "Индуктивность катушек L1 и L2= 1.14 мкГн",
                                             "Величина емкости С1 = 113.74 пФ"};
    QTest::newRow("Фильтр_П") << 2 << QStringList{"Edit8", "Edit9", "Edit10"}
                              << QStringList{"7", "50", "200"} << "Button6"
                              << QStringList{"Label25", "Label24", "Label26", "Label27", "Label28"}
                              << QStringList{kHeading, QString(),
                                             "Индуктивность катушки L1 = 10.2 мкГн",
                                             "Величина емкости С1 = 151.65 пФ",
                                             "Величина емкости С2 = 75.827 пФ"};
    // Values this large give a number of turns in the thousands, so the row also covers the form
    // with an exponent, 3.23E3.
    QTest::newRow("Катушка") << 3 << QStringList{"Edit12", "Edit13", "Edit14"}
                             << QStringList{"10000", "10", "100"} << "Button8"
                             << QStringList{"Label35", "Label34", "Label36"}
                             << QStringList{kHeading, QString(), "Число витков = 3.23E3"};
}

// The window publishes its handlers under their designed names, and each
// page handler runs its own page: called directly, with no click or typing.
void MainWindowTest::publishedHandlersRunTheirPage() {
    edit("Edit5")->setText("14");
    edit("Edit6")->setText("50");
    label("Label15")->clear();
    // Finds the handler by name through the meta-object and returns false when there is none, so a
    // renamed or unpublished handler fails here.
    QVERIFY(QMetaObject::invokeMethod(form_.get(), "Edit7Change"));
    QCOMPARE(label("Label15")->text(), kPrompt);

    edit("Edit7")->setText("200");
    QVERIFY(QMetaObject::invokeMethod(form_.get(), "Button4Click"));
    // The prompt was on this label after the previous call, so a blank label shows that the
    // calculation went through: one that stops on an error leaves the prompt standing.
    QCOMPARE(label("Label15")->text(), QString());
    QCOMPARE(label("Label18")->text(), QStringLiteral("Величина емкости С1 = 113.74 пФ"));
    // The first page's prompt label stays blank, so the handlers have not touched that page.
    QCOMPARE(label("Label9")->text(), QString());
}

void MainWindowTest::fullCalculation() {
    QFETCH(int, page);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, values);
    QFETCH(QString, button);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, texts);
    showPage(page);
    fill(edits, values);
    // The page's trigger input is among those filled, so the prompt must be up before the click.
    // The expected texts then require it to be gone.
    QCOMPARE(label(labels.at(1))->text(), kPrompt);

    ModalBoxCatcher boxes;
    click(button);

    // Checked before the labels, so an unexpected error box is reported first and not as a
    // difference in some text.
    QCOMPARE(boxes.seen().size(), 0);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QCOMPARE(label(labels.at(i))->text(), texts.at(i));
    }
    // The other pages keep their blank labels.
    for (int other = 0; other < 4; ++other) {
        // The calculated page has just been checked against its own texts; only the other three
        // must still be blank.
        if (other == page) {
            continue;
        }
        for (const QString& name : kPageLabels[other]) {
            QCOMPARE(label(name)->text(), QString());
        }
    }
}

// A frequency of 0 stops the calculation halfway. What remains shows the order of its steps: the
// heading is written before the division, while the results and the clearing of the prompt come
// after it.
void MainWindowTest::errorInMidCalculation() {
    showPage(1);
    fill({"Edit5", "Edit6", "Edit7"}, {"0", "50", "200"});
    // Focus can be observed only in an active window, and the test expects it back on the button
    // once the box has closed.
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QWidget* button = control(QStringLiteral("Button4"));

    {
        // Limited to this block so that the second catcher below starts with an empty list and
        // counts only its own boxes.
        ModalBoxCatcher boxes;
        click(QStringLiteral("Button4"));
        QCOMPARE(boxes.seen().size(), 1);
        const SeenBox& box = boxes.seen().first();
        QCOMPARE(box.text, QStringLiteral("Floating point division by zero."));
        QCOMPARE(box.caption, expectedTitle());
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttonCount, 1);
    }
    // Focus returns through the event loop after the box closes, so the check is repeated for a
    // while instead of being made once.
    QTRY_COMPARE(QApplication::focusWidget(), button);
    QCOMPARE(label(QStringLiteral("Label16"))->text(), kHeading);
    QCOMPARE(label(QStringLiteral("Label15"))->text(), kPrompt);
    QCOMPARE(label(QStringLiteral("Label17"))->text(), QString());
    QCOMPARE(label(QStringLiteral("Label18"))->text(), QString());

    // The window works on: the next calculation completes.
    fill({"Edit5"}, {"14"});
    // Only the frequency was replaced; 50 and 200 are still in their edits. The calculation must
    // now finish without a box.
    ModalBoxCatcher boxes;
    click(QStringLiteral("Button4"));
    QCOMPARE(boxes.seen().size(), 0);
    QCOMPARE(label(QStringLiteral("Label17"))->text(),
             QStringLiteral("Индуктивность катушек L1 и L2= 1.14 мкГн"));
    QCOMPARE(label(QStringLiteral("Label18"))->text(),
             QStringLiteral("Величина емкости С1 = 113.74 пФ"));
}

void MainWindowTest::conversionErrorQuotesTheText() {
    showPage(3);
    fill({"Edit12", "Edit13", "Edit14"}, {"12a", "20", "30"});
    ModalBoxCatcher boxes;
    click(QStringLiteral("Button8"));
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen().first().text,
             QStringLiteral("'12a' is not a valid floating point value."));
    QCOMPARE(boxes.seen().first().icon, QMessageBox::Critical);
    // The heading is still blank, so the texts are converted before anything is written. This
    // differs from the division by zero, which leaves the heading behind.
    QCOMPARE(label(QStringLiteral("Label35"))->text(), QString());
}

// An edit takes a text of any length, as zemlix-calc and the web page do;
// the conversion error quotes the whole pasted text.
void MainWindowTest::pastedTextOfAnyLengthIsKeptWhole() {
    showPage(3);
    fill({"Edit13", "Edit14"}, {"20", "30"});
    // 100,001 characters, well beyond the 32,767 that a QLineEdit accepts by default. The final
    // "x" makes the conversion fail, so the message has to repeat the whole text.
    const QString pasted = QString(100'000, QLatin1Char('5')) + QLatin1Char('x');
    QGuiApplication::clipboard()->setText(pasted);
    QLineEdit* target = edit(QStringLiteral("Edit12"));
    target->setFocus();
    target->selectAll();
    QTest::keySequence(target, QKeySequence::Paste);
    // Comparing the lengths first reports a shortened paste as two numbers, before the long
    // message text is compared.
    QCOMPARE(target->text().size(), pasted.size());
    ModalBoxCatcher boxes;
    click(QStringLiteral("Button8"));
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen().first().text,
             QLatin1Char('\'') + pasted + QStringLiteral("' is not a valid floating point value."));
}

// The product of -50 and 200 is negative, so its root is undefined. Unlike the division by zero,
// this error does not stop the calculation: after the box it runs on, clears the prompt and writes
// NAN into the results.
void MainWindowTest::mathErrorThenNan() {
    showPage(1);
    fill({"Edit5", "Edit6", "Edit7"}, {"14", "-50", "200"});
    ModalBoxCatcher boxes;
    click(QStringLiteral("Button4"));

    QCOMPARE(boxes.seen().size(), 1);
    const SeenBox& box = boxes.seen().first();
    QCOMPARE(box.text, QStringLiteral("sqrt: DOMAIN error"));
    // This box is titled with the name of the executable file, whereas the other error boxes carry
    // the application's title.
    QCOMPARE(box.caption, zemlix::app::executableFileName(QCoreApplication::applicationFilePath()));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttonCount, 1);
    QCOMPARE(label(QStringLiteral("Label16"))->text(), kHeading);
    QCOMPARE(label(QStringLiteral("Label15"))->text(), QString());
    QCOMPARE(label(QStringLiteral("Label17"))->text(),
             QStringLiteral("Индуктивность катушек L1 и L2= NAN мкГн"));
    QCOMPARE(label(QStringLiteral("Label18"))->text(),
             QStringLiteral("Величина емкости С1 = NAN пФ"));
}

void MainWindowTest::exitButtonsCloseTheWindow_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::newRow("Button3") << 0 << "Button3";
    QTest::newRow("Button5") << 1 << "Button5";
    QTest::newRow("Button7") << 2 << "Button7";
    QTest::newRow("Button9") << 3 << "Button9";
}

// Each page has its own exit button, so its page is shown before the click.
void MainWindowTest::exitButtonsCloseTheWindow() {
    QFETCH(int, page);
    QFETCH(QString, button);
    showPage(page);
    QCOMPARE(shownText(control(button)), QStringLiteral("Выход"));
    click(button);
    // Closing may hide the window but must not delete it: form_ still owns it and destroys it in
    // cleanup().
    QVERIFY(!form_->isVisible());
}

void MainWindowTest::tabOrderOfFirstPage() {
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // In a newly shown window the focus is on the tabs, which is also where the round of Tab
    // presses has to end.
    QCOMPARE(QApplication::focusWidget(), form_->notebook()->tabBar());

    edit(QStringLiteral("Edit1"))->setFocus(Qt::OtherFocusReason);
    // Edit4 comes last, after the buttons, so the order of the Tab key is not the order in which
    // the other tests fill this page.
    const QStringList expected = {"Edit1",   "Edit2",   "Edit3", "Button1",
                                  "Button2", "Button3", "Edit4"};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        // The key goes to whichever control has the focus now, so each step starts from the result
        // of the one before and the first wrong step ends the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected.at(i));
    }
    // From the last control the focus goes back to the tabs.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->notebook()->tabBar());
}

void MainWindowTest::enterInAnEditPressesNoButton() {
    showPage(1);
    fill({"Edit5", "Edit6", "Edit7"}, {"14", "50", "200"});
    QTest::keyClick(edit(QStringLiteral("Edit7")), Qt::Key_Return);
    // The heading is a sufficient sign: it appears even when a calculation stops at the division,
    // so a blank one means that the button's calculation did not get that far.
    QCOMPARE(label(QStringLiteral("Label16"))->text(), QString());
}

void MainWindowTest::resultLineGrowsFromItsLeftEdge() {
    showPage(1);
    fill({"Edit5", "Edit6", "Edit7"}, {"14", "50", "200"});
    click(QStringLiteral("Button4"));
    const QLabel* line = label(QStringLiteral("Label17"));
    // The top-left corner must stay where the design puts it, while the label takes the size its
    // new text asks for. A centred or right-aligned line would move this corner.
    QCOMPARE(line->pos(), QPoint(16, 240));
    QCOMPARE(line->size(), line->sizeHint());
}

void MainWindowTest::labelsFitTheirTextsOnceTheirPageIsShown_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("Фильтр_1") << 0;
    QTest::newRow("Фильтр_Т") << 1;
    QTest::newRow("Фильтр_П") << 2;
    QTest::newRow("Катушка") << 3;
}

// Every text label of the page, blanked or not, has grown or shrunk to its
// text from its designed top-left corner by the time its page shows,
// although it was blanked while the page was hidden.
void MainWindowTest::labelsFitTheirTextsOnceTheirPageIsShown() {
    QFETCH(int, page);
    showPage(page);
    // Counts the labels examined. Without the check at the end, a page whose layout listed no
    // labels would pass with nothing compared.
    int checked = 0;
    for (const zemlix::layout::ControlDescription& description :
         zemlix::layout::pageLayouts().at(static_cast<std::size_t>(page)).controls) {
        // Only text labels resize to their content; controls of other kinds in the layout are
        // passed over.
        if (description.kind != zemlix::layout::ControlKind::Label) {
            continue;
        }
        const QString name = zemlix::app::fromUtf8(description.name);
        // The cast gives null when the control is not a FittedLabel, so a label built as a plain
        // QLabel fails by name on the next line.
        const auto* fitted = qobject_cast<const zemlix::app::FittedLabel*>(control(name));
        QVERIFY2(fitted != nullptr, qPrintable(name));
        QVERIFY2(fitted->isVisible(), qPrintable(name));
        QCOMPARE(fitted->pos(), QPoint(description.left, description.top));
        // Compares with the label's own size hint and not with fixed numbers, so the check holds
        // for blank labels as well as for long texts.
        QCOMPARE(fitted->size(), fitted->sizeHint());
        ++checked;
    }
    QVERIFY(checked > 0);
}

ZEMLIX_GUI_TEST_MAIN(MainWindowTest)

#include "main_window_test.moc"
