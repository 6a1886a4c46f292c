// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Compares the start of two or more built sites on a busy machine, where
// one site's runs after the other's would measure the load as much as the
// site: each round opens every site once, cold, in turn, and the medians
// are printed side by side. A page that never enables its calculation
// buttons (a plain page for the browser's own floor, or a static copy of
// the window) is timed to its first contentful paint only.
// Usage: (cd bench/web && npm ci --ignore-scripts) &&
//   node bench/web/compare.mjs [--rounds N] [--cpu-slowdown RATE]
//     SITE_FOLDER SITE_FOLDER...
// (--cpu-slowdown as in measure.mjs).
// Not a test: figures depend on the machine; it prints them and exits 0.

import { createRequire } from "node:module";
import { parseArgs } from "node:util";
import { chromium } from "playwright-core";
import { calculateButtons, watchReady } from "./page_ready.mjs";
import { slowDownProcessor } from "./cpu_slowdown.mjs";

const require = createRequire(import.meta.url);
const { startServer } = require("../../web/tests/support/static-server.cjs");
const { chromiumArguments } = require("../../web/tests/support/chromium.cjs");

const { values, positionals: sites } = parseArgs({
  options: {
    rounds: { type: "string", default: "15" },
    "cpu-slowdown": { type: "string", default: "1" },
  },
  allowPositionals: true,
});
const rounds = Number(values.rounds);
const slowdown = Number(values["cpu-slowdown"]);
// How long a page has to enable its buttons before it counts as one that
// never does.
const readyWait = 10_000;
const executablePath = process.env.ZEMLIX_CHROMIUM || "/usr/bin/chromium";

async function openCold(browser, origin) {
  const context = await browser.newContext({ locale: "ru-RU" });
  const page = await context.newPage();
  await slowDownProcessor(page, slowdown);
  await page.addInitScript(watchReady, calculateButtons);
  await page.goto(`${origin}/`);
  await page.waitForFunction(
    () => performance.getEntriesByName("first-contentful-paint").length,
  );
  // A plain page, or a static copy of the window, never gets there.
  await page
    .waitForFunction(() => window.zemlixReadyAt !== undefined, null, {
      timeout: readyWait,
    })
    .catch(() => undefined);
  const times = await page.evaluate(() => ({
    paint: performance.getEntriesByName("first-contentful-paint")[0].startTime,
    ready: window.zemlixReadyAt ?? NaN,
  }));
  await context.close();
  return times;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

if (sites.length === 0) {
  console.error(
    "usage: node bench/web/compare.mjs [--rounds N] [--cpu-slowdown RATE] SITE_FOLDER...",
  );
  process.exit(2);
}
const servers = await Promise.all(sites.map((site) => startServer(site, 0)));
const origins = servers.map(
  (server) => `http://127.0.0.1:${server.address().port}`,
);
const browser = await chromium.launch({
  executablePath,
  args: chromiumArguments,
});
const measured = sites.map(() => ({ paint: [], ready: [] }));
for (let round = 0; round < rounds; ++round) {
  for (const [index, origin] of origins.entries()) {
    const { paint, ready } = await openCold(browser, origin);
    measured[index].paint.push(paint);
    measured[index].ready.push(ready);
  }
}
await browser.close();
for (const server of servers) server.close();

console.log(
  `Medians of ${rounds} cold starts each, the sites taking turns` +
    (slowdown === 1 ? ":" : `, the page slowed down ${slowdown} times:`),
);
for (const [index, site] of sites.entries()) {
  const { paint, ready } = measured[index];
  const readyText = Number.isNaN(ready[0])
    ? ""
    : `   ready ${median(ready).toFixed(0)} ms`;
  console.log(
    `  ${site.padEnd(40)} first contentful paint ${median(paint).toFixed(0)} ms${readyText}`,
  );
}
