// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A notebook of pages with one row of tabs. Its pages' client areas begin a
// fixed 4 pixels from its left edge and 31 pixels from its top, as the
// designed layouts count their coordinates from there.
#pragma once

#include <QWidget>

class QFrame;
class QStackedWidget;
class QTabBar;

namespace zemlix::app {

class TabbedNotebook : public QWidget {
public:
    explicit TabbedNotebook(QWidget* parent = nullptr);

    // Adds a page with the given tab caption and returns its client area.
    QWidget* addPage(const QString& caption);

    QTabBar* tabBar() const { return tabBar_; }
    QWidget* currentPage() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* tabBar_;
    QFrame* frame_;
    QStackedWidget* pages_;
};

}  // namespace zemlix::app
