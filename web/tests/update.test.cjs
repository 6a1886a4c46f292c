// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The offline copy on a first visit and across a new version: each file is
// downloaded once; a new version deployed while the page is open is
// offered, taken only on the user's word and then on screen; the old
// version's cache goes only when no open page uses it.
"use strict";

const crypto = require("node:crypto");
const fs = require("node:fs");
const path = require("node:path");
const { expect, openSite } = require("./support/site.cjs");
const { test } = require("./support/site-copy.cjs");

const cacheNames = (page) => page.evaluate(() => caches.keys());
const sha256Start = (file) =>
  crypto.createHash("sha256").update(fs.readFileSync(file)).digest("hex").slice(0, 16);

// Deploys a new version into the served copy, as a build would: `change`
// edits the files, then the page and the worker name the new version and
// the worker lists the start of every file's new SHA-256.
function deploy(folder, version, change) {
  change(folder);
  const index = path.join(folder, "index.html");
  fs.writeFileSync(
    index,
    fs.readFileSync(index, "utf8").replace(/data-version="\w+"/, `data-version="${version}"`),
  );
  const worker = path.join(folder, "sw.js");
  const source = fs
    .readFileSync(worker, "utf8")
    .replace(/^const VERSION = "\w+";$/m, `const VERSION = "${version}";`)
    .replace(
      /"([^"]+)": "[0-9a-f]{16}"/g,
      (_, file) => `"${file}": "${sha256Start(path.join(folder, file))}"`,
    );
  fs.writeFileSync(worker, source);
}

// The new version's change on screen: the page around the window.
const newBackground = "rgb(1, 2, 3)";
// The styles are in index.html, allowed by their hash in the page's policy.
function restyle(folder) {
  const index = path.join(folder, "index.html");
  const html = fs.readFileSync(index, "utf8");
  const [, oldStyles] = html.match(/<style>([^<]*)<\/style>/);
  const newStyles = `${oldStyles}body{background:${newBackground}}`;
  const hash = (text) => crypto.createHash("sha256").update(text).digest("base64");
  expect(html).toContain(`'sha256-${hash(oldStyles)}'`);
  fs.writeFileSync(
    index,
    html
      .replace(`<style>${oldStyles}</style>`, () => `<style>${newStyles}</style>`)
      .replace(`'sha256-${hash(oldStyles)}'`, () => `'sha256-${hash(newStyles)}'`),
  );
}
const background = (page) => page.evaluate(() => getComputedStyle(document.body).backgroundColor);

test("a first visit downloads each file of the site once", async ({ page, siteCopy }) => {
  await openSite(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  // Every file the worker keeps, as the version it lists.
  const listed = Object.keys(
    JSON.parse(
      fs
        .readFileSync(path.join(siteCopy.folder, "sw.js"), "utf8")
        .match(/^const SITE_FILES = (\{.*\});$/m)[1],
    ),
  );
  expect(listed).toContain("zemlix_core.wasm");
  const counts = Object.fromEntries(
    listed.map((file) => [file, siteCopy.downloads.get(`/${file}`) ?? 0]),
  );
  // The page itself is fetched by its address.
  counts["index.html"] += siteCopy.downloads.get("/") ?? 0;
  expect(counts).toEqual(Object.fromEntries(listed.map((file) => [file, 1])));
});

test("a new version is offered, taken on the user's word, and then on screen", async ({
  page,
  siteCopy,
}) => {
  await openSite(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const [oldCache, ...others] = await cacheNames(page);
  expect(others).toEqual([]);
  const oldBackground = await background(page);
  expect(oldBackground).not.toBe(newBackground);

  const newVersion = "0123456789abcdef";
  const newCache = oldCache.replace(/[0-9a-f]+$/, newVersion);
  deploy(siteCopy.folder, newVersion, restyle);
  // The page looks for a new version whenever it becomes visible.
  await page.evaluate(() => document.dispatchEvent(new Event("visibilitychange")));
  const offer = page.locator("#UpdateOffer");
  await expect(offer).toContainText("Доступна новая версия", { timeout: 15_000 });
  // Nothing changes until the user says so; a second page of the old
  // version opens from the old copy.
  expect(await background(page)).toBe(oldBackground);
  const second = await page.context().newPage();
  await openSite(second);
  expect(await background(second)).toBe(oldBackground);

  await Promise.all([
    page.waitForEvent("load"),
    offer.getByRole("button", { name: "Обновить" }).click(),
  ]);
  await expect.poll(() => background(page)).toBe(newBackground);
  await expect(page.locator("#Button4")).toBeEnabled();
  // The second page still uses the old version: its cache stays.
  await expect.poll(() => cacheNames(page), { timeout: 15_000 }).toContain(newCache);
  expect(await cacheNames(page)).toContain(oldCache);

  // With the old page closed, the next start drops the old cache.
  await second.close();
  await page.reload();
  await expect.poll(() => cacheNames(page), { timeout: 15_000 }).toEqual([newCache]);

  // The new copy alone serves the page with the network off.
  await page.context().setOffline(true);
  await page.reload();
  await expect(page.locator("#Button4")).toBeEnabled();
  expect(await background(page)).toBe(newBackground);
});
