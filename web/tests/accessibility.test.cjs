// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// axe-core finds nothing on any page or box, on a wide screen and a phone,
// in a light and a dark scheme.
"use strict";

const { default: AxeBuilder } = require("@axe-core/playwright");
const { test, expect, openSite, selectPage, enterTexts, openBox } = require("./support/site.cjs");
const { pages, pageNamed } = require("./support/pages.cjs");
const { screens } = require("./support/screens.cjs");

async function violations(page) {
  const results = await new AxeBuilder({ page }).analyze();
  return results.violations.map((violation) => ({
    rule: violation.id,
    help: violation.help,
    targets: violation.nodes.map((node) => node.target.join(" ")),
  }));
}

// Each box, opened on a fresh page by the texts that bring it.
const boxes = [
  { name: "the missing-values box", command: "coil", texts: ["", "", ""] },
  {
    name: "the application error box",
    command: "coil",
    texts: ["abc", "20", "30"],
  },
  { name: "the math-error box", command: "coil", texts: ["-10", "20", "30"] },
];

const looks = Object.entries(screens).flatMap(([screenName, screen]) =>
  ["light", "dark"].map((colorScheme) => [
    colorScheme === "light" ? screenName : `${screenName}, dark`,
    { ...screen, colorScheme },
  ]),
);

for (const [name, screen] of looks) {
  test.describe(name, () => {
    test.use(screen);

    test(`${name}: every page passes axe`, async ({ page }) => {
      await openSite(page);
      for (const calculator of pages) {
        await selectPage(page, calculator);
        expect(await violations(page), calculator.caption).toEqual([]);
      }
    });

    test(`${name}: a check and stale results pass axe`, async ({ page }) => {
      const calculator = pageNamed("pi-network");
      await openSite(page);
      await selectPage(page, calculator);
      await enterTexts(page, calculator, ["7", "50", "50", "1"]);
      await page.locator(`#${calculator.button}`).click();
      await expect(page.locator("#CheckPanel .CheckPlot")).toBeVisible();
      expect(await violations(page), "checked").toEqual([]);
      await page.locator(`#${calculator.edits[0]}`).fill("8");
      await expect(page.locator(`#${calculator.heading}`)).toHaveClass(/stale/);
      expect(await violations(page), "stale").toEqual([]);
    });

    test(`${name}: every box passes axe`, async ({ page }) => {
      for (const box of boxes) {
        const calculator = pageNamed(box.command);
        await openSite(page);
        await selectPage(page, calculator);
        await enterTexts(page, calculator, box.texts);
        await page.locator(`#${calculator.button}`).click();
        await expect(openBox(page)).toHaveCount(1);
        expect(await violations(page), box.name).toEqual([]);
      }
      await openSite(page);
      await page.locator("#Button2").click();
      await expect(page.locator("dialog#AboutBox")).toBeVisible();
      expect(await violations(page), "the About box").toEqual([]);
    });
  });
}
