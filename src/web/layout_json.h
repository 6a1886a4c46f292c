// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every designed layout as one JSON document for the web page: the main
// window with its notebook, the four pages in notebook order and the About
// box, from the same rows that the window is built from.
#pragma once

#include <string>

namespace zemlix::web {

std::string layoutsJson();

}  // namespace zemlix::web
