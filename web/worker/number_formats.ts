// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A worker that formats one number and says so. The browser's first number
// format loads its formatting data, which holds whatever thread does it for
// tens of milliseconds; done here, that thread is not the page's, and the
// page's own first format afterwards finds the data loaded.
new Intl.NumberFormat().formatToParts(1.5);
postMessage("loaded");
