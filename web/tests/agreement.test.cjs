// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page computes what the native program computes: for every case, on a
// fresh page, the labels shown and the text of every box, in order, equal
// what zemlix-calc prints for the same texts with the same separator.
"use strict";

const {
  test,
  expect,
  openSite,
  selectPage,
  enterTexts,
  shownLabels,
  calculate,
} = require("./support/site.cjs");
const { pages, texts } = require("./support/pages.cjs");
const { casesFor } = require("./support/cases.cjs");
const { runTable } = require("./support/zemlix-calc.cjs");

const locales = [
  { locale: "ru-RU", separator: "," },
  { locale: "en-US", separator: "." },
];

for (const { locale, separator } of locales) {
  test.describe(`${locale}`, () => {
    test.use({ locale });
    for (const calculator of pages) {
      test(`${calculator.caption} agrees with zemlix-calc ${calculator.command}`, async ({
        page,
      }) => {
        test.setTimeout(180_000);
        const cases = casesFor(calculator, separator);
        const expected = runTable(
          calculator.command,
          cases.map((entry) => entry.texts),
          separator,
        );
        for (const [index, entry] of cases.entries()) {
          await test.step(entry.name, async () => {
            await openSite(page);
            await selectPage(page, calculator);
            await enterTexts(page, calculator, entry.texts);
            const run = await calculate(page, calculator);
            const shown = {
              labels: await shownLabels(page, calculator),
              messages: run.boxes.map((box) => box.text),
              captions: run.boxes.map((box) => box.caption),
            };
            expect(shown, `${entry.name}: ${JSON.stringify(entry.texts)}`).toEqual({
              labels: expected[index].labels,
              messages: expected[index].messages,
              captions: expected[index].messages.map(() => texts.caption),
            });
          });
        }
      });
    }
  });
}
