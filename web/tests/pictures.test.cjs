// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The README's pictures of the page: a T-network calculated on a wide
// screen and on a phone, and its check panel on both. Written to docs/ only with
// ZEMLIX_UPDATE_PICTURES=1, so that test runs leave tracked files alone.
"use strict";

const path = require("node:path");
const { test, expect, openSite, selectPage, enterTexts, calculate } = require("./support/site.cjs");
const { pageNamed } = require("./support/pages.cjs");
const { screens } = require("./support/screens.cjs");

const docs = path.resolve(__dirname, "..", "..", "docs");
// What each picture shows: the elements it frames with a margin, or the
// phone's screen as it is.
const shots = [
  { file: "web-wide.png", screen: screens.wide, framed: [".window"] },
  { file: "web-phone.png", screen: screens.phone, framed: [] },
  { file: "web-check-wide.png", screen: screens.wide, framed: [".window", "#CheckPanel"] },
  { file: "web-check-phone.png", screen: screens.phone, framed: ["#CheckPanel"] },
];

// The smallest rectangle around every box, `margin` wider on each side.
function around(boxes, margin) {
  const left = Math.max(0, Math.min(...boxes.map((box) => box.x)) - margin);
  const top = Math.max(0, Math.min(...boxes.map((box) => box.y)) - margin);
  const right = Math.max(...boxes.map((box) => box.x + box.width)) + margin;
  const bottom = Math.max(...boxes.map((box) => box.y + box.height)) + margin;
  return { x: left, y: top, width: right - left, height: bottom - top };
}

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
      // A picture of the window or the panel shows it with a margin, not
      // the empty screen around it.
      // Boxes from the top of the page, which is where a clip is measured.
      await page.evaluate(() => window.scrollTo(0, 0));
      const boxes = [];
      for (const selector of shot.framed) boxes.push(await page.locator(selector).boundingBox());
      const clip = boxes.length === 0 ? undefined : around(boxes, 8);
      await page.screenshot({
        path: path.join(docs, shot.file),
        clip,
        fullPage: clip !== undefined,
        animations: "disabled",
        caret: "hide",
      });
    });
  });
}
