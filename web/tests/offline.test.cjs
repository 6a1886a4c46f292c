// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// After one visit the service worker has the whole site: with the network
// off the page reloads and computes.
"use strict";

const fs = require("node:fs");
const path = require("node:path");

const { test, expect, openSite, selectPage, enterTexts, calculate } = require("./support/site.cjs");
const { pageNamed, texts } = require("./support/pages.cjs");

test("offline after one visit: reload and compute", async ({ page, context }) => {
  await openSite(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await expect(page.locator("#Button4")).toBeEnabled();
  expect(await page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);

  const calculator = pageNamed("t-network");
  await selectPage(page, calculator);
  await enterTexts(page, calculator, ["14", "50", "200"]);
  const run = await calculate(page, calculator);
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

function siteFiles(folder, prefix = "") {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const name = prefix + entry.name;
    return entry.isDirectory() ? siteFiles(path.join(folder, entry.name), `${name}/`) : [name];
  });
}

test("the service worker keeps every file of the site in one versioned cache", async ({ page }) => {
  const site =
    process.env.ZEMLIX_WEB_SITE || path.resolve(__dirname, "..", "..", "build-web", "site");
  await openSite(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cached = await page.evaluate(async () => {
    const names = await caches.keys();
    const entries = await Promise.all(
      names.map(async (name) => {
        const requests = await (await caches.open(name)).keys();
        return [name, requests.map((request) => new URL(request.url).pathname.slice(1))];
      }),
    );
    return Object.fromEntries(entries);
  });
  const names = Object.keys(cached);
  expect(names, "one cache").toHaveLength(1);
  const version = fs
    .readFileSync(path.join(site, "sw.js"), "utf8")
    .match(/^const VERSION = "(\w+)";$/m);
  expect(version, "sw.js names its version").not.toBeNull();
  expect(names[0]).toContain(version[1]);
  const files = siteFiles(site).filter((file) => file !== "sw.js");
  expect([...cached[names[0]]].sort()).toEqual(["", ...files].sort());
});
