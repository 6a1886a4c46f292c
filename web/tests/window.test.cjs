// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window around the pages: its title, the tabs, the calculation
// buttons that wait for the calculators, the About box and "Выход".
"use strict";

const { test, expect, openSite, selectPage, openBox, readBox } = require("./support/site.cjs");
const { pages } = require("./support/pages.cjs");

test("the title names the page shown, the window's caption is Form1, the tabs are the four pages in order", async ({
  page,
}) => {
  await openSite(page);
  await expect(page).toHaveTitle("Zemlix — Фильтр_1");
  await expect(page.getByRole("heading", { level: 1 })).toHaveText("Form1");
  await expect(page.getByRole("tab")).toHaveText(pages.map((calculator) => calculator.caption));
  for (const calculator of pages) {
    await selectPage(page, calculator);
    await expect(page).toHaveTitle(`Zemlix — ${calculator.caption}`);
    await expect(page.locator(`#${calculator.button}`)).toBeVisible();
    for (const other of pages.filter((candidate) => candidate !== calculator)) {
      await expect(page.locator(`#${other.button}`)).toBeHidden();
    }
  }
});

test("no calculation button can be pressed until the calculators have loaded", async ({ page }) => {
  let release;
  const held = new Promise((resolve) => (release = resolve));
  let requested;
  const wasmRequested = new Promise((resolve) => (requested = resolve));
  await page.route("**/*.wasm", async (route) => {
    requested();
    await held;
    await route.continue();
  });
  await page.goto("./");
  await wasmRequested;
  // The page has run as far as it can without the calculators.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 200)));
  const pressable = pages.map((calculator) => `#${calculator.button}:not([disabled])`).join(", ");
  await expect(page.locator(pressable)).toHaveCount(0);
  release();
  for (const calculator of pages) await expect(page.locator(`#${calculator.button}`)).toBeEnabled();
});

test("the About box: opened by Button2, its texts and picture, closed by OK", async ({ page }) => {
  await openSite(page);
  await page.locator("#Button2").click();
  const about = page.locator("dialog#AboutBox");
  await expect(about).toBeVisible();
  await expect(about).toHaveAttribute("aria-modal", "true");
  await expect(page.locator("#Button1").click({ trial: true, timeout: 1000 })).rejects.toThrow();
  await expect(about).toHaveAccessibleName("О  программе");
  await expect(page.locator("#AboutBox-ProductName")).toHaveText("Программа");
  await expect(page.locator("#AboutBox-Version")).toHaveText("ZEMLIX v1");
  await expect(page.locator("#AboutBox-Label2")).toHaveText("июль 2008 года");
  for (const name of ["AuthorLine", "Comments", "Label1"]) {
    await expect(page.locator(`#AboutBox-${name}`)).not.toHaveText("");
  }
  const picture = page.locator("#AboutBox-ProgramIcon");
  await expect(picture).toBeVisible();
  expect(await picture.evaluate((image) => image.complete && image.naturalWidth > 0)).toBe(true);
  await expect(page.locator("#AboutBox-OKButton")).toBeFocused();
  await expect(openBox(page)).toHaveCount(1);

  await page.locator("#AboutBox-OKButton").click();
  await expect(about).toBeHidden();
  await expect(openBox(page)).toHaveCount(0);
  // Shown again, the box is the same. It has no cancel button, so Escape
  // leaves it open; Enter presses its default button, OK.
  await page.locator("#Button2").click();
  await expect(page.locator("#AboutBox-Version")).toHaveText("ZEMLIX v1");
  await page.keyboard.press("Escape");
  await expect(about).toBeVisible();
  await page.keyboard.press("Enter");
  await expect(about).toBeHidden();
  await expect(page.locator("#Button2")).toBeEnabled();
});

// A tab that the user came to from another page is the browser's to close:
// there «Выход» says how, on every page, and the page goes on.
test("Выход in a tab that no script may close says how to close it", async ({ page }) => {
  await page.goto("about:blank");
  await openSite(page);
  for (const calculator of pages) {
    await selectPage(page, calculator);
    await expect(page.locator(`#${calculator.exitButton}`)).toHaveText("Выход");
    await page.locator(`#${calculator.exitButton}`).click();
    const box = openBox(page);
    await expect(box).toHaveCount(1);
    expect((await readBox(box)).text).toContain("Ctrl+W");
    await box.getByRole("button", { name: "OK" }).click();
    expect(page.isClosed()).toBe(false);
    await expect(page.locator(`#${calculator.button}`)).toBeEnabled();
  }
});

// A window that may be closed, as the installed app's or one that a script
// opened, closes at «Выход», with no box.
test("Выход closes a window that may be closed", async ({ page }) => {
  await openSite(page);
  const [popup] = await Promise.all([
    page.waitForEvent("popup"),
    page.evaluate(() => window.open(location.href, "_blank", "popup")),
  ]);
  for (const button of pages.map((calculator) => calculator.button))
    await expect(popup.locator(`#${button}`)).toBeEnabled();
  const closed = popup.waitForEvent("close");
  // The click's own bookkeeping may still be talking to the page when the
  // page goes away; that error is the expected end here, any other is not.
  const clicked = popup
    .locator("#Button3")
    .click({ noWaitAfter: true })
    .then(
      () => null,
      (error) => error,
    );
  await closed;
  expect(popup.isClosed()).toBe(true);
  const error = await clicked;
  if (error && !/has been closed/.test(error.message)) throw error;
});

test("a box keeps the page from being used until OK", async ({ page }) => {
  await openSite(page);
  await page.locator("#Button1").click();
  const box = openBox(page);
  await expect(box).toHaveCount(1);
  const { caption, text } = await readBox(box);
  expect([caption, text]).toEqual(["zemlix", "Введите недостающие величины"]);
  await expect(box.getByRole("button", { name: "OK" })).toBeFocused();
  await expect(box).toHaveAttribute("aria-modal", "true");
  // The page behind the box takes no click, and the focus stays in the box.
  await expect(page.locator("#Edit4").click({ trial: true, timeout: 1000 })).rejects.toThrow();
  const ok = box.getByRole("button", { name: "OK" });
  for (const key of ["Tab", "Shift+Tab"]) {
    await page.keyboard.press(key);
    await expect(ok).toBeFocused();
  }
  await page.locator("#Edit4").evaluate((edit) => edit.focus());
  await expect(ok).toBeFocused();
  await ok.click();
  await expect(openBox(page)).toHaveCount(0);
  // Then the page is the user's again, the focus back where it was.
  await expect(page.locator("#Button1")).toBeFocused();
  await page.locator("#Edit4").click();
  await expect(page.locator("#Edit4")).toBeFocused();
});

test("Escape closes a box and gives the focus back to the edit it came from", async ({ page }) => {
  await openSite(page);
  await page.locator("#Edit4").fill("14");
  await page.locator("#Edit4").press("Enter");
  const box = openBox(page);
  await expect(box).toHaveCount(1);
  await page.keyboard.press("Escape");
  await expect(openBox(page)).toHaveCount(0);
  await expect(page.locator("#Edit4")).toBeFocused();
  await expect(page.locator(".modal-cover")).toHaveCount(0);
});
