// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page checks the shapes of what the core hands over before it builds
// on them: a core that answers in another shape stops the start with a
// message that names the field, not with a window missing parts.
"use strict";

const { test, expect } = require("./support/site.cjs");

// Each case changes one answer of the core: the layouts, which the build
// wrote from it into the page, or the events of the start, where the
// compiled core hands their JSON over.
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

// The page's copy of the compiled core, whose events of the start go
// through `change` on their way to the page.
const changedCore = (original, change) =>
  original.replace(
    "export default createZemlixCore;",
    `export default async function (settings) {
  const module = await createZemlixCore(settings);
  const start = module._zemlix_start;
  module._zemlix_start = (...args) => {
    const events = JSON.parse(module.UTF8ToString(start(...args)));
    ${change}
    const bytes = new TextEncoder().encode(JSON.stringify(events) + "\\0");
    const address = module._malloc(bytes.length);
    module.HEAPU8.set(bytes, address);
    return address;
  };
  return module;
}`,
  );

// The page with its layouts, which the build wrote from the core, gone
// through `change`.
const changedPage = (html, change) => {
  const written = /(<script id="Layouts" type="application\/json">)([^<]*)(<\/script>)/;
  expect(html).toMatch(written);
  return html.replace(written, (_, open, json, close) => {
    const layouts = JSON.parse(json);
    new Function("layouts", change)(layouts);
    return open + JSON.stringify(layouts) + close;
  });
};

for (const { name, answer, change, message } of cases) {
  test(`${name} stops the start with the field named`, async ({ page }) => {
    if (answer === "layouts") {
      await page.route(
        (url) => url.pathname === "/",
        async (route) => {
          const original = await (await route.fetch()).text();
          await route.fulfill({
            contentType: "text/html; charset=utf-8",
            body: changedPage(original, change),
          });
        },
      );
    } else {
      await page.route("**/zemlix_core.mjs", async (route) => {
        const original = await (await route.fetch()).text();
        expect(original).toContain("export default createZemlixCore;");
        await route.fulfill({
          contentType: "text/javascript",
          body: changedCore(original, change),
        });
      });
    }
    await page.goto("./");
    await expect(page.locator("#zemlix")).toContainText(message);
  });
}
