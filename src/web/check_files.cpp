// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_files.h"

#include "network_files.h"

namespace zemlix::web {

// Looks the format up by exact, case-sensitive match in kCheckFileKinds, the table from which the
// panel lists its files, so each format on offer can also be written.
std::string checkFileText(const check::ShownNetwork& network, std::string_view format,
                          const calc::DecimalSeparator& separator) {
    for (const CheckFileKind& kind : kCheckFileKinds) {
        if (format == kind.format) {
            return check::networkFileText(network, kind.file, separator);
        }
    }
    return {};
}

}  // namespace zemlix::web
