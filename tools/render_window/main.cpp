// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Usage: QT_QPA_PLATFORM=offscreen render_window [output folder]
// Writes page1.png ... page4.png as the window starts, page1_results.png ...
// page4_results.png after one sample calculation per page, and about.png,
// and lists every page control whose place or size differs from its design
// (labels size themselves to their texts in the font that stands in for the
// designed one).
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextStream>
#include <array>

#include "about.h"
#include "application.h"
#include "page_layouts.h"
#include "tabbed_notebook.h"
#include "utf8_text.h"
#include "zemlix.h"

namespace {

struct SampleCalculation {
    std::array<const char*, 4> edits;
    std::array<const char*, 4> inputs;
    const char* button;
};

// One calculation per page with inputs that give results on every line.
constexpr std::array<SampleCalculation, 4> kSamples = {{
    {{"Edit4", "Edit1", "Edit2", "Edit3"}, {"14", "200", "50", "3"}, "Button1"},
    {{"Edit5", "Edit6", "Edit7", nullptr}, {"14", "50", "200", nullptr}, "Button4"},
    {{"Edit8", "Edit9", "Edit10", "Edit11"}, {"7", "50", "200", "1"}, "Button6"},
    {{"Edit12", "Edit13", "Edit14", nullptr}, {"10", "20", "30", nullptr}, "Button8"},
}};

void save(QWidget& widget, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    widget.grab().save(path);
    QTextStream(stdout) << path << '\n';
}

void listDifferencesFromDesign(const TForm1& form) {
    QTextStream out(stdout);
    for (const zemlix::app::PageLayout& layout : zemlix::app::pageLayouts()) {
        for (const zemlix::app::ControlDescription& designed : layout.controls) {
            const QRect actual = form.control(zemlix::app::fromUtf8(designed.name))->geometry();
            const QRect expected(designed.left, designed.top, designed.width, designed.height);
            if (actual != expected) {
                out << zemlix::app::fromUtf8(designed.name) << ": designed " << expected.x() << ','
                    << expected.y() << ' ' << expected.width() << 'x' << expected.height()
                    << ", shown " << actual.x() << ',' << actual.y() << ' ' << actual.width() << 'x'
                    << actual.height() << '\n';
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    zemlix::app::Application application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    TForm1 form;
    form.show();
    for (int page = 0; page < 4; ++page) {
        form.notebook()->tabBar()->setCurrentIndex(page);
        save(form, folder, QStringLiteral("page%1.png").arg(page + 1));
    }
    // Labels fit their texts when their page is first shown.
    listDifferencesFromDesign(form);
    for (int page = 0; page < 4; ++page) {
        form.notebook()->tabBar()->setCurrentIndex(page);
        const SampleCalculation& sample = kSamples.at(page);
        for (std::size_t i = 0; i < sample.edits.size() && sample.edits.at(i) != nullptr; ++i) {
            qobject_cast<QLineEdit*>(form.control(QString::fromLatin1(sample.edits.at(i))))
                ->setText(QString::fromLatin1(sample.inputs.at(i)));
        }
        qobject_cast<QPushButton*>(form.control(QString::fromLatin1(sample.button)))->click();
        save(form, folder, QStringLiteral("page%1_results.png").arg(page + 1));
    }

    TAboutBox about;
    about.show();
    save(about, folder, QStringLiteral("about.png"));
    return 0;
}
