// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Before the calculators load: the designed window is in the HTML as served,
// its buttons disabled, with a loading note; where the calculators cannot
// load or the browser lacks what they need, a panel says so in Russian and
// offers a retry.
"use strict";

const base = require("@playwright/test");
const { test, expect, openSite } = require("./support/site.cjs");
const { pages } = require("./support/pages.cjs");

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
    await expect(page.getByRole("status")).toHaveText("Загрузка калькуляторов…");
    for (const calculator of pages)
      await expect(page.getByRole("tab", { name: calculator.caption, exact: true })).toHaveCount(1);
  },
);

// The page after start, and the window the served HTML holds, differ only
// in what start changes: the buttons are enabled. (Styles and values are
// compared as the browser reads them.)
test("the window in the HTML is the one the page builds at start", async ({ page, request }) => {
  const html = await (await request.get("./")).text();
  // The HTML is written with no screen to fit, its controls in the order of
  // the one-column layout, which a narrow screen keeps.
  await page.setViewportSize({ width: 390, height: 844 });
  await openSite(page);
  const [served, built] = await page.evaluate((html) => {
    const normal = (window) => {
      for (const button of window.querySelectorAll("button")) button.removeAttribute("disabled");
      for (const element of window.querySelectorAll("[style]"))
        element.setAttribute("style", element.style.cssText);
      for (const edit of window.querySelectorAll("input")) {
        edit.setAttribute("value", edit.value);
        // The separator's hint follows the browser's language, once known.
        edit.removeAttribute("placeholder");
      }
      // Attributes in one order: the browser writes a style set through
      // the CSSOM out when it is first read, not where it was set.
      for (const element of [window, ...window.querySelectorAll("*")]) {
        const attributes = [...element.attributes].map(({ name, value }) => [name, value]);
        for (const [name] of attributes) element.removeAttribute(name);
        for (const [name, value] of attributes.sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)))
          element.setAttribute(name, value);
      }
      return window.outerHTML;
    };
    const parsed = new DOMParser().parseFromString(html, "text/html");
    const id = document.querySelector(".window").id;
    return [
      normal(document.adoptNode(parsed.getElementById(id))),
      normal(document.getElementById(id).cloneNode(true)),
    ];
  }, html);
  expect(built).toBe(served);
});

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
