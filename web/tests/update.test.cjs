// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A new version of the site replaces the kept copy: its service worker takes
// over and the old version's cache is deleted. Runs on a copy of the site of
// its own, served by a server of its own, so that the new version reaches
// no other test.
"use strict";

const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { test: siteTest, expect, openSite } = require("./support/site.cjs");
const { startServer } = require("./support/static-server.cjs");

const site =
  process.env.ZEMLIX_WEB_SITE || path.resolve(__dirname, "..", "..", "build-web", "site");

const test = siteTest.extend({
  siteCopy: async ({}, use) => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "zemlix-site-"));
    fs.cpSync(site, folder, { recursive: true });
    const server = await startServer(folder, 0);
    await use({ folder, origin: `http://127.0.0.1:${server.address().port}` });
    server.close();
    fs.rmSync(folder, { recursive: true, force: true });
  },
  baseURL: async ({ siteCopy }, use) => use(`${siteCopy.origin}/`),
});

const cacheNames = (page) => page.evaluate(() => caches.keys());

test("a new version replaces the kept copy and deletes the old cache", async ({
  page,
  siteCopy,
}) => {
  await openSite(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const [oldCache, ...others] = await cacheNames(page);
  expect(others).toEqual([]);

  const worker = path.join(siteCopy.folder, "sw.js");
  const source = fs.readFileSync(worker, "utf8");
  const newVersion = "0123456789abcdef";
  fs.writeFileSync(
    worker,
    source.replace(/^const VERSION = "\w+";$/m, `const VERSION = "${newVersion}";`),
  );
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await expect
    .poll(() => cacheNames(page), { timeout: 15_000 })
    .toEqual([oldCache.replace(/[0-9a-f]+$/, newVersion)]);

  // The new copy alone serves the page with the network off.
  await page.context().setOffline(true);
  await page.reload();
  await expect(page.locator("#Button4")).toBeEnabled();
});
