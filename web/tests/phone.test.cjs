// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A phone (390×844): each page in one column in tab order, no sideways
// scrolling, readable fonts, edits a finger can hit, a keyboard with
// digits, and the calculation by touch.
"use strict";

const {
  test,
  expect,
  openSite,
  selectPage,
  enterTexts,
  acknowledgeBoxes,
} = require("./support/site.cjs");
const { pages, pageNamed } = require("./support/pages.cjs");
const { screens } = require("./support/screens.cjs");

test.use({ ...screens.phone, deviceScaleFactor: 2 });

// The visible controls of the shown page, in tab order, with their boxes
// and computed font sizes.
function visibleControls(page) {
  return page.evaluate(() => {
    const shown = (element) =>
      element.getClientRects().length > 0 && getComputedStyle(element).visibility !== "hidden";
    return [...document.querySelectorAll("[id]")]
      .filter(
        (element) => /^(Edit|Label|Button|GroupBox|Image)\d+$/.test(element.id) && shown(element),
      )
      .map((element) => {
        const box = element.getBoundingClientRect();
        return {
          id: element.id,
          tag: element.tagName,
          text: element.textContent,
          tabIndex: element.tabIndex,
          inputMode: element.getAttribute("inputmode"),
          fontSize: parseFloat(getComputedStyle(element).fontSize),
          left: box.left,
          right: box.right,
          top: box.top,
          bottom: box.bottom,
          height: box.height,
        };
      });
  });
}

for (const calculator of pages) {
  test(`${calculator.caption} on a phone`, async ({ page }) => {
    await openSite(page);
    await selectPage(page, calculator);
    const widths = await page.evaluate(() => ({
      scroll: document.documentElement.scrollWidth,
      client: document.documentElement.clientWidth,
    }));
    expect(widths.scroll, "no sideways scrolling").toBeLessThanOrEqual(widths.client);

    const controls = await visibleControls(page);
    for (const edit of calculator.edits)
      expect(controls.map((control) => control.id)).toContain(edit);
    for (const control of controls) {
      expect(control.right, `${control.id} within the screen`).toBeLessThanOrEqual(
        widths.client + 0.5,
      );
      expect(control.left, `${control.id} within the screen`).toBeGreaterThanOrEqual(-0.5);
      if (control.text.trim() !== "" || control.tag === "INPUT") {
        expect(control.fontSize, `${control.id} font size`).toBeGreaterThanOrEqual(12);
      }
      if (control.tag === "INPUT") {
        expect(control.height, `${control.id} height`).toBeGreaterThanOrEqual(44);
        expect(control.inputMode, `${control.id} keyboard`).toBe("decimal");
      }
    }
    // One column: the edits and buttons stand one below the other in the
    // order the Tab key visits them.
    const focusable = await page.evaluate(() => {
      const shown = (element) => element.getClientRects().length > 0;
      return [...document.querySelectorAll("input, button")]
        .filter((element) => /^(Edit|Button)\d+$/.test(element.id) && shown(element))
        .map((element) => ({
          id: element.id,
          top: element.getBoundingClientRect().top,
          bottom: element.getBoundingClientRect().bottom,
        }));
    });
    const tabOrdered = [];
    await page.evaluate(() => document.activeElement && document.activeElement.blur());
    for (let step = 0; step < 40 && tabOrdered.length < focusable.length; ++step) {
      await page.keyboard.press("Tab");
      const id = await page.evaluate(() => document.activeElement && document.activeElement.id);
      if (focusable.some((control) => control.id === id) && !tabOrdered.includes(id))
        tabOrdered.push(id);
    }
    expect([...tabOrdered].sort(), "every edit and button is reached by Tab").toEqual(
      focusable.map((control) => control.id).sort(),
    );
    const placed = tabOrdered.map((id) => focusable.find((control) => control.id === id));
    for (let index = 1; index < placed.length; ++index) {
      expect(
        placed[index].top,
        `${placed[index].id} below ${placed[index - 1].id}`,
      ).toBeGreaterThanOrEqual(placed[index - 1].bottom - 0.5);
    }
  });
}

test("a calculation by touch on a phone", async ({ page }) => {
  const calculator = pageNamed("t-network");
  await openSite(page);
  await page.getByRole("tab", { name: calculator.caption, exact: true }).tap();
  await enterTexts(page, calculator, ["14", "50", "200"]);
  await page.locator(`#${calculator.button}`).tap();
  const run = await acknowledgeBoxes(page, calculator);
  expect(run.boxes).toEqual([]);
  expect(run.labels.Label18).toBe("Величина емкости С1 = 113,74 пФ");
});

// Every element of an open dialog: within the screen, its text 12 px or
// larger, its buttons at least the 24 px of WCAG's minimum target size (the
// About box keeps its designed layout, whose OK is 25 px tall).
function dialogFits(page) {
  return page.locator("dialog[open]").evaluate((dialog) => {
    const width = document.documentElement.clientWidth;
    return [dialog, ...dialog.querySelectorAll("*")]
      .filter((element) => element.getClientRects().length > 0)
      .flatMap((element) => {
        const box = element.getBoundingClientRect();
        const problems = [];
        const name = element.id || element.tagName;
        if (box.left < -0.5 || box.right > width + 0.5) problems.push(`${name} outside the screen`);
        const ownText = [...element.childNodes].some(
          (node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== "",
        );
        if (ownText && parseFloat(getComputedStyle(element).fontSize) < 12) {
          problems.push(`${name} font ${getComputedStyle(element).fontSize}`);
        }
        if (element.tagName === "BUTTON" && box.height < 24)
          problems.push(`${name} ${box.height} px tall`);
        return problems;
      });
  });
}

test("the About box and a message box fit a phone", async ({ page }) => {
  await openSite(page);
  await page.locator("#Button2").tap();
  await expect(page.locator("dialog#AboutBox")).toBeVisible();
  expect(await dialogFits(page), "the About box").toEqual([]);
  await page.locator("#AboutBox-OKButton").tap();

  const calculator = pageNamed("coil");
  await selectPage(page, calculator);
  await page.locator(`#${calculator.button}`).tap();
  await expect(page.locator("dialog[open]")).toHaveCount(1);
  expect(await dialogFits(page), "the missing-values box").toEqual([]);
});
