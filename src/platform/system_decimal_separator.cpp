#include "system_decimal_separator.h"

#include <QLocale>
#include <QString>

namespace zemlix::platform {

calc::DecimalSeparator systemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return calc::DecimalSeparator::fromUtf8(point.toUtf8().toStdString());
}

}  // namespace zemlix::platform
