// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page checks the shapes of what the core hands over before it builds
// on them: a core that answers in another shape stops the start with a
// message that names the field, not with a window missing parts.
"use strict";

const { test, expect } = require("./support/site.cjs");

// Each case changes one answer of the compiled core where it hands its JSON
// over: the layouts, or the events of the start.
const cases = [
  {
    name: "a place that is a text",
    answer: "layouts",
    change: "layouts.pages[1].controls[3].top = '40';",
    message: "the core's layouts.pages[1].controls[3].top is not a number",
  },
  {
    name: "an unknown window action",
    answer: "layouts",
    change: "layouts.pages[0].controls[15].windowAction = 'quit';",
    message: `the core's layouts.pages[0].controls[15].windowAction is not one of "", "about", "close"`,
  },
  {
    name: "no About box",
    answer: "layouts",
    change: "delete layouts.about;",
    message: "the core's layouts.about is not an object",
  },
  {
    name: "a box of an unknown kind",
    answer: "events",
    change: "events.push({ box: 'warning', caption: 'zemlix', text: '' });",
    message: `the core's events[18].box is not one of "message", "error", "math"`,
  },
];

// The page's copy of the compiled core, whose `answer` goes through
// `change` on its way to the page.
const changedCore = (original, answer, change) =>
  original.replace(
    "export default createZemlixCore;",
    `export default async function (settings) {
  const module = await createZemlixCore(settings);
  const changed = (answer, change) => (...args) => {
    const value = JSON.parse(module.UTF8ToString(answer(...args)));
    change(value);
    const text = JSON.stringify(value);
    const size = module.lengthBytesUTF8(text) + 1;
    const address = module._malloc(size);
    module.stringToUTF8(text, address, size);
    return address;
  };
  const exported = ${JSON.stringify(answer === "layouts" ? "_zemlix_layouts" : "_zemlix_start")};
  module[exported] = changed(module[exported], (${answer}) => { ${change} });
  return module;
}`,
  );

for (const { name, answer, change, message } of cases) {
  test(`${name} stops the start with the field named`, async ({ page }) => {
    await page.route("**/zemlix_core.mjs", async (route) => {
      const original = await (await route.fetch()).text();
      expect(original).toContain("export default createZemlixCore;");
      await route.fulfill({
        contentType: "text/javascript",
        body: changedCore(original, answer, change),
      });
    });
    await page.goto("./");
    await expect(page.locator("#zemlix")).toContainText(message);
  });
}
