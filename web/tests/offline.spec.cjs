// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// After one visit the service worker has the whole site: with the network
// off the page reloads and computes.
"use strict";

const { test, expect, openSite, selectPage, enterTexts, calculate } = require("./support/site.cjs");
const { pageNamed, texts } = require("./support/pages.cjs");

test("offline after one visit: reload and compute", async ({ page, context }) => {
  await openSite(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await expect(page.locator("#Button4")).toBeEnabled();
  expect(await page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);

  const spec = pageNamed("t-network");
  await selectPage(page, spec);
  await enterTexts(page, spec, ["14", "50", "200"]);
  const run = await calculate(page, spec);
  expect(run.boxes).toEqual([]);
  expect(run.labels).toMatchObject({
    Label16: texts.heading,
    Label17: "Индуктивность катушек L1 и L2= 1,14 мкГн",
    Label18: "Величина емкости С1 = 113,74 пФ",
  });
  // The About box's picture comes from the cache too.
  await selectPage(page, pageNamed("input-filter"));
  await page.locator("#Button2").click();
  expect(
    await page
      .locator("#AboutBox-ProgramIcon")
      .evaluate((image) => image.complete && image.naturalWidth > 0),
  ).toBe(true);
});

test("the manifest names the app, runs standalone and has a large icon", async ({
  page,
  request,
}) => {
  await openSite(page);
  const href = await page.locator('link[rel="manifest"]').getAttribute("href");
  const manifestUrl = new URL(href, page.url());
  const manifest = await (await request.get(manifestUrl.href)).json();
  expect(manifest).toMatchObject({ name: "Zemlix", display: "standalone" });
  const large = manifest.icons.filter(
    (icon) => icon.type === "image/svg+xml" || /\b512x512\b/.test(icon.sizes || ""),
  );
  expect(large.length).toBeGreaterThan(0);
  for (const icon of manifest.icons) {
    const response = await request.get(new URL(icon.src, manifestUrl).href);
    expect(response.ok(), icon.src).toBe(true);
  }
});
