// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The README's pictures of the page: a T-network calculated on a wide
// screen and on a phone. Written to docs/ only with
// ZEMLIX_UPDATE_PICTURES=1, so that test runs leave tracked files alone.
"use strict";

const path = require("node:path");
const { test, expect, openSite, selectPage, enterTexts, calculate } = require("./support/site.cjs");
const { pageNamed } = require("./support/pages.cjs");
const { screens } = require("./support/screens.cjs");

const docs = path.resolve(__dirname, "..", "..", "docs");
const shots = [
  { file: "web-wide.png", screen: screens.wide },
  { file: "web-phone.png", screen: screens.phone },
];

for (const shot of shots) {
  test.describe(shot.file, () => {
    test.skip(
      process.env.ZEMLIX_UPDATE_PICTURES !== "1",
      "set ZEMLIX_UPDATE_PICTURES=1 to draw the README's pictures",
    );
    test.use({ ...shot.screen, deviceScaleFactor: 1 });

    test(`draws docs/${shot.file}`, async ({ page }) => {
      const calculator = pageNamed("t-network");
      await openSite(page);
      await selectPage(page, calculator);
      await enterTexts(page, calculator, ["14", "50", "200"]);
      const run = await calculate(page, calculator);
      expect(run.labels.Label18).toBe("Величина емкости С1 = 113,74 пФ");
      await page.locator(`#${calculator.button}`).blur();
      // The wide screen's picture is the designed window with a margin, not
      // the empty screen around it.
      const window = await page.locator(".window").boundingBox();
      const margin = 8;
      const clip = shot.screen.isMobile
        ? undefined
        : {
            x: Math.max(0, window.x - margin),
            y: Math.max(0, window.y - margin),
            width: window.width + 2 * margin,
            height: window.height + 2 * margin,
          };
      await page.screenshot({
        path: path.join(docs, shot.file),
        clip,
        animations: "disabled",
        caret: "hide",
      });
    });
  });
}
