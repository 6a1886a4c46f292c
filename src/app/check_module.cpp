// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_module.h"

#include <QCoreApplication>
#include <QLibrary>
#include <stdexcept>

namespace zemlix::app {

namespace {

QString& chosenModulePath() {
    static QString path;
    return path;
}

QString modulePath() {
    const QString& chosen = chosenModulePath();
    return chosen.isEmpty() ? checkModuleBeside(QCoreApplication::applicationDirPath()) : chosen;
}

NewCheckView loadNewCheckView(const QString& path) {
    // Never unloaded: its windows live as long as the program.
    QLibrary module(path);
    auto entry = reinterpret_cast<NewCheckView>(module.resolve(kNewCheckViewSymbol));
    if (entry == nullptr) {
        throw std::runtime_error(QStringLiteral("Окно проверки не загружено: %1")
                                     .arg(module.errorString())
                                     .toStdString());
    }
    return entry;
}

}  // namespace

QString checkModuleBeside(const QString& programFolder) {
    // Kept as plain text in the program, where packaging checks can read it.
    return programFolder + QLatin1String("/" ZEMLIX_CHECK_MODULE_FROM_PROGRAM);
}

void useCheckModuleAt(const QString& path) { chosenModulePath() = path; }

CheckView* newCheckView(QWidget* parent) {
    // Loaded once; a failed load is tried again on the next opening.
    static QString loadedPath;
    static NewCheckView entry = nullptr;
    const QString path = modulePath();
    if (entry == nullptr || path != loadedPath) {
        entry = nullptr;
        entry = loadNewCheckView(path);
        loadedPath = path;
    }
    return entry(parent);
}

}  // namespace zemlix::app
