// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Before the calculators load: the designed window is in the HTML as served,
// its buttons disabled, with a loading note; where the calculators cannot
// load or the browser lacks what they need, a panel says so in Russian and
// offers a retry.
"use strict";

const base = require("@playwright/test");
const { JSDOM } = require("jsdom");
const { test, expect, openSite, calculate, shownLabels } = require("./support/site.cjs");
const { pages } = require("./support/pages.cjs");
const { runTable } = require("./support/zemlix-calc.cjs");

const editIds = pages.flatMap((calculator) => calculator.edits);
const buttonIds = pages.flatMap((calculator) => [calculator.button, calculator.exitButton]);

base.test(
  "the served HTML holds the window with every control, its buttons disabled",
  async ({ page, request }) => {
    const html = await (await request.get("./")).text();
    await page.setContent(html.replace(/<script[^>]*><\/script>/g, ""));
    for (const id of [...editIds, ...buttonIds, "Button2"])
      await expect(page.locator(`#${id}`)).toHaveCount(1);
    for (const id of [...buttonIds, "Button2"]) await expect(page.locator(`#${id}`)).toBeDisabled();
    await expect(loadingNote(page)).toBeVisible();
    for (const calculator of pages)
      await expect(page.getByRole("tab", { name: calculator.caption, exact: true })).toHaveCount(1);
  },
);

// The page takes over the window and the check panel that the HTML holds.
// Served without them, it builds its own from the same layouts, and they
// are the ones the build wrote, apart from what start changes: the buttons
// are enabled. (Styles and values are compared as the browser reads them.)
test("a page without the written window builds the same window and check panel", async ({
  page,
  request,
}) => {
  const html = await (await request.get("./")).text();
  const served = new JSDOM(html).window.document;
  const ids = [served.querySelector(".window").id, "CheckPanel"];
  for (const id of ids) served.getElementById(id).remove();
  const bare = "<!doctype html>\n" + served.documentElement.outerHTML;
  await page.route(
    (url) => url.pathname === "/",
    (route) => route.fulfill({ contentType: "text/html; charset=utf-8", body: bare }),
  );
  // The HTML is written with no screen to fit, its controls in the order of
  // the one-column layout, which a narrow screen keeps.
  await page.setViewportSize({ width: 390, height: 844 });
  await openSite(page);
  for (const id of ids) await expect(page.locator(`#${id}`)).toHaveCount(1);
  const [written, built] = await page.evaluate(
    ({ html, ids }) => {
      const normal = (element) => {
        for (const button of element.querySelectorAll("button")) button.removeAttribute("disabled");
        for (const styled of element.querySelectorAll("[style]"))
          styled.setAttribute("style", styled.style.cssText);
        // Only the build reads the pictures' sizes from their files.
        for (const image of element.querySelectorAll("img")) {
          image.removeAttribute("width");
          image.removeAttribute("height");
        }
        for (const edit of element.querySelectorAll("input")) {
          edit.setAttribute("value", edit.value);
          // The separator's hint follows the browser's language, once known.
          edit.removeAttribute("placeholder");
        }
        // Attributes in one order: the browser writes a style set through
        // the CSSOM out when it is first read, not where it was set.
        for (const each of [element, ...element.querySelectorAll("*")]) {
          const attributes = [...each.attributes].map(({ name, value }) => [name, value]);
          for (const [name] of attributes) each.removeAttribute(name);
          for (const [name, value] of attributes.sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)))
            each.setAttribute(name, value);
        }
        return element.outerHTML;
      };
      const parsed = new DOMParser().parseFromString(html, "text/html");
      return [
        ids.map((id) => normal(document.adoptNode(parsed.getElementById(id)))),
        ids.map((id) => normal(document.getElementById(id).cloneNode(true))),
      ];
    },
    { html, ids },
  );
  expect(built).toEqual(written);
});

// Someone may type while the calculators load: the page takes the window
// over with the texts and the focus, and calculates with them.
test("texts typed before the page is ready stay, with the focus, and are calculated", async ({
  page,
}) => {
  let release;
  const held = new Promise((resolve) => (release = resolve));
  await page.route("**/main.js", async (route) => {
    await held;
    await route.continue();
  });
  // The page's script runs before the document counts as loaded.
  await page.goto("./", { waitUntil: "commit" });
  const calculator = pages[0];
  const texts = ["7", "50", "12", "1"];
  for (const [index, edit] of calculator.edits.entries())
    await page.locator(`#${edit}`).fill(texts[index]);
  const last = page.locator(`#${calculator.edits.at(-1)}`);
  await expect(page.locator(`#${calculator.button}`)).toBeDisabled();
  release();
  await expect(page.locator(`#${calculator.button}`)).toBeEnabled();
  for (const [index, edit] of calculator.edits.entries())
    await expect(page.locator(`#${edit}`)).toHaveValue(texts[index]);
  await expect(last).toBeFocused();
  const [expected] = runTable(calculator.command, [texts], ",");
  const run = await calculate(page, calculator);
  expect(run.boxes).toEqual([]);
  expect(await shownLabels(page, calculator)).toEqual(expected.labels);
});

// The head's script starts downloading and compiling the calculators while
// the page is read: the WebAssembly is requested before the page's script
// has run, once, and the core's loading takes that compilation.
test("the WebAssembly is requested once, before the page's script runs", async ({ page }) => {
  let release;
  const held = new Promise((resolve) => (release = resolve));
  await page.route("**/main.js", async (route) => {
    await held;
    await route.continue();
  });
  const wasmRequests = [];
  page.on("request", (request) => {
    if (request.url().endsWith(".wasm")) wasmRequests.push(request.url());
  });
  const requested = page.waitForRequest((request) => request.url().endsWith(".wasm"));
  await page.goto("./", { waitUntil: "commit" });
  await requested;
  await expect(page.locator(`#${pages[0].button}`)).toBeDisabled();
  // The compilation waits where the head's script left it, for the core's
  // loading to take it.
  const compiling = () => page.evaluate(() => "zemlixCompilingCore" in window);
  expect(await compiling()).toBe(true);
  release();
  for (const calculator of pages) await expect(page.locator(`#${calculator.button}`)).toBeEnabled();
  expect(await compiling()).toBe(false);
  expect(wasmRequests).toHaveLength(1);
});

// The pictures may arrive after the window is first drawn, on a slow
// network: in the one column, what follows them must not move then.
for (const width of [390, 1280]) {
  test(`at ${width} px nothing moves when the pictures arrive`, async ({ page }) => {
    let release;
    const held = new Promise((resolve) => (release = resolve));
    await page.route("**/pictures/*.png", async (route) => {
      await held;
      await route.continue();
    });
    await page.setViewportSize({ width, height: 844 });
    await page.goto("./", { waitUntil: "commit" });
    const places = () =>
      page.evaluate(() =>
        [...document.querySelectorAll(".window .control")]
          .filter((control) => control.getClientRects().length > 0)
          .map((control) => {
            const { x, y, width, height } = control.getBoundingClientRect();
            return `${control.id} ${x} ${y} ${width} ${height}`;
          }),
      );
    await expect(page.locator(`#${pages[0].button}`)).toBeEnabled();
    const before = await places();
    release();
    await page.waitForFunction(() =>
      [...document.images].every((image) => image.complete && image.naturalWidth > 0),
    );
    expect(await places()).toEqual(before);
    // The sizes written are the pictures' own.
    const sizes = await page.evaluate(() =>
      [...document.images].map((image) => [
        [image.width, image.height],
        [image.naturalWidth, image.naturalHeight],
      ]),
    );
    // The schematics of the three networks; the coil's page has none.
    expect(sizes).toHaveLength(3);
    for (const size of sizes) expect(size[0]).toEqual(size[1]);
  });
}

base.test.describe("without JavaScript", () => {
  base.test.use({ javaScriptEnabled: false });
  for (const viewport of [
    { width: 1280, height: 800 },
    { width: 390, height: 844 },
  ]) {
    base.test(
      `at ${viewport.width} px the window shows with its buttons disabled`,
      async ({ page }) => {
        await page.setViewportSize(viewport);
        await page.goto("./");
        for (const id of pages[0].edits) await expect(page.locator(`#${id}`)).toBeVisible();
        await expect(page.locator(`#${pages[0].button}`)).toBeVisible();
        await expect(page.locator(`#${pages[0].button}`)).toBeDisabled();
        await expect(page.getByRole("tab", { name: pages[1].caption })).toBeVisible();
        // The designed layout where it fits, one column where it does not.
        const box = await page.locator(".window").boundingBox();
        expect(box.width).toBeLessThanOrEqual(viewport.width);
      },
    );
  }
});

// The failures below make the browser log the failed request, so these
// tests watch only for uncaught script errors. The service worker stays
// out: it would fetch the blocked file past the page's routes.
const failing = base.test.extend({
  serviceWorkers: "block",
  scriptErrors: [
    async ({ page }, use) => {
      const errors = [];
      page.on("pageerror", (error) => errors.push(String(error)));
      await use(errors);
      expect(errors, "uncaught script errors").toEqual([]);
    },
    { auto: true },
  ],
});

const failurePanel = (page) => page.locator("#LoadFailure");
// The check panel has a status of its own, for the copied link.
const loadingNote = (page) =>
  page.getByRole("status").filter({ hasText: "Загрузка калькуляторов…" });

// The rule in front of the window picks its layout before any script of the
// page has run: with the page's script never arriving, the designed window
// where it fits and a fine pointer, one column elsewhere.
for (const { viewport, designed } of [
  { viewport: { width: 1280, height: 800 }, designed: true },
  { viewport: { width: 390, height: 844 }, designed: false },
]) {
  failing(
    `at ${viewport.width} px the layout is picked before the page's script`,
    async ({ page }) => {
      await page.setViewportSize(viewport);
      await page.route("**/main.js", (route) => route.abort());
      await page.goto("./");
      await expect(page.locator(`#${pages[0].button}`)).toBeDisabled();
      expect(
        await page.locator("#zemlix").evaluate((root) => root.classList.contains("wide")),
      ).toBe(designed);
    },
  );
}

failing(
  "a blocked WebAssembly file gives the failure panel, and a retry loads",
  async ({ page }) => {
    await page.route("**/*.wasm", (route) => route.abort());
    await page.goto("./");
    await expect(failurePanel(page)).toHaveAttribute("role", "alert");
    await expect(failurePanel(page)).toContainText("Калькуляторы не загрузились");
    await expect(failurePanel(page)).toContainText("Проверьте подключение к сети");
    await expect(page.locator(`#${pages[0].button}`)).toBeDisabled();
    await expect(loadingNote(page)).toBeHidden();

    // Retrying while still blocked fails again, with one panel.
    await failurePanel(page).getByRole("button", { name: "Повторить" }).click();
    await expect(failurePanel(page)).toHaveCount(1);

    await page.unroute("**/*.wasm");
    await failurePanel(page).getByRole("button", { name: "Повторить" }).click();
    await expect(failurePanel(page)).toHaveCount(0);
    for (const calculator of pages)
      await expect(page.locator(`#${calculator.button}`)).toBeEnabled();
    await expect(loadingNote(page)).toHaveCount(0);
  },
);

const missingFeatures = [
  { name: "WebAssembly", script: "delete window.WebAssembly;", says: "WebAssembly" },
  {
    name: "dialog",
    script: "delete HTMLDialogElement.prototype.show;",
    says: "элемента dialog",
  },
];

for (const missing of missingFeatures) {
  failing(`a browser without ${missing.name} is told so`, async ({ page }) => {
    await page.addInitScript(missing.script);
    await page.goto("./");
    await expect(failurePanel(page)).toContainText(missing.says);
    await expect(failurePanel(page)).toContainText("Chrome и Edge 97, Firefox 102, Safari 16");
    await expect(page.locator(`#${pages[0].button}`)).toBeDisabled();
    await expect(failurePanel(page).getByRole("button", { name: "Повторить" })).toBeFocused();
  });
}
