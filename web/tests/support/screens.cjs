// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two screens the page is designed for, as Playwright context options:
// a wide screen that shows the designed window, and a phone.
"use strict";

const screens = {
  wide: {
    viewport: { width: 1280, height: 800 },
    isMobile: false,
    hasTouch: false,
  },
  phone: {
    viewport: { width: 390, height: 844 },
    isMobile: true,
    hasTouch: true,
  },
};

module.exports = { screens };
