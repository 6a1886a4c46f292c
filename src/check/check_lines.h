// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check's lines in Russian, the one place that writes them for
// zemlix-calc, the window and the browser. Numbers have four significant
// digits; the power and the band's search limits are shown as typed.
//
// A network, in this order (the parts in brackets only where they apply):
//   Проверка: схема из показанных значений с нагрузкой R2
//   Входное сопротивление Zвх = 2949 − j2968 Ом
//   КСВ относительно R1 = 2,613
//   Коэффициент отражения |Г| = 0,4465
//   Обратные потери = 7,004 дБ
//   Потери рассогласования = 0,9655 дБ
//   Передача на частоте f = -0,9655 дБ
//   Полоса по уровню -3 дБ: 12,01 … 14,79 МГц
//     (a missing edge reads "ниже 1,4" for f/10 or "выше 140" for 10·f)
//   Вторая гармоника = -29,43 дБ, третья = -41,00 дБ
//   При 100 Вт в нагрузке:
//   С1: 1090 В (амплитуда), 2,276 А (действующее)
//     (one line per element from R1 to the load; with no positive power
//     instead: Напряжения и токи не рассчитаны: мощность должна быть положительной)
//   [Нагруженная добротность = 17,67]                     (Pi-network)
// or, when the shown values cannot be analysed, in place of all but the first:
//   Схема из показанных значений не анализируется: значение не положительное
//   Схема из показанных значений не анализируется: величины вне диапазона чисел
// then the matched design:
//   Согласованный расчет (2π, без округления):
//   <the page's result lines with the matched values>
//   КСВ согласованной схемы = 1,000
// or one of:
//   Согласованный расчет не выполняется: величины вне диапазона чисел
//   Согласование при Q = 1,000 невозможно: нужна Q не меньше 7,616
//   Согласование этой схемой возможно только при R1 > R2
// With no check at all, the single line:
//   Проверка невозможна: f, R1 и R2 должны быть положительными
//
// A coil:
//   Проверка по формуле Нагаоки (токовый слой)
//   Индуктивность при показанном числе витков = 9,862 мкГн
//   Отклонение от заданной = -1,378 %
//   Число витков для заданной индуктивности = 31,42
// or the single line:
//   Проверка невозможна: L, D, длина и число витков должны быть положительными
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calculator_page.h"
#include "decimal_separator.h"
#include "network_check.h"

namespace zemlix::check {

// `pageResultLines` are the page's own result lines, whose prefixes and
// suffixes frame the matched values.
std::vector<std::string> networkCheckLines(const NetworkInputs& inputs,
                                           const std::optional<NetworkCheck>& check,
                                           double powerWatts,
                                           std::span<const calc::ResultLine> pageResultLines,
                                           const calc::DecimalSeparator& separator);

std::vector<std::string> coilCheckLines(const std::optional<CoilCheck>& check,
                                        const calc::DecimalSeparator& separator);

}  // namespace zemlix::check
