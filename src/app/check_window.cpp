// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_window.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "application_boxes.h"
#include "check_curves.h"
#include "check_plots.h"
#include "guarded_handler.h"
#include "page_check.h"
#include "power_text.h"
#include "shown_calculation.h"
#include "utf8_text.h"

namespace zemlix::app {

namespace {

// Shows the check of a page's last calculation and saves its network to a file. showCheck stores
// the page and a copy of the calculation; refresh derives the rest from these and the power field:
// the lines, the plots, network_ and the state of the save buttons. It runs at the end of the
// constructor, on each showCheck and on each change of the power text. save writes the network
// that the latest refresh left. The page is held by pointer, so it must outlive its use here.
const QString kNoCalculationYet =
    QStringLiteral("Проверки нет: на этой странице еще не было расчета");
const QString kPowerWanted =
    QStringLiteral("Введите мощность в нагрузке: положительное число ватт");

// A cancelled dialog returns an empty string, which save takes as the answer to write nothing.
QString askWithFileDialog(QWidget* parent, const QString& suggestedName, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить"), suggestedName, filter);
}

QString filterOf(check::NetworkFile kind) {
    switch (kind) {
        case check::NetworkFile::Csv:
            return QStringLiteral("Таблица CSV (*.csv)");
        case check::NetworkFile::Touchstone:
            return QStringLiteral("Touchstone (*.s2p)");
        case check::NetworkFile::Spice:
            return QStringLiteral("Схема SPICE (*.cir)");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

}  // namespace

CheckWindow::CheckWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      pageCaption_(new QLabel(this)),
      lines_(new QPlainTextEdit(this)),
      power_(new QLineEdit(QString::number(check::kDefaultPowerWatts), this)),
      plots_(new CheckPlots(this)),
      askFileName_(askWithFileDialog) {
    setObjectName(QStringLiteral("CheckWindow"));
    setWindowTitle(QStringLiteral("Проверка"));
    pageCaption_->setObjectName(QStringLiteral("CheckPage"));
    lines_->setObjectName(QStringLiteral("CheckLines"));
    lines_->setReadOnly(true);
    lines_->setAccessibleName(QStringLiteral("Строки проверки"));
    // Room for about 19 lines in the current font, so the minimum follows the font's size.
    lines_->setMinimumHeight(lines_->fontMetrics().lineSpacing() * 19);
    power_->setObjectName(QStringLiteral("CheckPower"));
    auto* powerLabel = new QLabel(QStringLiteral("&Мощность в нагрузке, Вт:"), this);
    // The ampersand in the label makes a shortcut key, which needs the buddy to move the focus to
    // the power field.
    powerLabel->setBuddy(power_);
    // The field got its default text in the initialiser list, before this connection, so that text
    // starts no refresh while the window is half built.
    connect(power_, &QLineEdit::textChanged, this, [this] { runGuarded([this] { refresh(); }); });

    auto* powerRow = new QHBoxLayout;
    powerRow->addWidget(powerLabel);
    powerRow->addWidget(power_);
    powerRow->addStretch();
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(newSaveButton(QStringLiteral("CheckSaveCsv"),
                                     QStringLiteral("Сохранить CSV…"), check::NetworkFile::Csv));
    saveRow->addWidget(newSaveButton(QStringLiteral("CheckSaveTouchstone"),
                                     QStringLiteral("Сохранить Touchstone…"),
                                     check::NetworkFile::Touchstone));
    saveRow->addWidget(newSaveButton(QStringLiteral("CheckSaveSpice"),
                                     QStringLiteral("Сохранить SPICE…"),
                                     check::NetworkFile::Spice));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pageCaption_);
    layout->addWidget(lines_);
    layout->addLayout(powerRow);
    layout->addWidget(plots_, 1);
    layout->addLayout(saveRow);
    resize(560, 900);
    // Comes last because it uses the plots and the save buttons made above. With no page yet, it
    // shows the text for a missing calculation and disables saving.
    refresh();
}

QPushButton* CheckWindow::newSaveButton(const QString& name, const QString& text,
                                        check::NetworkFile kind) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this,
            [this, kind] { runGuarded([=, this] { save(kind); }); });
    // enableSaving goes through this list, so a button made here follows the network's presence.
    saveButtons_.append(button);
    return button;
}

void CheckWindow::showCheck(const calc::CalculatorPage& page,
                            const std::optional<check::ShownCalculation>& calculation) {
    page_ = &page;
    calculation_ = calculation;
    pageCaption_->setText(QStringLiteral("Страница «%1»").arg(fromUtf8(page.caption)));
    refresh();
}

QStringList CheckWindow::lines() const { return lines_->toPlainText().split(QLatin1Char('\n')); }

void CheckWindow::refresh() {
    // Dropped first, so that neither the early return nor an exception further down leaves an
    // earlier network for save to write.
    network_.reset();
    if (page_ == nullptr || !calculation_) {
        lines_->setPlainText(kNoCalculationYet);
        plots_->showCurves(std::nullopt);
        enableSaving();
        return;
    }
    const check::ShownCalculation& shown = *calculation_;
    const std::optional<double> watts = check::powerWattsOf(power_->text().toStdString());
    // Text that gives no power replaces only the lines: the check still runs at the default power,
    // so the plots stay drawn while the user is typing.
    const check::PageCheck check =
        check::checkPage(*page_, shown, watts.value_or(check::kDefaultPowerWatts));
    if (watts) {
        QStringList text;
        for (const std::string& line : check::checkLines(check, shown.separator)) {
            text.append(fromUtf8(line));
        }
        lines_->setPlainText(text.join(QLatin1Char('\n')));
    } else {
        lines_->setPlainText(kPowerWanted);
    }
    plots_->showCurves(check::checkCurves(check));
    // Built from the page and its calculation alone, so the power field affects neither the
    // network nor whether it can be saved.
    network_ = check::shownNetworkOf(*page_, shown);
    enableSaving();
}

void CheckWindow::enableSaving() {
    for (QPushButton* button : saveButtons_) {
        button->setEnabled(network_.has_value());
    }
}

void CheckWindow::save(check::NetworkFile kind) {
    // save can also be called directly through CheckView, past a disabled button. A network is set
    // only after refresh has found a page and a calculation, so both can be dereferenced below.
    if (!network_) {
        return;
    }
    const QString suggested =
        fromUtf8(page_->name) + QLatin1Char('.') + fromUtf8(check::fileSuffixOf(kind));
    const QString path = askFileName_(this, suggested, filterOf(kind));
    if (path.isEmpty()) {
        return;
    }
    // The whole content is made before the file is opened, so an exception here leaves the disk
    // untouched.
    const std::string bytes = check::networkFileText(*network_, kind, calculation_->separator);
    // QSaveFile writes to a temporary file and puts it in place of the target on commit. After a
    // failed or short write the commit is not reached, and a file already at `path` keeps its old
    // content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        ShowMessage(QStringLiteral("Файл не записан: %1").arg(path));
    }
}

}  // namespace zemlix::app
