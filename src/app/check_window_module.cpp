// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry of the check window's module, the one name it exports.
#include <QtGlobal>

#include "check_view.h"
#include "check_window.h"

namespace {

// The signature is checked here, against what the loader casts to.
constexpr zemlix::app::NewCheckView kNewCheckView = [](QWidget* parent) -> zemlix::app::CheckView* {
    return new zemlix::app::CheckWindow(parent);
};

}  // namespace

extern "C" Q_DECL_EXPORT zemlix::app::CheckView* zemlix_new_check_view(QWidget* parent) {
    return kNewCheckView(parent);
}
