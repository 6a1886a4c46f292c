// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt here is built without exception support, so no exception may unwind
// through its signal dispatch. Every event handler runs inside runGuarded,
// which catches at the handler's edge and shows what it caught in the
// application error box; the program then goes on.
#pragma once

#include <exception>
#include <utility>

#include "application_boxes.h"
#include "exceptions.h"

namespace zemlix::app {

template <typename Handler>
void runGuarded(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const calc::Exception& error) {
        // The whole message, even past a NUL that a quoted input may hold.
        showApplicationError(error.message());
    } catch (const std::exception& error) {
        showApplicationError(error.what());
    } catch (...) {
        showApplicationError({});
    }
}

}  // namespace zemlix::app
