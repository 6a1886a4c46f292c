// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check window «Проверка» against zemlix-calc: the lines it shows are
// the ones `zemlix-calc PAGE --check` prints after its empty line, at the
// power typed, and the files it saves are the bytes of --sweep and --spice.
// It follows the page shown, opens from every page's context menu and from
// F9, and shows no figures of a calculation that stopped.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <QXYSeries>
#include <charconv>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "check_curves.h"
#include "check_view.h"
#include "command_line_calculator.h"
#include "gui_test_support.h"
#include "modal_box_catcher.h"
#include "page_registry.h"
#include "tabbed_notebook.h"
#include "utf8_text.h"
#include "zemlix.h"

using zemlix::app::CheckView;
using zemlix::app::fromUtf8;

namespace {

// Drives the real main window through its controls and compares what the check window shows and
// saves with the output of the command line code, run in the same process. Most tests follow one
// path: calculate() fills a page and presses its button, openedCheckWindow() triggers the check
// action, and cliCheckLines() or runCalc() supplies the expected text for the same inputs. The
// form's own decimal separator goes into those runs, so both sides write numbers alike. A new form
// is built for each test function and each data row, which lets a test rely on no check window
// being open when it starts.
const QString kNoCalculationYet =
    QStringLiteral("Проверки нет: на этой странице еще не было расчета");

// Exit status and standard output of one run. The output stays as raw bytes, so a saved file can
// be compared with it without any decoding in between.
struct CommandOutput {
    int status;
    QByteArray out;
};

// Runs the command line code in this process, without starting a program. Error text is collected
// but not returned, so a failed run shows only in the status or in what is absent from the output.
CommandOutput runCalc(const QStringList& arguments,
                      const zemlix::calc::DecimalSeparator& separator) {
    // Owns the characters that the views below point into. It has to be filled completely before
    // the views are made: a push_back that reallocates would move the strings and leave earlier
    // views dangling.
    std::vector<std::string> texts;
    for (const QString& argument : arguments) {
        texts.push_back(argument.toStdString());
    }
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = zemlix::cli::runCommandLine(views, separator, out, err);
    return {status, QByteArray::fromStdString(out.str())};
}

// What `zemlix-calc PAGE --check [--power W] TEXT...` prints after its empty line.
QStringList cliCheckLines(const QString& page, const QStringList& texts, const QString& power,
                          const zemlix::calc::DecimalSeparator& separator) {
    QStringList arguments{page, QStringLiteral("--check")};
    // An empty power leaves the option out, so the command falls back on its own default power.
    // Callers pass {} to compare that default with the one in the window.
    if (!power.isEmpty()) {
        arguments << QStringLiteral("--power") << power;
    }
    QStringList lines =
        QString::fromUtf8(runCalc(arguments + texts, separator).out).split(QLatin1Char('\n'));
    // Output "a\n\nb\n" splits into "a", "", "b", "". Were the last piece kept, output without an
    // empty line would still seem to have one at its end, and the test below would not notice.
    lines.removeLast();  // after the last line's end
    const qsizetype empty = lines.indexOf(QString());
    // Output without an empty line comes back as a single line holding all of it, so a failed
    // comparison displays what the command really printed.
    if (empty < 0) {
        return {QStringLiteral("no empty line in: ") + lines.join(QLatin1Char('|'))};
    }
    return lines.mid(empty + 1);
}

QString shortest(double x) {
    char buffer[64];
    // to_chars writes no terminating null, so the length must come from the end pointer.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

// The name must be one the registry knows, because the result of the lookup is dereferenced at
// once.
const zemlix::calc::CalculatorPage& pageNamed(const QString& name) {
    return *zemlix::calc::findCalculatorPage(name.toStdString());
}

// Finds the page by address, so the argument must be the registry's own object and not a copy. The
// position in the registry serves as the tab index, which holds only while the tabs keep the
// registry's order.
int tabOf(const zemlix::calc::CalculatorPage& page) {
    const auto pages = zemlix::calc::calculatorPages();
    return static_cast<int>(std::find(pages.begin(), pages.end(), &page) - pages.begin());
}

}  // namespace

class CheckWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheCommandLinesCheck_data();
    void showsTheCommandLinesCheck();
    void followsThePageShown();
    void aStoppedCalculationLeavesNoFigures();
    void powerFieldChangesTheLines_data();
    void powerFieldChangesTheLines();
    void plotsTheCoresCurves();
    void opensFromEveryPagesContextMenu_data();
    void opensFromEveryPagesContextMenu();
    void opensFromF9AndLeavesTheEditAlone();
    void savesTheCommandLinesFiles_data();
    void savesTheCommandLinesFiles();
    void savesNothingWithoutANetwork();
    void aMissingModuleIsReportedAndTriedAgain();
    void theModuleSitsWhereTheProgramLooks();

private:
    // Types the texts into the page's inputs in page order and presses its
    // calculate button; boxes are closed as a user would.
    void calculate(const QString& page, const QStringList& texts);
    CheckView* openedCheckWindow();

    std::unique_ptr<TForm1> form_;
};

// Qt Test calls this before each test function and each data row, and skips the test when the
// check here fails.
void CheckWindowTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

// Destroys the window before the next one is built. Left to the assignment in init(), the old form
// would still exist while the new one is being constructed.
void CheckWindowTest::cleanup() { form_.reset(); }

// Texts are matched to inputs by position, so their order must be that of page.inputs. A shorter
// list leaves the remaining inputs as they are; a longer one makes at() throw.
void CheckWindowTest::calculate(const QString& pageName, const QStringList& texts) {
    const zemlix::calc::CalculatorPage& page = pageNamed(pageName);
    form_->notebook()->tabBar()->setCurrentIndex(tabOf(page));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        auto* edit = qobject_cast<QLineEdit*>(
            form_->control(fromUtf8(page.inputs.at(static_cast<std::size_t>(i)).control)));
        edit->setText(texts.at(i));
    }
    // Must exist before the click: a modal message box keeps click() from returning until it is
    // closed, and the rows with an empty or unreadable value would hang there.
    ModalBoxCatcher boxes;
    qobject_cast<QPushButton*>(form_->control(fromUtf8(page.button)))->click();
}

// Returns null both when there is no check window and when there is one that is not visible, so a
// single null check in the caller covers both cases.
CheckView* CheckWindowTest::openedCheckWindow() {
    form_->checkAction()->trigger();
    CheckView* window = form_->checkWindow();
    if (window != nullptr && !window->widget()->isVisible()) {
        return nullptr;
    }
    return window;
}

// The rows go from ordinary networks to inputs such as an empty value and "5x", since the window
// has to repeat the command's lines for those as well.
void CheckWindowTest::showsTheCommandLinesCheck_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("input filter") << "input-filter" << QStringList{"14", "200", "50", "3"};
    QTest::newRow("input filter, R1 below R2")
        << "input-filter" << QStringList{"7", "12.5", "50", "2"};
    QTest::newRow("T-network") << "t-network" << QStringList{"14", "50", "200"};
    QTest::newRow("T-network, equal R") << "t-network" << QStringList{"3.5", "50", "50"};
    QTest::newRow("Pi-network") << "pi-network" << QStringList{"14", "3000", "50", "10"};
    QTest::newRow("Pi-network, Q too low") << "pi-network" << QStringList{"7", "50", "200", "1"};
    QTest::newRow("Pi-network, negative R1") << "pi-network" << QStringList{"7", "-50", "200", "1"};
    QTest::newRow("coil") << "coil" << QStringList{"10", "20", "30"};
    QTest::newRow("coil, a value missing") << "coil" << QStringList{"10", "", "30"};
    QTest::newRow("T-network, no number") << "t-network" << QStringList{"14", "5x", "200"};
}

// No power is passed to the command line, so this also requires the window's initial power and the
// command's default to give the same lines.
void CheckWindowTest::showsTheCommandLinesCheck() {
    QFETCH(QString, page);
    QFETCH(QStringList, texts);
    calculate(page, texts);
    CheckView* window = openedCheckWindow();
    QVERIFY(window != nullptr);
    QCOMPARE(window->lines(), cliCheckLines(page, texts, {}, form_->decimalSeparator()));
    QCOMPARE(window->widget()->findChild<QLabel*>(QStringLiteral("CheckPage"))->text(),
             QStringLiteral("Страница «%1»").arg(fromUtf8(pageNamed(page).caption)));
}

void CheckWindowTest::followsThePageShown() {
    const zemlix::calc::DecimalSeparator& separator = form_->decimalSeparator();
    const QStringList tTexts{"14", "50", "200"};
    const QStringList piTexts{"14", "3000", "50", "10"};
    // Two pages are calculated before the window opens. It must then show each page's own results
    // as the tabs change, not merely those of the calculation made last.
    calculate(QStringLiteral("t-network"), tTexts);
    calculate(QStringLiteral("pi-network"), piTexts);
    CheckView* window = openedCheckWindow();
    QVERIFY(window != nullptr);
    const QStringList piLines = cliCheckLines("pi-network", piTexts, {}, separator);
    const QStringList tLines = cliCheckLines("t-network", tTexts, {}, separator);
    // Guards the comparisons below: if both pages gave the same lines, a window that ignored the
    // tab change would pass too.
    QVERIFY(piLines != tLines);
    QCOMPARE(window->lines(), piLines);
    QTabBar* tabs = form_->notebook()->tabBar();
    tabs->setCurrentIndex(tabOf(zemlix::calc::tNetworkPage()));
    QCOMPARE(window->lines(), tLines);
    tabs->setCurrentIndex(tabOf(zemlix::calc::coilPage()));
    QCOMPARE(window->lines(), QStringList{kNoCalculationYet});
    // A calculation on the page shown refreshes the window at once.
    const QStringList coilTexts{"10", "20", "30"};
    calculate(QStringLiteral("coil"), coilTexts);
    QCOMPARE(window->lines(), cliCheckLines("coil", coilTexts, {}, separator));
    tabs->setCurrentIndex(tabOf(zemlix::calc::piNetworkPage()));
    QCOMPARE(window->lines(), piLines);
    // Changing an input after the calculation does not change what the
    // results shown are checked with.
    qobject_cast<QLineEdit*>(form_->control(QStringLiteral("Edit8")))
        ->setText(QStringLiteral("21"));
    // Going to another page and back makes the window show the Pi-network anew. The lines must
    // still be those for 14, although the input now reads 21.
    tabs->setCurrentIndex(tabOf(zemlix::calc::tNetworkPage()));
    tabs->setCurrentIndex(tabOf(zemlix::calc::piNetworkPage()));
    QCOMPARE(window->lines(), piLines);
}

void CheckWindowTest::aStoppedCalculationLeavesNoFigures() {
    const zemlix::calc::DecimalSeparator& separator = form_->decimalSeparator();
    calculate(QStringLiteral("t-network"), {"14", "50", "200"});
    CheckView* window = openedCheckWindow();
    QVERIFY(window != nullptr);
    auto* swrPlot = window->widget()->findChild<QChartView*>(QStringLiteral("CheckSwrPlot"));
    // The plot has to hold curves first; otherwise finding it empty after the stopped calculation
    // would prove nothing.
    QVERIFY(!swrPlot->chart()->series().isEmpty());
    for (const QStringList& stopping :
         {QStringList{"14", "", "200"}, QStringList{"14", "5x", "200"}}) {
        calculate(QStringLiteral("t-network"), stopping);
        const QStringList expected = cliCheckLines("t-network", stopping, {}, separator);
        QCOMPARE(window->lines(), expected);
        // For a stopped calculation the command itself prints just one line after its empty line,
        // so the expected text is known to hold no list of results.
        QCOMPARE(expected.size(), 1);
        QVERIFY(swrPlot->chart()->series().isEmpty());
        QVERIFY(!window->widget()
                     ->findChild<QPushButton*>(QStringLiteral("CheckSaveCsv"))
                     ->isEnabled());
    }
}

// The comma and the full stop are both typed under whatever separator the form uses, so the power
// field and the command line must each accept either mark.
void CheckWindowTest::powerFieldChangesTheLines_data() {
    QTest::addColumn<QString>("power");
    QTest::newRow("four hundred") << "400";
    QTest::newRow("a fraction with a comma") << "2,5";
    QTest::newRow("a fraction with a full stop") << "0.75";
    QTest::newRow("an exponent") << "1e3";
}

void CheckWindowTest::powerFieldChangesTheLines() {
    QFETCH(QString, power);
    const QStringList texts{"14", "3000", "50", "10"};
    calculate(QStringLiteral("pi-network"), texts);
    CheckView* window = openedCheckWindow();
    QVERIFY(window != nullptr);
    // Kept for the end of the test, where typing 100 again has to bring back exactly these lines.
    const QStringList atDefault = window->lines();
    auto* field = window->widget()->findChild<QLineEdit*>(QStringLiteral("CheckPower"));
    QCOMPARE(field->text(), QStringLiteral("100"));
    // Selecting the text lets the first key replace it; otherwise the typed digits would join the
    // 100 already in the field.
    field->selectAll();
    typeText(field, power);
    const QStringList expected =
        cliCheckLines("pi-network", texts, power, form_->decimalSeparator());
    QCOMPARE(window->lines(), expected);
    // Shows that the power has an effect at all. Without this, a window and a command that both
    // ignored it would agree.
    QVERIFY(expected != atDefault);
    // No power: no voltages of an old one; the check comes back with one.
    field->setText(QStringLiteral("0"));
    QCOMPARE(window->lines().size(), 1);
    QVERIFY(window->lines().front().contains(QStringLiteral("мощность")));
    field->setText(QStringLiteral("100"));
    QCOMPARE(window->lines(), atDefault);
}

// With f = 14 MHz the expected numbers follow directly: the SWR curves run from f/2 = 7 to 2f =
// 28, the transfer curves end at 4f = 56, and the marks stand at 28 and 42.
void CheckWindowTest::plotsTheCoresCurves() {
    calculate(QStringLiteral("pi-network"), {"14", "3000", "50", "10"});
    CheckView* window = openedCheckWindow();
    QVERIFY(window != nullptr);
    const QList<QAbstractSeries*> swr =
        window->widget()->findChild<QChartView*>(QStringLiteral("CheckSwrPlot"))->chart()->series();
    QCOMPARE(swr.size(), 2);  // the network as shown and the matched one
    for (QAbstractSeries* series : swr) {
        const QList<QPointF> points = static_cast<QXYSeries*>(series)->points();
        // harmonicPoint(2) is the index of the point at 2f. The SWR curves stop there, so they
        // have one point more than that index.
        QCOMPARE(points.size(), static_cast<qsizetype>(zemlix::check::harmonicPoint(2) + 1));
        QCOMPARE(points.front().x(), 7.0);
        QCOMPARE(points.back().x(), 28.0);
    }
    // The axes of the core's scales, as the browser draws them.
    const auto* swrAxis =
        qobject_cast<QValueAxis*>(window->widget()
                                      ->findChild<QChartView*>(QStringLiteral("CheckSwrPlot"))
                                      ->chart()
                                      ->axes(Qt::Vertical)
                                      .front());
    QVERIFY(swrAxis != nullptr);
    QCOMPARE(swrAxis->min(), 1.0);
    QCOMPARE(swrAxis->max(), 10.0);  // the printed Pi's SWR is 45 at f/2
    // Starting from 1, steps of 3 put the ticks at 1, 4, 7 and 10, so both ends of the axis carry
    // one.
    QCOMPARE(swrAxis->tickInterval(), 3.0);
    // The matched network's SWR at f.
    const QPointF matchedAtF =
        static_cast<QXYSeries*>(swr.at(1))->points().at(zemlix::check::harmonicPoint(1));
    QCOMPARE(matchedAtF.x(), 14.0);
    // An SWR of 1 is a perfect match. The value comes out of floating point arithmetic, hence a
    // tolerance instead of an exact comparison.
    QVERIFY(qAbs(matchedAtF.y() - 1.0) < 1e-9);
    const QList<QAbstractSeries*> transfer =
        window->widget()
            ->findChild<QChartView*>(QStringLiteral("CheckTransferPlot"))
            ->chart()
            ->series();
    // The checks below go by position: the curves are at 0 and 1 and the marks at 2 and 3, so the
    // order in which the series are added matters.
    QCOMPARE(transfer.size(), 4);  // two curves, the marks of 2f and 3f
    QCOMPARE(static_cast<QXYSeries*>(transfer.at(0))->points().size(),
             static_cast<qsizetype>(zemlix::check::kCurvePoints));
    QCOMPARE(static_cast<QXYSeries*>(transfer.at(0))->points().back().x(), 56.0);
    QCOMPARE(transfer.at(2)->name(), QStringLiteral("2f"));
    QCOMPARE(static_cast<QXYSeries*>(transfer.at(2))->points().front().x(), 28.0);
    QCOMPARE(transfer.at(3)->name(), QStringLiteral("3f"));
    QCOMPARE(static_cast<QXYSeries*>(transfer.at(3))->points().front().x(), 42.0);
    // The coil has no curves.
    calculate(QStringLiteral("coil"), {"10", "20", "30"});
    QVERIFY(window->widget()
                ->findChild<QChartView*>(QStringLiteral("CheckSwrPlot"))
                ->chart()
                ->series()
                .isEmpty());
}

// The label column holds the name of the control that is the page's heading, not its text; the
// test looks the control up by it.
void CheckWindowTest::opensFromEveryPagesContextMenu_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("label");
    for (const zemlix::calc::CalculatorPage* page : zemlix::calc::calculatorPages()) {
        QTest::newRow(page->name.data()) << tabOf(*page) << fromUtf8(page->heading);
    }
}

void CheckWindowTest::opensFromEveryPagesContextMenu() {
    QFETCH(int, tab);
    QFETCH(QString, label);
    form_->notebook()->tabBar()->setCurrentIndex(tab);
    QCOMPARE(form_->checkWindow(), nullptr);
    QStringList items;
    QTimer chooser;
    chooser.setInterval(10);
    // The items are compared straight after sendEvent(), so the menu must be handled while that
    // call is still running. The timer does this from inside it, polling every 10 ms until a popup
    // is open.
    connect(&chooser, &QTimer::timeout, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        // Stopped before the key is sent, so that a further timeout cannot list the items a second
        // time.
        chooser.stop();
        for (QAction* action : menu->actions()) {
            items << action->text();
        }
        menu->setActiveAction(menu->actions().front());
        QTest::keyClick(menu, Qt::Key_Return);
    });
    chooser.start();
    // A right click on a label of the page: the labels pass it to the page.
    QWidget* target = form_->control(label);
    const QPoint inside(2, 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, target->mapToGlobal(inside));
    // Delivered straight to the label, whatever lies under that point. Qt offers a context menu
    // event that a widget ignores to its parent, which is how it gets to the page.
    QApplication::sendEvent(target, &event);
    QCOMPARE(items, QStringList{QStringLiteral("Проверка…")});
    QVERIFY(form_->checkWindow() != nullptr);
    QVERIFY(form_->checkWindow()->widget()->isVisible());
    QCOMPARE(form_->checkWindow()->widget()->windowTitle(), QStringLiteral("Проверка"));
    QCOMPARE(form_->checkWindow()->lines(), QStringList{kNoCalculationYet});
    QVERIFY(!form_->checkWindow()->widget()->isModal());
    // Beside the main window, not over it.
    QVERIFY(form_->checkWindow()->widget()->frameGeometry().left() >
            form_->frameGeometry().right());
}

void CheckWindowTest::opensFromF9AndLeavesTheEditAlone() {
    calculate(QStringLiteral("t-network"), {"14", "50", "200"});
    // A window's shortcut is matched only while that window is active, so F9 must wait for the
    // activation.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    auto* edit = qobject_cast<QLineEdit*>(form_->control(QStringLiteral("Edit6")));
    edit->setFocus();
    // Nothing has opened the window so far, so the one found after the key press can only come
    // from F9.
    QCOMPARE(form_->checkWindow(), nullptr);
    QTest::keyClick(edit, Qt::Key_F9);
    QVERIFY(form_->checkWindow() != nullptr);
    QVERIFY(form_->checkWindow()->widget()->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("50"));
    QCOMPARE(form_->checkWindow()->lines(),
             cliCheckLines("t-network", {"14", "50", "200"}, {}, form_->decimalSeparator()));
}

// Three networks times three file kinds give nine rows. The number f must equal the first text of
// its row, because the test works out the command's sweep range from it.
void CheckWindowTest::savesTheCommandLinesFiles_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<double>("f");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("options");
    const QStringList csv{"--format", "csv"};
    const QStringList touchstone{"--format", "touchstone"};
    const QStringList spice{"--spice"};
    const struct {
        const char* name;
        QString page;
        QStringList texts;
        double f;
    } cases[] = {
        {"T-network", "t-network", {"14", "50", "200"}, 14.0},
        {"Pi-network", "pi-network", {"3.7", "3000", "50", "10"}, 3.7},
        {"input filter", "input-filter", {"28.5", "200", "50", "3"}, 28.5},
    };
    for (const auto& one : cases) {
        QTest::addRow("%s, CSV", one.name)
            << one.page << one.texts << one.f << "CheckSaveCsv" << csv;
        QTest::addRow("%s, Touchstone", one.name)
            << one.page << one.texts << one.f << "CheckSaveTouchstone" << touchstone;
        QTest::addRow("%s, SPICE", one.name)
            << one.page << one.texts << one.f << "CheckSaveSpice" << spice;
    }
}

// Compares whole files byte for byte, so number format, separators and line ends must all agree
// with the command's output.
void CheckWindowTest::savesTheCommandLinesFiles() {
    QFETCH(QString, page);
    QFETCH(QStringList, texts);
    QFETCH(double, f);
    QFETCH(QString, button);
    QFETCH(QStringList, options);
    calculate(page, texts);
    CheckView* window = openedCheckWindow();
    QVERIFY(window != nullptr);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("saved"));
    QString suggested;
    // Stands in for the file dialog: it records the suggested name and answers with a path in the
    // temporary folder. It captures local variables by reference, which is fine because the click
    // below happens while they exist.
    window->askFileNamesWith([&](QWidget*, const QString& name, const QString&) {
        suggested = name;
        return path;
    });
    window->widget()->findChild<QPushButton*>(button)->click();
    QVERIFY(suggested.startsWith(page + QLatin1Char('.')));

    QStringList arguments{page};
    // The SPICE file is requested without a sweep. The CSV and Touchstone files need the window's
    // own range, written as from:to:points.
    if (options.front() != QStringLiteral("--spice")) {
        const zemlix::check::SweepRange range = zemlix::check::curveRange(f);
        arguments << QStringLiteral("--sweep")
                  << QStringLiteral("%1:%2:%3")
                         .arg(shortest(range.fromMhz), shortest(range.toMhz))
                         .arg(range.points);
    }
    const CommandOutput expected = runCalc(arguments + options + texts, form_->decimalSeparator());
    // Checked before the file, so that a failed command is reported as such and not as a
    // difference in content.
    QCOMPARE(expected.status, 0);
    QFile saved(path);
    // Opened without the Text flag, which would translate line ends and could hide a difference in
    // bytes.
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), expected.out);
}

void CheckWindowTest::savesNothingWithoutANetwork() {
    calculate(QStringLiteral("coil"), {"10", "20", "30"});
    CheckView* window = openedCheckWindow();
    QVERIFY(window != nullptr);
    bool asked = false;
    window->askFileNamesWith([&](QWidget*, const QString&, const QString&) {
        asked = true;
        return QString();
    });
    for (const char* name : {"CheckSaveCsv", "CheckSaveTouchstone", "CheckSaveSpice"}) {
        QVERIFY(!window->widget()->findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled());
    }
    // Called directly because a disabled button cannot lead here: save() itself must refuse before
    // it asks for a file name.
    window->save(zemlix::check::NetworkFile::Spice);
    QVERIFY(!asked);
    // The same call with a network does ask, which shows that the callback was in place and that
    // its silence above meant something.
    calculate(QStringLiteral("t-network"), {"14", "50", "200"});
    window->save(zemlix::check::NetworkFile::Spice);
    QVERIFY(asked);
}

void CheckWindowTest::aMissingModuleIsReportedAndTriedAgain() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("zemlix_check_window.so"));
    // The module path is shared by the whole test program, set at first in main(). It has to be
    // put back below, or later tests would look for the missing file.
    zemlix::app::useCheckModuleAt(missing);
    {
        // The inner scope ends this catcher before calculate() creates its own.
        ModalBoxCatcher boxes;
        form_->checkAction()->trigger();
        QCOMPARE(boxes.seen().size(), 1);
        QVERIFY(
            boxes.seen().front().text.startsWith(QStringLiteral("Окно проверки не загружено: ")));
        QVERIFY(boxes.seen().front().text.contains(missing));
        QCOMPARE(boxes.seen().front().icon, QMessageBox::Critical);
    }
    QCOMPARE(form_->checkWindow(), nullptr);
    // The page goes on working, and the next opening loads the module.
    calculate(QStringLiteral("t-network"), {"14", "50", "200"});
    zemlix::app::useCheckModuleAt(QStringLiteral(ZEMLIX_CHECK_MODULE));
    CheckView* window = openedCheckWindow();
    QVERIFY(window != nullptr);
    QCOMPARE(window->lines(),
             cliCheckLines("t-network", {"14", "50", "200"}, {}, form_->decimalSeparator()));
}

// The program finds its module by the path from its own folder, in the
// build tree as where it is installed.
void CheckWindowTest::theModuleSitsWhereTheProgramLooks() {
    const QString programFolder = QFileInfo(QStringLiteral(ZEMLIX_PROGRAM)).absolutePath();
    const QFileInfo looked(zemlix::app::checkModuleBeside(programFolder));
    // Existence comes first because canonicalFilePath() is empty for a missing file, and two
    // missing files would compare equal. The canonical form then resolves links and ".." so that
    // different spellings of one place match.
    QVERIFY2(looked.exists(), qPrintable(looked.filePath()));
    QCOMPARE(looked.canonicalFilePath(),
             QFileInfo(QStringLiteral(ZEMLIX_CHECK_MODULE)).canonicalFilePath());
}

// Supplies main(), so the class must be complete here. The generated .moc follows because a
// Q_OBJECT class declared in a .cpp file needs its meta-object code in the same file.
ZEMLIX_GUI_TEST_MAIN(CheckWindowTest)
#include "check_window_test.moc"
