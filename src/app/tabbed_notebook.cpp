// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tabbed_notebook.h"

#include <QFrame>
#include <QStackedWidget>
#include <QTabBar>

namespace zemlix::app {

namespace {

constexpr int kPageLeft = 4;
constexpr int kPageTop = 31;
// The frame of the display area begins where the tabs end, and the page's
// client area sits inside it with the same margin on the right and below.
constexpr int kFrameTop = kPageTop - kPageLeft;
constexpr int kPageMargin = kPageLeft;

}  // namespace

TabbedNotebook::TabbedNotebook(QWidget* parent)
    : QWidget(parent),
      tabBar_(new QTabBar(this)),
      frame_(new QFrame(this)),
      pages_(new QStackedWidget(this)) {
    frame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame_->setLineWidth(2);
    tabBar_->setDrawBase(false);
    tabBar_->setExpanding(false);
    tabBar_->raise();
    connect(tabBar_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
}

QWidget* TabbedNotebook::addPage(const QString& caption) {
    auto* page = new QWidget(pages_);
    page->setObjectName(caption);
    pages_->addWidget(page);
    tabBar_->addTab(caption);
    return page;
}

QWidget* TabbedNotebook::currentPage() const { return pages_->currentWidget(); }

void TabbedNotebook::resizeEvent(QResizeEvent* /*event*/) {
    const int tabHeight = tabBar_->sizeHint().height();
    tabBar_->setGeometry(kPageMargin / 2, kFrameTop - tabHeight + 2, width() - kPageMargin,
                         tabHeight);
    frame_->setGeometry(0, kFrameTop, width(), height() - kFrameTop);
    pages_->setGeometry(kPageLeft, kPageTop, width() - 2 * kPageMargin,
                        height() - kPageTop - kPageMargin);
}

}  // namespace zemlix::app
