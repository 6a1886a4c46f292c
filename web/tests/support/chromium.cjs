// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How Debian's Chromium is started by the tests and the benchmarks: no
// sandbox (containers and CI run as root), no GPU, and none of the
// background traffic that a closed network would stall on.
"use strict";

const chromiumArguments = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

module.exports = { chromiumArguments };
