// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exit statuses of zemlix-calc.
#pragma once

namespace zemlix::cli {

enum ExitStatus { kCompleted = 0, kFailed = 1, kUsageError = 2 };

}  // namespace zemlix::cli
