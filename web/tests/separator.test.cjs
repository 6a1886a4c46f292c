// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The decimal separator follows the browser's language in both directions:
// the page reads texts with it and writes results with it.
"use strict";

const { test, expect, openSite, selectPage, enterTexts, calculate } = require("./support/site.cjs");
const { pageNamed, texts } = require("./support/pages.cjs");

const tNetwork = pageNamed("t-network");
const locales = [
  {
    locale: "ru-RU",
    own: "12,5",
    other: "12.5",
    inductance: "0,569",
    capacitance: "909,92",
  },
  {
    locale: "en-US",
    own: "12.5",
    other: "12,5",
    inductance: "0.569",
    capacitance: "909.92",
  },
];

for (const { locale, own, other, inductance, capacitance } of locales) {
  test.describe(locale, () => {
    test.use({ locale });
    test(`${locale}: reads and writes its own separator, refuses the other`, async ({ page }) => {
      await openSite(page);
      await selectPage(page, tNetwork);
      await enterTexts(page, tNetwork, ["7", "50", own]);
      let run = await calculate(page, tNetwork);
      expect(run.boxes).toEqual([]);
      expect([run.labels.Label17, run.labels.Label18]).toEqual([
        `Индуктивность катушек L1 и L2= ${inductance} мкГн`,
        `Величина емкости С1 = ${capacitance} пФ`,
      ]);

      await enterTexts(page, tNetwork, ["7", "50", other]);
      run = await calculate(page, tNetwork);
      expect(run.boxes.map((box) => [box.caption, box.text])).toEqual([
        [texts.caption, `'${other}' is not a valid floating point value.`],
      ]);
    });
  });
}
