// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A monkey test of the main window: a few thousand random steps from a
// fixed seed (switching pages, typing random texts into the edits of the
// page shown, clicking its buttons, opening and closing the About box,
// sometimes "Выход", after which a fresh window is opened), every modal box
// closed as it appears. After every step only the labels that the step's
// own page may write have changed or been written, only the edit typed
// into has changed, and every box shows a text the window knows. At the
// end every page still computes a known case. Runs where the decimal
// separator is the full stop (LC_ALL=C).
//
// ZEMLIX_MONKEY_SEED and ZEMLIX_MONKEY_STEPS choose another walk, for
// longer runs by hand; a failure names the seed and the step.
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <memory>
#include <random>
#include <string_view>
#include <utility>

#include "about.h"
#include "application_boxes.h"
#include "gui_test_support.h"
#include "modal_box_catcher.h"
#include "monkey_texts.h"
#include "tabbed_notebook.h"
#include "utf8_text.h"
#include "zemlix.h"

namespace {

constexpr std::uint32_t kDefaultSeed = 20081;
constexpr int kDefaultSteps = 3000;

const QString kAboutButton = QStringLiteral("Button2");  // on the first page
const QString kAboutCaption = QStringLiteral("О  программе");

struct Page {
    QStringList edits;  // in their order on the page
    QStringList required;
    QString trigger;
    QString calculate;
    QString exit;
    QString prompt;
    QString heading;
    QStringList resultLines;

    QStringList writable() const { return QStringList{prompt, heading} + resultLines; }
};

const Page kPages[] = {
    {{"Edit4", "Edit1", "Edit2", "Edit3"},
     {"Edit1", "Edit2", "Edit3"},
     "Edit3",
     "Button1",
     "Button3",
     "Label9",
     "Label5",
     {"Label6", "Label7", "Label8"}},
    {{"Edit5", "Edit6", "Edit7"},
     {"Edit5", "Edit6", "Edit7"},
     "Edit7",
     "Button4",
     "Button5",
     "Label15",
     "Label16",
     {"Label17", "Label18"}},
    {{"Edit8", "Edit9", "Edit10", "Edit11"},
     {"Edit8", "Edit9", "Edit10"},
     "Edit10",
     "Button6",
     "Button7",
     "Label24",
     "Label25",
     {"Label26", "Label27", "Label28"}},
    {{"Edit12", "Edit13", "Edit14"},
     {"Edit12", "Edit13", "Edit14"},
     "Edit14",
     "Button8",
     "Button9",
     "Label34",
     "Label35",
     {"Label36"}},
};
constexpr int kPageCount = 4;

// Every text a box of the main window may show; anything else (an empty
// box, say) means that an unexpected exception reached a handler's edge.
bool isKnownBoxText(const QString& text) {
    static const QRegularExpression known(
        QStringLiteral("^(Введите недостающие величины|'.*' is not a valid floating point value\\."
                       "|Floating point division by zero\\.|Invalid floating point operation\\."
                       "|Floating point overflow\\.|sqrt: DOMAIN error|pow: OVERFLOW error)$"),
        QRegularExpression::DotMatchesEverythingOption);
    return known.match(text).hasMatch();
}

std::uint32_t seedFromEnvironment() {
    bool given = false;
    const uint seed = qEnvironmentVariableIntValue("ZEMLIX_MONKEY_SEED", &given);
    return given ? seed : kDefaultSeed;
}

int stepsFromEnvironment() {
    bool given = false;
    const int steps = qEnvironmentVariableIntValue("ZEMLIX_MONKEY_STEPS", &given);
    return given ? steps : kDefaultSteps;
}

// The real window, with every label write of the calculators recorded, so
// that a write of the text a label already shows is seen as well.
class WatchedForm : public TForm1 {
public:
    void setText(std::string_view control, std::string_view text) override {
        written_ << zemlix::app::fromUtf8(control);
        TForm1::setText(control, text);
    }

    QStringList takeWritten() { return std::exchange(written_, {}); }

private:
    QStringList written_;
};

// The texts of every label and edit of the window, by name.
using Texts = QMap<QString, QString>;

// What one step did, and what it may change.
struct Step {
    QString what;
    int page = -1;         // whose labels it may write
    QStringList mayWrite;  // those labels
    QString typedInto;     // the one edit whose text may change
    QString clicked;       // a calculate button or the About button
    bool closedWindow = false;
    QList<SeenBox> boxes;
};

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomSteps();

private:
    void openWindow();
    QStringList freshWindowProblems() const;
    Step randomStep();
    Step switchPage();
    Step typeIntoEdit(int page);
    Step clickButton(int page);
    Step clickExit(int page);
    void closeBox(QWidget* box);
    QStringList stepProblems(const Step& step, const Texts& before);
    void computeKnownCase(int page, const QStringList& values, const QStringList& results);

    int currentPage() const { return form_->notebook()->tabBar()->currentIndex(); }
    QWidget* control(const QString& name) const;
    QLineEdit* edit(const QString& name) const { return qobject_cast<QLineEdit*>(control(name)); }
    QLabel* label(const QString& name) const { return qobject_cast<QLabel*>(control(name)); }
    Texts texts() const;

    std::mt19937 random_;
    std::unique_ptr<TAboutBox> aboutBox_;
    std::unique_ptr<WatchedForm> form_;
    QStringList boxProblems_;  // found while a box was being closed
};

void MonkeyTest::initTestCase() {
    aboutBox_ = std::make_unique<TAboutBox>();
    random_.seed(seedFromEnvironment());
    openWindow();
}

void MonkeyTest::cleanupTestCase() {
    form_.reset();
    aboutBox_.reset();
}

void MonkeyTest::openWindow() {
    form_ = std::make_unique<WatchedForm>();
    form_->setAboutBox(aboutBox_.get());
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

QWidget* MonkeyTest::control(const QString& name) const {
    QWidget* found = form_->control(name);
    if (found == nullptr) {
        qFatal("no control named %s", qPrintable(name));
    }
    return found;
}

Texts MonkeyTest::texts() const {
    Texts all;
    for (const QLabel* shown : form_->findChildren<QLabel*>()) {
        all.insert(shown->objectName(), shown->text());
    }
    for (const QLineEdit* input : form_->findChildren<QLineEdit*>()) {
        all.insert(input->objectName(), input->text());
    }
    return all;
}

// A window just opened: the first page, no results, no prompts, only the
// preset quality factor of the Pi page filled in.
QStringList MonkeyTest::freshWindowProblems() const {
    QStringList problems;
    if (currentPage() != 0) {
        problems << QStringLiteral("a fresh window shows page %1").arg(currentPage() + 1);
    }
    for (const Page& page : kPages) {
        for (const QString& name : page.writable()) {
            if (!label(name)->text().isEmpty()) {
                problems << QStringLiteral("a fresh window shows %1 in %2")
                                .arg(label(name)->text(), name);
            }
        }
        for (const QString& name : page.edits) {
            const QString expected =
                name == QStringLiteral("Edit11") ? QStringLiteral("1") : QString();
            if (edit(name)->text() != expected) {
                problems << QStringLiteral("a fresh window holds '%1' in %2")
                                .arg(edit(name)->text(), name);
            }
        }
    }
    return problems;
}

Step MonkeyTest::randomStep() {
    const int page = currentPage();
    const int choice = randomBelow(random_, 100);
    if (choice < 15) {
        return switchPage();
    }
    if (choice < 60) {
        return typeIntoEdit(page);
    }
    if (choice < 99) {
        return clickButton(page);
    }
    return clickExit(page);
}

Step MonkeyTest::switchPage() {
    QTabBar* tabs = form_->notebook()->tabBar();
    const int page = randomBelow(random_, kPageCount);
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(page).center());
    Step step;
    step.what = QStringLiteral("clicked tab %1").arg(page + 1);
    if (currentPage() != page) {
        boxProblems_ << QStringLiteral("the tab click left page %1 shown").arg(currentPage() + 1);
    }
    return step;
}

Step MonkeyTest::typeIntoEdit(int page) {
    const QStringList& edits = kPages[page].edits;
    const QString name = edits.at(randomBelow(random_, static_cast<int>(edits.size())));
    QLineEdit* target = edit(name);
    Step step;
    step.page = page;
    step.typedInto = name;
    // A change of the trigger shows the prompt; any other edit writes nothing.
    if (name == kPages[page].trigger) {
        step.mayWrite << kPages[page].prompt;
    }
    const int how = randomBelow(random_, 20);
    if (how < 10) {
        const QString text = randomInputText(random_);
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        typeText(target, text);
        step.what = QStringLiteral("typed '%1' over %2").arg(text, name);
    } else if (how < 14) {
        const QString text = randomInputText(random_);
        QTest::keyClick(target, Qt::Key_End);
        typeText(target, text);
        step.what = QStringLiteral("typed '%1' at the end of %2").arg(text, name);
    } else if (how < 17) {
        const int count = 1 + randomBelow(random_, 3);
        QTest::keyClick(target, Qt::Key_End);
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(target, Qt::Key_Backspace);
        }
        step.what = QStringLiteral("pressed Backspace %1 times in %2").arg(count).arg(name);
    } else {
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Delete);
        step.what = QStringLiteral("cleared %1").arg(name);
    }
    return step;
}

Step MonkeyTest::clickButton(int page) {
    Step step;
    step.page = page;
    step.clicked = kPages[page].calculate;
    if (page == 0 && randomBelow(random_, 6) == 0) {
        step.clicked = kAboutButton;
    } else {
        step.mayWrite = kPages[page].writable();
    }
    step.what = QStringLiteral("clicked %1 on page %2").arg(step.clicked).arg(page + 1);
    ModalBoxCatcher catcher([this](QWidget* box) { closeBox(box); });
    QTest::mouseClick(control(step.clicked), Qt::LeftButton);
    step.boxes = catcher.seen();
    return step;
}

Step MonkeyTest::clickExit(int page) {
    Step step;
    step.page = page;
    step.closedWindow = true;
    step.what = QStringLiteral("clicked %1 on page %2").arg(kPages[page].exit).arg(page + 1);
    QTest::mouseClick(control(kPages[page].exit), Qt::LeftButton);
    return step;
}

// Closes a box the way a user might: the About box by Enter, its OK
// button, its close box, or Escape (which it ignores) followed by Enter;
// the message boxes by Enter, Escape or their OK button.
void MonkeyTest::closeBox(QWidget* box) {
    const int way = randomBelow(random_, 4);
    if (auto* about = qobject_cast<TAboutBox*>(box)) {
        if (way == 0) {
            QTest::keyClick(about, Qt::Key_Escape);
            if (!about->isVisible()) {
                boxProblems_ << QStringLiteral("Escape closed the About box");
            }
            QTest::keyClick(about, Qt::Key_Return);
        } else if (way == 1) {
            QTest::keyClick(about, Qt::Key_Return);
        } else if (way == 2) {
            about->close();
        } else {
            QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("OKButton")),
                              Qt::LeftButton);
        }
    } else if (auto* message = qobject_cast<QMessageBox*>(box)) {
        if (way == 0) {
            QTest::keyClick(message, Qt::Key_Escape);
        } else if (way == 1) {
            QTest::keyClick(message, Qt::Key_Return);
        } else {
            ModalBoxCatcher::pressDefaultButton(message);
        }
    } else {
        boxProblems_ << QStringLiteral("an unknown modal widget %1").arg(box->objectName());
    }
    if (box->isVisible()) {
        boxProblems_ << QStringLiteral("a box '%1' stayed open").arg(box->windowTitle());
        box->close();
    }
}

QStringList MonkeyTest::stepProblems(const Step& step, const Texts& before) {
    QStringList problems = std::exchange(boxProblems_, {});
    const Texts after = texts();
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QString& name = it.key();
        if (after.value(name) == it.value() || name == step.typedInto ||
            step.mayWrite.contains(name)) {
            continue;
        }
        problems << QStringLiteral("%1 changed from '%2' to '%3'")
                        .arg(name, it.value(), after.value(name));
    }
    for (const QString& name : form_->takeWritten()) {
        if (!step.mayWrite.contains(name)) {
            problems << QStringLiteral("%1 was written").arg(name);
        }
    }
    for (const SeenBox& box : step.boxes) {
        if (box.caption != kAboutCaption && !isKnownBoxText(box.text)) {
            problems << QStringLiteral("a box said '%1'").arg(box.text);
        }
    }
    if (step.page < 0) {
        return problems;
    }
    const Page& page = kPages[step.page];
    if (step.typedInto == page.trigger && after.value(page.trigger) != before.value(page.trigger) &&
        after.value(page.prompt) != kPrompt) {
        problems << QStringLiteral("the trigger changed but %1 shows '%2'")
                        .arg(page.prompt, after.value(page.prompt));
    }
    if (step.clicked == kAboutButton) {
        if (step.boxes.size() != 1 || step.boxes.first().caption != kAboutCaption) {
            problems << QStringLiteral("the About box did not show once");
        }
    } else if (step.clicked == page.calculate) {
        bool missing = false;
        for (const QString& name : page.required) {
            missing = missing || before.value(name).isEmpty();
        }
        const bool toldMissing = !step.boxes.isEmpty() && step.boxes.first().text == kMissingValues;
        if (missing != toldMissing || (missing && step.boxes.size() != 1)) {
            problems << QStringLiteral("missing inputs: %1, boxes: %2")
                            .arg(missing)
                            .arg(step.boxes.size());
        }
        if (missing && after != before) {
            problems << QStringLiteral("the missing-values box came with changes");
        }
        if (step.boxes.isEmpty() &&
            (after.value(page.heading) != kHeading || !after.value(page.prompt).isEmpty())) {
            problems << QStringLiteral("a calculation without boxes left '%1' and '%2'")
                            .arg(after.value(page.heading), after.value(page.prompt));
        }
    }
    if (step.closedWindow && form_->isVisible()) {
        problems << QStringLiteral("the window stayed open");
    }
    return problems;
}

void MonkeyTest::randomSteps() {
    const std::uint32_t seed = seedFromEnvironment();
    const int steps = stepsFromEnvironment();
    int windowsOpened = 1;
    int boxesClosed = 0;
    for (int number = 1; number <= steps; ++number) {
        const Texts before = texts();
        const Step step = randomStep();
        boxesClosed += static_cast<int>(step.boxes.size());
        const QStringList problems = stepProblems(step, before);
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("seed %1, step %2 (%3): %4")
                                                    .arg(seed)
                                                    .arg(number)
                                                    .arg(step.what, problems.join("; "))));
        if (step.closedWindow) {
            openWindow();
            ++windowsOpened;
            const QStringList fresh = freshWindowProblems();
            QVERIFY2(fresh.isEmpty(), qPrintable(fresh.join("; ")));
        }
    }
    qInfo("%d steps, %d windows, %d boxes closed", steps, windowsOpened, boxesClosed);

    computeKnownCase(0, {"14", "200", "50", "3"},
                     {"Индуктивность катушки L1 = 1.9 мкГн", "Величина емкости С1 = 113.74 пФ",
                      "Величина емкости С2 = 68.244 пФ"});
    computeKnownCase(
        1, {"14", "50", "200"},
        {"Индуктивность катушек L1 и L2= 1.14 мкГн", "Величина емкости С1 = 113.74 пФ"});
    computeKnownCase(2, {"7", "50", "200", "1"},
                     {"Индуктивность катушки L1 = 10.2 мкГн", "Величина емкости С1 = 151.65 пФ",
                      "Величина емкости С2 = 75.827 пФ"});
    computeKnownCase(3, {"10000", "10", "100"}, {"Число витков = 3.23E3"});
}

// Shows the page by its tab, types the values over its edits in their
// order on the page, calculates and compares every label the page writes.
void MonkeyTest::computeKnownCase(int page, const QStringList& values, const QStringList& results) {
    QTabBar* tabs = form_->notebook()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(page).center());
    QCOMPARE(currentPage(), page);
    const Page& shown = kPages[page];
    for (qsizetype i = 0; i < shown.edits.size(); ++i) {
        QLineEdit* target = edit(shown.edits.at(i));
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Delete);
        typeText(target, values.at(i));
    }
    ModalBoxCatcher catcher;
    QTest::mouseClick(control(shown.calculate), Qt::LeftButton);
    QCOMPARE(catcher.seen().size(), 0);
    QCOMPARE(label(shown.heading)->text(), kHeading);
    QCOMPARE(label(shown.prompt)->text(), QString());
    for (qsizetype i = 0; i < shown.resultLines.size(); ++i) {
        QCOMPARE(label(shown.resultLines.at(i))->text(), results.at(i));
    }
}

ZEMLIX_GUI_TEST_MAIN(MonkeyTest)

#include "monkey_test.moc"
