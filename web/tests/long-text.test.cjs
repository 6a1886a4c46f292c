// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A megabyte of digits pasted into an edit, or carried by a link: the box
// that quotes it opens, and its text is whole in the page, for copying and
// for screen readers. How fast it opens is measured by bench/web/measure.mjs.
"use strict";

const {
  test,
  expect,
  openSite,
  selectPage,
  enterTexts,
  openBox,
  readBox,
} = require("./support/site.cjs");
const { pageNamed, texts } = require("./support/pages.cjs");

const tNetwork = pageNamed("t-network");
const megabyteOfDigits = "1234567890".repeat(100_000);
const conversionError = (text) => `'${text}' is not a valid floating point value.`;

// The text of the open box as a selection of all of it gives it, which is
// what copying takes.
function selectedBoxText(page) {
  return openBox(page)
    .locator("#MessageBox-text")
    .evaluate((text) => {
      const range = document.createRange();
      range.selectNodeContents(text);
      const selection = getSelection();
      selection.removeAllRanges();
      selection.addRange(range);
      return selection.toString();
    });
}

async function expectWholeBox(page, text) {
  // Waits as long as a busy machine may need; bench/web/measure.mjs says
  // how long it takes.
  await expect(openBox(page)).toHaveCount(1, { timeout: 60_000 });
  const box = await readBox(openBox(page));
  expect(box.caption).toBe(texts.caption);
  // Compared by length and ends first, so that a failure prints no megabyte.
  expect(box.text.length).toBe(conversionError(text).length);
  expect(box.text === conversionError(text), "the box quotes the text whole").toBe(true);
  // Only the pieces in view are laid out: the last one stands in with the
  // height it is given while out of view, the first has its own.
  const [first, last] = await openBox(page)
    .locator(".text-piece")
    .evaluateAll((pieces) =>
      [pieces[0], pieces[pieces.length - 1]].map((piece) => piece.getBoundingClientRect().height),
    );
  expect(last).toBe(300);
  expect(first).toBeGreaterThan(300);
  expect((await selectedBoxText(page)) === conversionError(text), "copied whole").toBe(true);
  // The box fits the screen; its text scrolls within it and the keyboard
  // reaches it.
  const viewport = page.viewportSize();
  const bounds = await openBox(page).boundingBox();
  expect(bounds.width).toBeLessThanOrEqual(viewport.width);
  expect(bounds.height).toBeLessThanOrEqual(viewport.height);
  await expect(openBox(page).locator("#MessageBox-text")).toHaveAttribute("tabindex", "0");
  // The focus is on OK, not on the text that comes before it.
  const ok = openBox(page).getByRole("button", { name: "OK", exact: true });
  await expect(ok).toBeFocused();
  await ok.click();
  await expect(openBox(page)).toHaveCount(0);
}

// A megabyte crosses between the test and the browser several times.
test.setTimeout(120_000);

for (const viewport of [
  { width: 1280, height: 800 },
  { width: 390, height: 844 },
]) {
  test.describe(`at ${viewport.width} px`, () => {
    test.use({ viewport });
    test("a megabyte of pasted digits opens its box with the text whole", async ({ page }) =>
      pasteMegabyte(page));
  });
}

async function pasteMegabyte(page) {
  await openSite(page);
  await selectPage(page, tNetwork);
  await enterTexts(page, tNetwork, ["14", "50", "200"]);
  await page.locator("#Edit6").fill(megabyteOfDigits);
  await page.locator(`#${tNetwork.button}`).click();
  await expectWholeBox(page, megabyteOfDigits);
  // The address, written after the box has shown, holds the whole text.
  const edit6 = () => page.evaluate(() => new URLSearchParams(location.search).get("Edit6"));
  await expect.poll(edit6).toBe(megabyteOfDigits);

  // A short message after it wraps as usual again, and its address stays.
  await page.locator("#Edit6").fill("5x");
  await page.locator(`#${tNetwork.button}`).click();
  await expect(openBox(page).locator("#MessageBox-text")).toHaveText(conversionError("5x"));
  expect(await edit6()).toBe("5x");
  await expect(openBox(page).locator("#MessageBox-text")).not.toHaveAttribute("tabindex", /.*/);
}

// A server refuses an address of a megabyte (431), so such a link opens
// where the site is kept: the service worker answers it.
test("a link carrying a megabyte of digits opens its box with the text whole", async ({ page }) => {
  await openSite(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const query = new URLSearchParams({
    page: "2",
    Edit5: "14",
    Edit6: megabyteOfDigits,
    Edit7: "200",
  });
  await page.goto(`./?${query}`);
  await expectWholeBox(page, megabyteOfDigits);
  expect((await page.locator("#Edit6").inputValue()) === megabyteOfDigits).toBe(true);
});
