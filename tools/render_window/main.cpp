// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Usage: QT_QPA_PLATFORM=offscreen render_window [output folder]
// Writes page1.png ... page4.png as the window starts, page1_results.png ...
// page4_results.png after one sample calculation per page, and about.png,
// and lists every page control whose place or size differs from its design
// (labels size themselves to their texts in the font that stands in for the
// designed one).
//
//   render_window --page N [--type TEXT]... [--press] --output FILE
// draws only the window on page N (1 to 4) after typing each TEXT into the
// page's edits in their tab order and, with --press, pressing the page's
// "Выполнить расчет" button. With --check the picture shows the check window
// «Проверка» beside it, as F9 opens it.
#include <QAction>
#include <QCommandLineParser>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "about.h"
#include "application.h"
#include "check_module.h"
#include "check_view.h"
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
    for (const zemlix::layout::PageLayout& layout : zemlix::layout::pageLayouts()) {
        for (const zemlix::layout::ControlDescription& designed : layout.controls) {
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

// The page's controls of one kind in their tab order.
std::vector<QString> inTabOrder(const zemlix::layout::PageLayout& layout,
                                zemlix::layout::ControlKind kind) {
    std::vector<const zemlix::layout::ControlDescription*> found;
    for (const zemlix::layout::ControlDescription& control : layout.controls) {
        if (control.kind == kind) {
            found.push_back(&control);
        }
    }
    std::ranges::sort(found, {}, &zemlix::layout::ControlDescription::tabOrder);
    std::vector<QString> names;
    for (const zemlix::layout::ControlDescription* control : found) {
        names.push_back(zemlix::app::fromUtf8(control->name));
    }
    return names;
}

// The main window and, when open, the check window to its right, tops aligned.
QPixmap grabWithCheckWindow(TForm1& form) {
    const QPixmap main = form.grab();
    if (form.checkWindow() == nullptr) {
        return main;
    }
    const QPixmap check = form.checkWindow()->widget()->grab();
    const qreal ratio = main.devicePixelRatio();
    constexpr int kGap = 8;
    QPixmap both(main.width() + kGap * static_cast<int>(ratio) + check.width(),
                 std::max(main.height(), check.height()));
    both.setDevicePixelRatio(ratio);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, main);
    painter.drawPixmap(QPointF(main.deviceIndependentSize().width() + kGap, 0), check);
    return both;
}

// One page as the user leaves it: texts typed into its edits in tab order,
// and its calculate button, the first button in that order, pressed.
int renderPage(int page, const QStringList& texts, bool press, bool check, const QString& output) {
    const zemlix::layout::PageLayout& layout = zemlix::layout::pageLayouts().at(page);
    const std::vector<QString> edits = inTabOrder(layout, zemlix::layout::ControlKind::Edit);
    if (texts.size() > static_cast<qsizetype>(edits.size())) {
        std::fprintf(stderr, "render_window: page %d has only %zu edits\n", page + 1, edits.size());
        return 2;
    }
    TForm1 form;
    form.show();
    form.notebook()->tabBar()->setCurrentIndex(page);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        auto* edit = qobject_cast<QLineEdit*>(form.control(edits.at(static_cast<std::size_t>(i))));
        edit->selectAll();
        edit->insert(texts.at(i));
    }
    if (press) {
        const QString calculate = inTabOrder(layout, zemlix::layout::ControlKind::Button).front();
        qobject_cast<QPushButton*>(form.control(calculate))->click();
    }
    if (check) {
        form.checkAction()->trigger();
    }
    if (!grabWithCheckWindow(form).save(output)) {
        std::fprintf(stderr, "render_window: cannot write %s\n", qPrintable(output));
        return 1;
    }
    QTextStream(stdout) << output << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    zemlix::app::useCheckModuleAt(QStringLiteral(ZEMLIX_CHECK_MODULE));
    zemlix::app::Application application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption pageOption("page", "Draw only page N (1 to 4).", "N");
    const QCommandLineOption typeOption("type", "Type TEXT into the page's next edit in tab order.",
                                        "TEXT");
    const QCommandLineOption pressOption("press", "Press the page's calculate button.");
    const QCommandLineOption checkOption("check", "Open the check window beside the window.");
    const QCommandLineOption outputOption("output", "The picture file to write.", "FILE");
    parser.addOptions({pageOption, typeOption, pressOption, checkOption, outputOption});
    parser.addPositionalArgument("folder", "Where the pictures of every page go.");
    parser.addHelpOption();
    parser.process(application);

    if (parser.isSet(pageOption)) {
        bool isNumber = false;
        const int page = parser.value(pageOption).toInt(&isNumber);
        if (!isNumber || page < 1 || page > 4 || !parser.isSet(outputOption)) {
            std::fprintf(stderr, "render_window: --page takes 1 to 4 and needs --output\n");
            return 2;
        }
        return renderPage(page - 1, parser.values(typeOption), parser.isSet(pressOption),
                          parser.isSet(checkOption), parser.value(outputOption));
    }

    const QStringList positional = parser.positionalArguments();
    const QDir folder(positional.isEmpty() ? QDir::currentPath() : positional.first());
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
