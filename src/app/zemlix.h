// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: a notebook of four calculator pages, each built from its
// designed layout and bound to its calculator.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "calculation_log.h"
#include "decimal_separator.h"
#include "page_view.h"

class QAction;
class TAboutBox;

namespace zemlix::app {
class CheckView;
class TabbedNotebook;
}  // namespace zemlix::app

class TForm1 : public QWidget, public zemlix::calc::PageView {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The About box that "О программе" shows; none until the program gives one.
    void setAboutBox(TAboutBox* aboutBox) { aboutBox_ = aboutBox; }

    // A control of the window by its designed name ("Edit5", "Label17").
    QWidget* control(const QString& name) const;

    zemlix::app::TabbedNotebook* notebook() const { return notebook_; }

    // Where the window reads the decimal separator of the regional
    // settings: at once, and again whenever the desktop announces a change.
    // The system's settings unless told otherwise.
    using SeparatorSource = std::function<zemlix::calc::DecimalSeparator()>;
    void readSeparatorFrom(SeparatorSource source);
    const zemlix::calc::DecimalSeparator& decimalSeparator() const { return separator_; }

    // The page that the notebook shows.
    const zemlix::calc::CalculatorPage& shownPage() const;

    // «Проверка…»: the item of every page's context menu, and its key.
    QAction* checkAction() const { return checkAction_; }
    // Opens the check window beside this one, or brings it up.
    void showCheckWindow();
    // None until first opened.
    zemlix::app::CheckView* checkWindow() const { return checkWindow_; }

    // The calculators' view of the pages.
    std::string_view text(std::string_view control) const override;
    void setText(std::string_view control, std::string_view text) override;
    void setResultLine(std::string_view label, std::string_view text,
                       std::string_view number) override;
    void showMessage(std::string_view message) override;
    void showMathError(std::string_view report) override;

    // The published handlers, in declared order. The pages' trigger changes
    // and calculate buttons run the core's page handler of the same name.
public slots:
    void Edit3Change();
    void Button3Click();
    void Button1Click();
    void Button5Click();
    void Button4Click();
    void Edit7Change();
    void Button7Click();
    void Button6Click();
    void Edit10Change();
    void Button9Click();
    void Edit14Change();
    void Button8Click();
    void Button2Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildPages();
    void bindHandler(QWidget* control, std::string_view handler);
    void runPageHandler(std::string_view name);
    QWidget* requireControl(std::string_view name) const;
    void endCalculation(const zemlix::calc::CalculatorPage& page, bool completed);
    void refreshCheckWindow();

    zemlix::app::TabbedNotebook* notebook_;
    QHash<QString, QWidget*> controls_;
    TAboutBox* aboutBox_ = nullptr;
    SeparatorSource separatorSource_;
    zemlix::calc::DecimalSeparator separator_;
    zemlix::app::CalculationLog calculations_;
    QAction* checkAction_;
    zemlix::app::CheckView* checkWindow_ = nullptr;
    // The UTF-8 of the text last read, which text() hands out as a view.
    mutable std::string lastTextRead_;
};

// The main window as the program's entry creates it.
extern TForm1* Form1;
