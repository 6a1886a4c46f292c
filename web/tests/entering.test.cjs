// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typing the numbers: Enter in any edit of a page runs that page's
// calculation, each number edit shows the separator it expects and offers
// a keyboard that has it, and on a small screen the results come into view
// after a calculation.
"use strict";

const {
  test,
  expect,
  openSite,
  selectPage,
  enterTexts,
  acknowledgeBoxes,
  readLabels,
} = require("./support/site.cjs");
const { pages, pageNamed, texts } = require("./support/pages.cjs");
const { screens } = require("./support/screens.cjs");

const filled = {
  "input-filter": ["7", "50", "12", "1"],
  "t-network": ["14", "50", "200"],
  "pi-network": ["7", "50", "50", "1"],
  coil: ["10", "20", "30"],
};

test("Enter in any edit runs the calculation of its page", async ({ page }) => {
  await openSite(page);
  for (const calculator of pages) {
    await selectPage(page, calculator);
    await enterTexts(page, calculator, filled[calculator.command]);
    for (const edit of calculator.edits) {
      await page.evaluate((id) => {
        document.getElementById(id).dispatchEvent(new Event("input", { bubbles: true }));
      }, edit);
      await expect(page.locator(`#${calculator.heading}`)).toHaveClass(/stale/);
      await page.locator(`#${edit}`).press("Enter");
      const run = await acknowledgeBoxes(page, calculator);
      expect(run.boxes, `${calculator.caption} ${edit}`).toEqual([]);
      expect(run.labels[calculator.heading]).toBe(texts.heading);
      await expect(page.locator(`#${calculator.heading}`)).not.toHaveClass(/stale/);
    }
  }
});

test("Enter on missing values shows the page's box, as its button does", async ({ page }) => {
  const calculator = pageNamed("coil");
  await openSite(page);
  await selectPage(page, calculator);
  await page.locator("#Edit12").press("Enter");
  const run = await acknowledgeBoxes(page, calculator);
  expect(run.boxes.map((box) => box.text)).toEqual([texts.missingValues]);
});

for (const { locale, hint } of [
  { locale: "ru-RU", hint: "0,0" },
  { locale: "en-US", hint: "0.0" },
]) {
  test.describe(locale, () => {
    test.use({ locale });
    test(`${locale}: every number edit hints at ${hint} and asks for a decimal keyboard with Go`, async ({
      page,
    }) => {
      await openSite(page);
      const edits = [...pages.flatMap((calculator) => calculator.edits), "CheckPower"];
      for (const edit of edits) {
        const input = page.locator(`#${edit}`);
        await expect(input).toHaveAttribute("placeholder", hint);
        await expect(input).toHaveAttribute("inputmode", "decimal");
        if (edit !== "CheckPower") await expect(input).toHaveAttribute("enterkeyhint", "go");
      }
    });
  });
}

test.describe("a small screen", () => {
  // A phone with its keyboard open leaves about this much of the page.
  test.use({ ...screens.phone, viewport: { width: 390, height: 400 } });
  test("the results come into view after a calculation", async ({ page }) => {
    const calculator = pageNamed("input-filter");
    await openSite(page);
    await enterTexts(page, calculator, filled[calculator.command]);
    await page.locator(`#${calculator.edits[0]}`).scrollIntoViewIfNeeded();
    // Before, the results stand below the screen.
    const below = await page
      .locator(`#${calculator.results.at(-1)}`)
      .evaluate((label) => label.getBoundingClientRect().top > innerHeight);
    expect(below).toBe(true);
    await page.locator(`#${calculator.edits[0]}`).press("Enter");
    const run = await acknowledgeBoxes(page, calculator);
    expect(run.boxes).toEqual([]);
    for (const id of [calculator.heading, ...calculator.results])
      await expect(page.locator(`#${id}`)).toBeInViewport();
    expect(await readLabels(page, calculator)).toEqual(run.labels);
  });
});
