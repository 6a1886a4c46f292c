// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_commands.h"

#include <algorithm>

namespace zemlix::cli {

namespace {

// Column names use the units that the pages show.
const std::array<PageCommand, 4> kCommands = {{
    {"input-filter",
     calc::inputFilterPage,
     4,
     "f R1 R2 Q",
     {"f, МГц", "R1, Ом", "R2, Ом", "Q"},
     {"L1, мкГн", "С1, пФ", "С2, пФ"}},
    {"t-network",
     calc::tNetworkPage,
     3,
     "f R1 R2",
     {"f, МГц", "R1, Ом", "R2, Ом", ""},
     {"L1 и L2, мкГн", "С1, пФ", ""}},
    {"pi-network",
     calc::piNetworkPage,
     3,
     "f R1 R2 [Q]",
     {"f, МГц", "R1, Ом", "R2, Ом", "Q"},
     {"L1, мкГн", "С1, пФ", "С2, пФ"}},
    {"coil",
     calc::coilPage,
     3,
     "L D LEN",
     {"L, мкГн", "D, мм", "LEN, мм", ""},
     {"Число витков", "", ""}},
}};

}  // namespace

std::span<const PageCommand> pageCommands() { return kCommands; }

const PageCommand* findPageCommand(std::string_view name) {
    const auto found =
        std::find_if(kCommands.begin(), kCommands.end(),
                     [name](const PageCommand& command) { return command.name == name; });
    return found == kCommands.end() ? nullptr : &*found;
}

}  // namespace zemlix::cli
