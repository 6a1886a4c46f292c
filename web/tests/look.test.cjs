// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the page meets its user: targets a finger can hit wherever the
// pointer is coarse, a page that follows a dark scheme around a window that
// keeps its colours, a ring around the focused edit, and boxes that report
// an error announced as alerts.
"use strict";

const {
  test,
  expect,
  openSite,
  selectPage,
  enterTexts,
  openBox,
  calculate,
} = require("./support/site.cjs");
const { pages, pageNamed } = require("./support/pages.cjs");

// The shown buttons, edits and tabs that are less than 44 px tall.
function smallTargets(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll("button, input, [role='tab']")]
      .filter((element) => element.getClientRects().length > 0)
      .map((element) => ({
        name: element.id || element.textContent,
        height: element.getBoundingClientRect().height,
      }))
      .filter((target) => target.height < 44 - 0.5),
  );
}

test.describe("a tablet of 768 px with a finger", () => {
  test.use({ viewport: { width: 768, height: 1024 }, isMobile: true, hasTouch: true });
  test("every button, edit and tab is 44 px tall or more, the boxes' too", async ({ page }) => {
    await openSite(page);
    for (const calculator of pages) {
      await selectPage(page, calculator);
      await enterTexts(page, calculator, ["7", "50", "50", "1"]);
      await calculate(page, calculator);
      expect(await smallTargets(page), calculator.caption).toEqual([]);
    }
    await enterTexts(page, pageNamed("coil"), ["", "", ""]);
    await page.locator("#Button8").tap();
    await expect(openBox(page)).toHaveCount(1);
    expect(await smallTargets(page), "the box").toEqual([]);
  });
});

test("a mouse keeps the designed window and its sizes at 768 px", async ({ page }) => {
  await page.setViewportSize({ width: 768, height: 1024 });
  await openSite(page);
  await expect(page.locator("#zemlix")).toHaveClass(/wide/);
  expect((await page.locator("#Button1").boundingBox()).height).toBe(25);
});

// The colours of the page and of the window's parts, as computed.
function colours(page) {
  return page.evaluate(() => {
    const colour = (selector, property) =>
      getComputedStyle(document.querySelector(selector))[property];
    return {
      page: colour("html", "backgroundColor"),
      panel: colour("#CheckPanel", "backgroundColor"),
      window: colour(".window", "backgroundColor"),
      label: colour("#Label2", "color"),
      title: colour("#Label1", "color"),
      edit: colour("#Edit1", "backgroundColor"),
      editText: colour("#Edit1", "color"),
      button: colour("#Button1", "backgroundImage"),
    };
  });
}

const luminance = (rgb) => {
  const [r, g, b] = rgb.match(/\d+/g).map(Number);
  return (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;
};

test("a dark scheme darkens the page around the window, not the window", async ({ page }) => {
  await openSite(page);
  const seen = {};
  for (const colorScheme of ["light", "dark"]) {
    await page.emulateMedia({ colorScheme });
    seen[colorScheme] = await colours(page);
  }
  expect(luminance(seen.dark.page)).toBeLessThan(0.2);
  expect(luminance(seen.dark.panel)).toBeLessThan(0.2);
  expect(luminance(seen.light.page)).toBeGreaterThan(0.8);
  const { page: _darkPage, panel: _darkPanel, ...darkWindow } = seen.dark;
  const { page: _lightPage, panel: _lightPanel, ...lightWindow } = seen.light;
  expect(darkWindow).toEqual(lightWindow);
});

test("the focused edit has a ring of 2 px", async ({ page }) => {
  await openSite(page);
  await page.locator("#Edit4").focus();
  const outline = await page
    .locator("#Edit4")
    .evaluate(
      (edit) => getComputedStyle(edit).outlineStyle + " " + getComputedStyle(edit).outlineWidth,
    );
  expect(outline).toBe("solid 2px");
});

const boxes = [
  { name: "the missing-values box", texts: ["", "", ""], role: "dialog" },
  { name: "the application error box", texts: ["abc", "20", "30"], role: "alertdialog" },
  { name: "the math-error box", texts: ["-10", "20", "30"], role: "alertdialog" },
];

test("the boxes that report an error are alert dialogs, the others dialogs", async ({ page }) => {
  const coil = pageNamed("coil");
  await openSite(page);
  await selectPage(page, coil);
  for (const box of boxes) {
    await enterTexts(page, coil, box.texts);
    await page.locator(`#${coil.button}`).click();
    await expect(page.getByRole(box.role), box.name).toBeVisible();
    await page.getByRole(box.role).getByRole("button", { name: "OK" }).click();
    await calculate(page, coil);
  }
  await selectPage(page, pages[0]);
  await page.locator("#Button2").click();
  await expect(page.getByRole("dialog", { name: "О  программе" })).toBeVisible();
  await expect(page.getByRole("alertdialog")).toHaveCount(0);
});
