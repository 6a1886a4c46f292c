// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zemlix: the calculator window.
#include "application.h"

int main(int argc, char** argv) {
    zemlix::app::Application application(argc, argv);
    return zemlix::app::runProgram(application);
}
