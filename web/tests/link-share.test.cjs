// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A link carries the decimal separator its texts were typed with: opened in
// a browser of the other separator, the texts read as they were meant, and
// a text that the maker's separator refused is refused there too. The
// «Скопировать ссылку» button hands the address to the clipboard and says
// so, or shows it where the clipboard refuses.
"use strict";

const {
  test,
  expect,
  openSite,
  selectPage,
  enterTexts,
  shownLabels,
  acknowledgeBoxes,
  calculate,
} = require("./support/site.cjs");
const { pageNamed } = require("./support/pages.cjs");
const { runTable } = require("./support/zemlix-calc.cjs");

const separators = { "ru-RU": ",", "en-US": "." };
const tNetwork = pageNamed("t-network");

// Texts written with a full stop, typed with the maker's separator; the
// other separator in a text stays the maker's error.
const cases = [
  { from: "ru-RU", to: "en-US", texts: ["14.2", "50.5", "200"] },
  { from: "en-US", to: "ru-RU", texts: ["14.2", "50.5", "200"] },
  { from: "ru-RU", to: "en-US", texts: ["14.2", "50", "200"], wrong: "1.5" },
  { from: "en-US", to: "ru-RU", texts: ["14.2", "50", "200"], wrong: "1,5" },
];

for (const { from, to, texts, wrong } of cases) {
  test.describe(`${from} to ${to}`, () => {
    // The reader's browser; the maker's is a context of its own.
    test.use({ locale: to });
    test(`a link made in ${from} opened in ${to}${wrong ? `, with ${wrong} typed` : ""}`, async ({
      browser,
      page,
    }) => {
      const made = texts.map((text) => text.replace(".", separators[from]));
      if (wrong) made[1] = wrong;
      const maker = await browser.newContext({ locale: from });
      const makerPage = await maker.newPage();
      await openSite(makerPage);
      await selectPage(makerPage, tNetwork);
      await enterTexts(makerPage, tNetwork, made);
      const run = await calculate(makerPage, tNetwork);
      const address = makerPage.url();
      expect(new URL(address).searchParams.get("separator")).toBe(separators[from]);
      await maker.close();

      await page.goto(address);
      const opened = await acknowledgeBoxes(page, tNetwork);
      const read = made.map((text) =>
        [...text]
          .map((char) =>
            char === separators[from]
              ? separators[to]
              : char === separators[to]
                ? separators[from]
                : char,
          )
          .join(""),
      );
      for (const [index, edit] of tNetwork.edits.entries())
        await expect(page.locator(`#${edit}`)).toHaveValue(read[index]);
      const [expected] = runTable(tNetwork.command, [read], separators[to]);
      expect({
        labels: await shownLabels(page, tNetwork),
        messages: opened.boxes.map((box) => box.text),
      }).toEqual({ labels: expected.labels, messages: expected.messages });
      expect(opened.boxes.length).toBe(run.boxes.length);
    });
  });
}

test("a link without a separator is read as it is", async ({ page }) => {
  await page.goto(`./?page=2&Edit5=14,2&Edit6=50&Edit7=200`);
  await acknowledgeBoxes(page, tNetwork);
  await expect(page.locator("#Edit5")).toHaveValue("14,2");
});

const copies = [
  {
    name: "with the clipboard allowed, it copies the address and says so",
    permissions: ["clipboard-read", "clipboard-write"],
    status: "Ссылка скопирована.",
  },
  {
    name: "where the clipboard refuses, it shows the address to copy by hand",
    permissions: [],
    status: "Ссылку не удалось скопировать: ",
  },
];

for (const copy of copies) {
  test(`«Скопировать ссылку» ${copy.name}`, async ({ page, context }) => {
    await context.grantPermissions(copy.permissions);
    if (copy.permissions.length === 0)
      await page.addInitScript(() => {
        navigator.clipboard.writeText = () =>
          Promise.reject(new DOMException("refused", "NotAllowedError"));
      });
    await openSite(page);
    await selectPage(page, tNetwork);
    await enterTexts(page, tNetwork, ["14", "50", "200"]);
    await calculate(page, tNetwork);
    const button = page.getByRole("button", { name: "Скопировать ссылку" });
    await button.click();
    const status = page.getByRole("status").filter({ hasText: "Ссылк" });
    await expect(status).toBeVisible();
    await expect(status).toContainText(copy.status);
    if (copy.permissions.length > 0) {
      expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(page.url());
    } else {
      await expect(status).toContainText(page.url());
    }
  });
}

test("«Скопировать ссылку» hands the address to the share sheet where there is one", async ({
  page,
}) => {
  await page.addInitScript(() => {
    navigator.share = (data) => {
      window.zemlixShared = data;
      return Promise.resolve();
    };
  });
  await openSite(page);
  await selectPage(page, tNetwork);
  await enterTexts(page, tNetwork, ["14", "50", "200"]);
  await calculate(page, tNetwork);
  await page.getByRole("button", { name: "Скопировать ссылку" }).click();
  await expect
    .poll(() => page.evaluate(() => window.zemlixShared && window.zemlixShared.url))
    .toBe(page.url());
  expect(await page.evaluate(() => window.zemlixShared.title)).toBe("Zemlix — Фильтр_Т");
});
