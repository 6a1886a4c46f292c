// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The order of the controls: on a phone the one column stands in the order
// the designed window shows them, top to bottom, and Tab follows it; the
// designed window keeps its designed tab order. Turning the screen between
// the two keeps the focus where it was.
"use strict";

const { test, expect, openSite, selectPage } = require("./support/site.cjs");
const { pageNamed } = require("./support/pages.cjs");
const { screens } = require("./support/screens.cjs");

// The edits and buttons of the shown page in the order Tab reaches them,
// starting from the selected tab.
async function tabOrder(page, calculator) {
  await page.getByRole("tab", { name: calculator.caption, exact: true }).focus();
  const reached = [];
  for (let step = 0; step < 12; ++step) {
    await page.keyboard.press("Tab");
    const id = await page.evaluate(() => document.activeElement.id);
    if (!/^(Edit|Button)\d+$/.test(id)) break;
    reached.push(id);
  }
  return reached;
}

// The same controls as they stand on the screen, top to bottom.
function screenOrder(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll(".page:not([hidden]) :is(input, button)")]
      .filter((element) => element.getClientRects().length > 0)
      .map((element) => ({ id: element.id, top: element.getBoundingClientRect().top }))
      .sort((a, b) => a.top - b.top)
      .map((element) => element.id),
  );
}

const orders = [
  {
    screen: "phone",
    command: "input-filter",
    tab: ["Edit4", "Button1", "Edit1", "Button2", "Edit2", "Button3", "Edit3"],
  },
  {
    screen: "phone",
    command: "pi-network",
    tab: ["Edit8", "Button6", "Edit9", "Button7", "Edit10", "Edit11"],
  },
  {
    screen: "wide",
    command: "input-filter",
    tab: ["Edit1", "Edit2", "Edit3", "Button1", "Button2", "Button3", "Edit4"],
  },
  {
    screen: "wide",
    command: "pi-network",
    tab: ["Edit8", "Edit9", "Edit10", "Button6", "Button7", "Edit11"],
  },
];

for (const { screen, command, tab } of orders) {
  test.describe(`${screen}, ${command}`, () => {
    test.use(screens[screen]);
    test(`${screen}: ${command}'s controls in Tab order`, async ({ page }) => {
      const calculator = pageNamed(command);
      await openSite(page);
      await selectPage(page, calculator);
      expect(await tabOrder(page, calculator)).toEqual(tab);
      if (screen === "phone") expect(await screenOrder(page)).toEqual(tab);
    });
  });
}

test("the first page's edits: «Введите частоту» first on a phone, its caption right above it", async ({
  page,
}) => {
  await page.setViewportSize({ width: 390, height: 844 });
  await openSite(page);
  const edits = await page.evaluate(() =>
    ["Label10", "Edit4", "Edit1", "Edit2", "Edit3", "Button3"].map(
      (id) => document.getElementById(id).getBoundingClientRect().top,
    ),
  );
  const sorted = [...edits].sort((a, b) => a - b);
  // Label10, Edit4, Edit1, Edit2 stand in this order, and «Выход» below the
  // frequency.
  expect(edits.slice(0, 4)).toEqual(sorted.slice(0, 4));
  expect(edits[5]).toBeGreaterThan(edits[1]);
});

test("turning the screen between the two orders keeps the focused edit", async ({ page }) => {
  await openSite(page);
  await page.locator("#Edit2").focus();
  await page.setViewportSize({ width: 390, height: 844 });
  await expect(page.locator("#zemlix")).not.toHaveClass(/wide/);
  await expect(page.locator("#Edit2")).toBeFocused();
  await page.setViewportSize({ width: 1280, height: 800 });
  await expect(page.locator("#zemlix")).toHaveClass(/wide/);
  await expect(page.locator("#Edit2")).toBeFocused();
});
