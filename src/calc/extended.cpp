// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "extended.h"

#include "exceptions.h"

namespace zemlix::calc::detail {

void raiseInvalidOp() { throw EInvalidOp(); }

void raiseZeroDivide() { throw EZeroDivide(); }

void raiseOverflow() { throw EOverflow(); }

}  // namespace zemlix::calc::detail
