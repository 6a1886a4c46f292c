#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every file in the repository states its copyright and license
# the REUSE way (SPDX lines, or .reuse/dep5 for files without comments) and
# that every license named has its text in LICENSES/. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/../.."
reuse lint
