// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system_decimal_separator.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>

namespace zemlix::platform {

namespace {

// The environment's name for the locale of numbers. QLocale::system() reads
// the same variables, but only once per process.
QString numericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) {
            return name;
        }
    }
    return QStringLiteral("C");
}

}  // namespace

calc::DecimalSeparator systemDecimalSeparator() {
    const QString point = QLocale(numericLocaleName()).decimalPoint();
    return calc::DecimalSeparator::fromUtf8(point.toUtf8().toStdString());
}

}  // namespace zemlix::platform
