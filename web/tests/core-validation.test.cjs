// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page checks the shapes of what the core hands over before it builds
// on them: a core that answers in another shape stops the start with a
// message that names the field, not with a window missing parts.
"use strict";

const { test, expect } = require("./support/site.cjs");

// Each case changes one answer of the core, in the page's copy of core.js.
const cases = [
  {
    name: "a place that is a text",
    change: "layouts.pages[1].controls[3].top = '40';",
    message: "the core's layouts.pages[1].controls[3].top is not a number",
  },
  {
    name: "an unknown window action",
    change: "layouts.pages[0].controls[15].windowAction = 'quit';",
    message: `the core's layouts.pages[0].controls[15].windowAction is not one of "", "about", "close"`,
  },
  {
    name: "no About box",
    change: "delete layouts.about;",
    message: "the core's layouts.about is not an object",
  },
  {
    name: "a box of an unknown kind",
    change: "events.push({ box: 'warning', caption: 'zemlix', text: '' });",
    message: `the core's events[18].box is not one of "message", "error", "math"`,
  },
];

for (const { name, change, message } of cases) {
  test(`${name} stops the start with the field named`, async ({ page }) => {
    await page.route("**/core.js", async (route) => {
      const original = await (await route.fetch()).text();
      const body = original.replace(
        /export async function (\w+)\(/,
        "async function loadOriginalCore(",
      );
      await route.fulfill({
        contentType: "text/javascript",
        body: `${body}
export async function loadCore(settings) {
  const core = await loadOriginalCore(settings);
  return {
    ...core,
    layouts: () => { const layouts = core.layouts(); ${change.startsWith("events") ? "" : change} return layouts; },
    start: () => { const events = core.start(); ${change.startsWith("events") ? change : ""} return events; },
  };
}`,
      });
    });
    await page.goto("./");
    await expect(page.locator("#zemlix")).toContainText(message);
  });
}
