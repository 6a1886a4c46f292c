// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zemlix.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "about.h"
#include "application_boxes.h"
#include "calculator_page.h"
#include "check_module.h"
#include "designed_controls.h"
#include "fitted_label.h"
#include "guarded_handler.h"
#include "page_handlers.h"
#include "page_layouts.h"
#include "page_registry.h"
#include "system_decimal_separator.h"
#include "tabbed_notebook.h"
#include "utf8_text.h"

TForm1* Form1 = nullptr;

namespace {

using zemlix::app::fromUtf8;
using zemlix::app::runGuarded;

// The published handlers by the names the layouts bind them with.
using Handler = void (TForm1::*)();
// Built on the first call and shared afterwards. A name that a layout binds must have an entry
// here: bindHandler looks it up with at(), so an unlisted name throws std::out_of_range while the
// window is being built.
const std::map<std::string_view, Handler>& handlersByName() {
    static const std::map<std::string_view, Handler> handlers = {
        {"Edit3Change", &TForm1::Edit3Change},   {"Button3Click", &TForm1::Button3Click},
        {"Button1Click", &TForm1::Button1Click}, {"Button5Click", &TForm1::Button5Click},
        {"Button4Click", &TForm1::Button4Click}, {"Edit7Change", &TForm1::Edit7Change},
        {"Button7Click", &TForm1::Button7Click}, {"Button6Click", &TForm1::Button6Click},
        {"Edit10Change", &TForm1::Edit10Change}, {"Button9Click", &TForm1::Button9Click},
        {"Edit14Change", &TForm1::Edit14Change}, {"Button8Click", &TForm1::Button8Click},
        {"Button2Click", &TForm1::Button2Click},
    };
    return handlers;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      notebook_(new zemlix::app::TabbedNotebook(this)),
      checkAction_(new QAction(QStringLiteral("Проверка…"), this)) {
    using zemlix::layout::kMainWindowFrame;
    using zemlix::layout::kNotebookLayout;
    setObjectName(fromUtf8(kMainWindowFrame.name));
    setWindowTitle(fromUtf8(kMainWindowFrame.caption));
    setFont(zemlix::app::designFont(kMainWindowFrame.fontPixelHeight));
    move(zemlix::layout::kMainWindowLeft, zemlix::layout::kMainWindowTop);
    resize(kMainWindowFrame.width, kMainWindowFrame.height);

    notebook_->setObjectName(fromUtf8(kNotebookLayout.name));
    notebook_->setFont(zemlix::app::designFont(kNotebookLayout.fontPixelHeight));
    notebook_->setGeometry(kNotebookLayout.left, kNotebookLayout.top, kNotebookLayout.width,
                           kNotebookLayout.height);
    // F9 is free on every page and in every designed control; the check
    // window opens with it wherever the focus is in this window.
    checkAction_->setShortcut(Qt::Key_F9);
    checkAction_->setShortcutContext(Qt::WindowShortcut);
    addAction(checkAction_);
    connect(checkAction_, &QAction::triggered, this,
            [this] { runGuarded([this] { showCheckWindow(); }); });
    // Needs notebook_ and checkAction_, which the initialiser list has created, and fills
    // controls_, on which every later access to a control by name depends.
    buildPages();
    notebook_->tabBar()->setFocus(Qt::OtherFocusReason);
    // Connected only after the pages are in, so the currentChanged that a tab bar emits for its
    // first tab does not reach refreshCheckWindow.
    connect(notebook_->tabBar(), &QTabBar::currentChanged, this,
            [this] { runGuarded([this] { refreshCheckWindow(); }); });

    // Must follow buildPages: the blanking goes through setText, which throws for a name that
    // controls_ does not hold yet.
    zemlix::calc::initialisePages(*this);
    readSeparatorFrom(zemlix::platform::systemDecimalSeparator);
}

// Keeps the source before calling it, so that changeEvent later asks the same one. `source` must
// be callable, as an empty std::function throws when called. Texts already on the pages are not
// rewritten; the new separator counts from the next handler run.
void TForm1::readSeparatorFrom(SeparatorSource source) {
    separatorSource_ = std::move(source);
    separator_ = separatorSource_();
}

// Gives null for an unknown name, where requireControl throws.
QWidget* TForm1::control(const QString& name) const { return controls_.value(name); }

// Creates the controls of each page, binds their handlers and links their tab stops. controls_ is
// one table for all pages, so a control name must be unique across the whole window: a repeated
// name would replace the earlier page's entry.
void TForm1::buildPages() {
    // Carried over from page to page, so the tab order is one chain that starts at the tab bar and
    // goes on from the last stop of one page to the first stop of the next.
    QWidget* previousInTabOrder = notebook_->tabBar();
    for (const zemlix::layout::PageLayout& layout : zemlix::layout::pageLayouts()) {
        QWidget* page = notebook_->addPage(fromUtf8(layout.caption));
        page->setContextMenuPolicy(Qt::ActionsContextMenu);
        page->addAction(checkAction_);
        const QHash<QString, QWidget*> created = zemlix::app::createControls(layout.controls, page);
        controls_.insert(created);
        zemlix::app::applyAccessibleDetails(layout.accessibleDetails, created);
        std::vector<std::pair<int, QWidget*>> tabStops;
        for (const zemlix::layout::ControlDescription& description : layout.controls) {
            QWidget* control = created.value(fromUtf8(description.name));
            if (!description.handler.empty()) {
                bindHandler(control, description.handler);
            }
            if (description.tabOrder != zemlix::layout::kNoTabStop) {
                tabStops.emplace_back(description.tabOrder, control);
            }
        }
        // setTabOrder places its second widget right after its first, so the stops must be linked
        // in ascending order: stops read as 2, 0, 1 are linked as tab bar, 0, 1, 2. Only the
        // number is compared, so two stops of a page with equal numbers would come in no fixed
        // order.
        std::ranges::sort(tabStops, {}, &std::pair<int, QWidget*>::first);
        for (const auto& [order, control] : tabStops) {
            QWidget::setTabOrder(previousInTabOrder, control);
            previousInTabOrder = control;
        }
    }
}

// The name is resolved here, once, and the connection keeps the member pointer. An edit runs its
// handler on textChanged, which Qt also emits when setText changes the text from code, not just
// when the user types. A control that is neither an edit nor a push button gets no connection.
void TForm1::bindHandler(QWidget* control, std::string_view name) {
    const Handler handler = handlersByName().at(name);
    const auto run = [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); };
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        connect(edit, &QLineEdit::textChanged, this, run);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        connect(button, &QPushButton::clicked, this, run);
    }
}

QWidget* TForm1::requireControl(std::string_view name) const {
    QWidget* found = controls_.value(fromUtf8(name));
    if (found == nullptr) {
        throw std::out_of_range("The window has no control named " + std::string(name));
    }
    return found;
}

// The view points into lastTextRead_, so it holds only until the next call of text() or the end of
// the window. A caller that needs two texts together must copy the first: reading a second control
// overwrites the bytes behind the first view.
std::string_view TForm1::text(std::string_view control) const {
    QWidget* found = requireControl(control);
    if (auto* edit = qobject_cast<QLineEdit*>(found)) {
        lastTextRead_ = edit->text().toStdString();
        return lastTextRead_;
    }
    if (auto* label = qobject_cast<QLabel*>(found)) {
        lastTextRead_ = label->text().toStdString();
        return lastTextRead_;
    }
    throw std::invalid_argument("The control " + std::string(control) + " holds no text");
}

// Stricter than text(): that reads any QLabel, while this writes only to edits and FittedLabels,
// and a plain QLabel ends in the exception.
void TForm1::setText(std::string_view control, std::string_view text) {
    QWidget* found = requireControl(control);
    if (auto* edit = qobject_cast<QLineEdit*>(found)) {
        edit->setText(fromUtf8(text));
    } else if (auto* label = qobject_cast<zemlix::app::FittedLabel*>(found)) {
        label->setFittedText(fromUtf8(text));
    } else {
        throw std::invalid_argument("The control " + std::string(control) + " holds no text");
    }
}

// The log gets the bare number, since the label's text also holds the words around it.
// runPageHandler has called calculations_.begin for the page before its steps get here.
void TForm1::setResultLine(std::string_view label, std::string_view text, std::string_view number) {
    calculations_.noteResultNumber(label, number);
    setText(label, text);
}

void TForm1::showMessage(std::string_view message) { zemlix::app::ShowMessage(fromUtf8(message)); }

void TForm1::showMathError(std::string_view report) { zemlix::app::showMathErrorBox(report); }

void TForm1::changeEvent(QEvent* event) {
    // The desktop announces new regional settings: numbers are read and
    // written with the separator they now give.
    if (event->type() == QEvent::LocaleChange) {
        // separator_ is assigned only after the source has returned, so a source that throws
        // leaves the old separator in use. The guard also lets the event go on to QWidget in that
        // case.
        runGuarded([this] { separator_ = separatorSource_(); });
    }
    QWidget::changeEvent(event);
}

// Runs a handler of the core by name. Handlers other than Calculate just run, and their outcome is
// ignored. A Calculate handler runs between begin and end of the log, and its steps add their
// numbers through setResultLine in the meantime. Each way out of that run must pass through
// endCalculation.
void TForm1::runPageHandler(std::string_view name) {
    const std::optional<zemlix::calc::PageHandler> handler = zemlix::calc::findPageHandler(name);
    if (!handler) {
        throw std::out_of_range("The calculators have no page handler " + std::string(name));
    }
    if (handler->action != zemlix::calc::PageAction::Calculate) {
        handler->run(*this, separator_);
        return;
    }
    const zemlix::calc::CalculatorPage& page = *handler->page;
    calculations_.begin(page);
    bool completed = false;
    try {
        // Stays false both when required values are missing and when the run throws.
        completed = handler->run(*this, separator_) == zemlix::calc::CalculationOutcome::Completed;
    } catch (...) {
        // The error box comes from the handler's edge; the check window
        // meanwhile drops the figures that the calculation left behind.
        endCalculation(page, false);
        // The bare throw keeps the exception's own type, by which runGuarded chooses the message
        // to show.
        throw;
    }
    endCalculation(page, completed);
}

// The log is closed first because the refresh reads the page's last calculation back from it.
void TForm1::endCalculation(const zemlix::calc::CalculatorPage& page, bool completed) {
    calculations_.end(page, completed, *this, separator_);
    refreshCheckWindow();
}

// Goes from tab index to layout to caption to calculator. This relies on buildPages adding the
// tabs in the order of pageLayouts() and on both sides spelling the captions alike. With no
// current tab the index is -1, which the cast turns into a huge number, so at() throws.
const zemlix::calc::CalculatorPage& TForm1::shownPage() const {
    const std::string_view caption =
        zemlix::layout::pageLayouts()
            .at(static_cast<std::size_t>(notebook_->tabBar()->currentIndex()))
            .caption;
    for (const zemlix::calc::CalculatorPage* page : zemlix::calc::calculatorPages()) {
        if (page->caption == caption) {
            return *page;
        }
    }
    throw std::out_of_range("No calculator has the page " + std::string(caption));
}

void TForm1::showCheckWindow() {
    if (checkWindow_ == nullptr) {
        checkWindow_ = zemlix::app::newCheckView(this);
        // Placed only when created, so reopening leaves the window where the user moved it.
        // QRect's right edge is left + width - 1, hence the extra pixel: a frame at x = 100 and
        // 400 wide has its top right at 499, and the check window starts at 500.
        checkWindow_->widget()->move(frameGeometry().topRight() + QPoint(1, 0));
    }
    refreshCheckWindow();
    checkWindow_->widget()->show();
    checkWindow_->widget()->raise();
}

// Does nothing until the check window has been created, so tab changes and finished calculations
// may call it freely. It shows the notebook's current page, whichever page was calculated last.
void TForm1::refreshCheckWindow() {
    if (checkWindow_ != nullptr) {
        const zemlix::calc::CalculatorPage& page = shownPage();
        checkWindow_->showCheck(page, calculations_.last(page));
    }
}

// This and the other forwarding slots pass their own name as text; a name that findPageHandler
// does not know makes runPageHandler throw.
void TForm1::Edit3Change() { runPageHandler("Edit3Change"); }

void TForm1::Button3Click() { close(); }

void TForm1::Button1Click() { runPageHandler("Button1Click"); }

void TForm1::Button5Click() { close(); }

void TForm1::Button4Click() { runPageHandler("Button4Click"); }

void TForm1::Edit7Change() { runPageHandler("Edit7Change"); }

void TForm1::Button7Click() { close(); }

void TForm1::Button6Click() { runPageHandler("Button6Click"); }

void TForm1::Edit10Change() { runPageHandler("Edit10Change"); }

void TForm1::Button9Click() { close(); }

void TForm1::Edit14Change() { runPageHandler("Edit14Change"); }

void TForm1::Button8Click() { runPageHandler("Button8Click"); }

// Has no effect until setAboutBox has been given a box.
void TForm1::Button2Click() {
    if (aboutBox_ != nullptr) {
        aboutBox_->ShowModal();
    }
}
