// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey_texts.h"

#include <QStringList>

namespace {

// Builds one random text per call for a number field, drawing every choice from an engine that the
// caller owns and passes by reference. randomInputText picks a kind with one draw in twelve, and
// the helper for that kind spends further draws on its length, sign and digits. The engine is the
// only state that changes between calls, and each draw advances it. All draws go through
// randomBelow, which needs a positive bound, so the lists and ranges passed to it must not be
// empty.
QString pickOf(std::mt19937& random, const QStringList& choices) {
    return choices.at(randomBelow(random, static_cast<int>(choices.size())));
}

// Leading zeros are kept because the result is text and not a value: a count of 3 may give "007".
QString digits(std::mt19937& random, int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QChar(u'0' + randomBelow(random, 10));
    }
    return text;
}

QString sign(std::mt19937& random) {
    return randomBelow(random, 5) == 0 ? QStringLiteral("-") : QString();
}

// Values that let a calculation run to its end, with small fractions too.
QString plausibleNumber(std::mt19937& random) {
    // The 1 added to a draw of 0 to 998 gives 1 to 999, so this text never means zero, even with a
    // fraction of zeros such as "-42.00".
    QString text = sign(random) + QString::number(1 + randomBelow(random, 999));
    if (randomBelow(random, 3) == 0) {
        text += QLatin1Char('.') + digits(random, 1 + randomBelow(random, 3));
    }
    return text;
}

QString blanks(std::mt19937& random) {
    const QString run(1 + randomBelow(random, 3), QLatin1Char(' '));
    switch (randomBelow(random, 3)) {
        case 0:
            return run;
        case 1:
            return run + plausibleNumber(random);
        default:
            return plausibleNumber(random) + run;
    }
}

QString letters(std::mt19937& random) {
    // The letter e occurs twice and so comes up twice as often; the list also holds a space, so a
    // text may be blank.
    static const QString alphabet =
        QStringLiteral("abcdefxyzEeQ АБВГДЕЖЗИКЛМНОПРСТабвгдежзиклмнопрстуфхцчшщъыьэюяЁё");
    QString text;
    const int count = 1 + randomBelow(random, 6);
    for (int i = 0; i < count; ++i) {
        text += alphabet.at(randomBelow(random, static_cast<int>(alphabet.size())));
    }
    return text;
}

// Beyond the single-precision range, up to far beyond the extended range.
QString huge(std::mt19937& random) {
    switch (randomBelow(random, 4)) {
        case 0:
            return sign(random) + QStringLiteral("1E") +
                   QString::number(30 + randomBelow(random, 5000));
        case 1:
            // The leading 9 keeps the 20 to 419 random digits from shrinking to a small value
            // through leading zeros.
            return sign(random) + QLatin1Char('9') + digits(random, 20 + randomBelow(random, 400));
        case 2:
            // Some of these matter once squared: 1.34E154 squared still fits a double at about
            // 1.796E308, while 2E154 squared does not.
            return pickOf(random, {"3.4028235E38", "3.5E38", "1.7976931348623157E308", "1.34E154",
                                   "2E154", "1.1897E4932", "1E4933"});
        default:
            return sign(random) + digits(random, 1 + randomBelow(random, 18));
    }
}

// Near and below the smallest single, double and extended magnitudes.
QString tiny(std::mt19937& random) {
    switch (randomBelow(random, 3)) {
        case 0:
            return sign(random) + QStringLiteral("1E-") +
                   QString::number(30 + randomBelow(random, 5000));
        case 1:
            // From 0 to 59 zeros follow the point, so the magnitude runs from 0.1 down to 1E-60
            // without an exponent.
            return sign(random) + QStringLiteral("0.") +
                   QString(randomBelow(random, 60), QLatin1Char('0')) + QLatin1Char('1');
        default:
            return pickOf(random, {"1.4E-45", "1E-38", "7.4E-155", "1E-160", "4.9E-324",
                                   "3.6E-4951", "1E-5000"});
    }
}

QString zero(std::mt19937& random) {
    return pickOf(random, {"0", "-0", "0.0", "0E0", "-0E-5", "000", ".0"});
}

QString malformed(std::mt19937& random) {
    return pickOf(random,
                  {".",   ",",   "+",   "-",   "E",    "E5",  "1E",   "1e+",   "1,5",   "1..2",
                   "--1", "+-1", "NAN", "INF", "-INF", "$10", "0x1F", "1 000", "14МГц", "½"});
}

}  // namespace

int randomBelow(std::mt19937& random, int bound) {
    // The remainder lies in 0 to bound - 1, so it fits an int again; a draw of 25 with bound 12
    // gives 1. A bound of 0 would divide by zero.
    return static_cast<int>(random() % static_cast<std::uint32_t>(bound));
}

QString randomInputText(std::mt19937& random) {
    // Plausible numbers weigh most, so that pages often compute to the end.
    switch (randomBelow(random, 12)) {
        case 0:
            return blanks(random);
        case 1:
            return letters(random);
        case 2:
            return huge(random);
        case 3:
            return tiny(random);
        case 4:
            return zero(random);
        case 5:
            return malformed(random);
        default:
            return plausibleNumber(random);
    }
}
