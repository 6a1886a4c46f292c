// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the built web version (build-web/site) in Debian's headless
// Chromium, served on 127.0.0.1:
//   - the site for a first visit: every file gzipped (target: 100 KB);
//   - time to ready: navigation to enabled calculation buttons, cold cache
//     (target: 150 ms);
//   - a calculation with its check and plot, from the click to its last
//     label and the check panel's last line, in script time (target: 16 ms,
//     one frame);
//   - first contentful paint in the same runs (target: 80 ms);
//   - a box quoting a pasted megabyte of digits, from the click to the
//     frame after it opens (target: 200 ms);
//   - Lighthouse 12.2.3 scores, desktop preset (target: 100 each) and the
//     mobile one.
// Usage: (cd bench/web && npm ci --ignore-scripts) &&
//   node bench/web/measure.mjs [--runs N] [--cpu-slowdown RATE]
// --cpu-slowdown runs the page's processor RATE times slower in the
// browser's measurements (not in Lighthouse, which slows mobile down by its
// own rule), for what a slower machine or a phone would see.
// Not a test: figures depend on the machine; it prints them and exits 0.

import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { chromium } from "playwright-core";
import { calculateButtons, watchReady } from "./page_ready.mjs";
import { slowDownProcessor } from "./cpu_slowdown.mjs";
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import desktopConfig from "lighthouse/core/config/desktop-config.js";

const require = createRequire(import.meta.url);
const { startServer } = require("../../web/tests/support/static-server.cjs");
const { chromiumArguments } = require("../../web/tests/support/chromium.cjs");

const repository = path.resolve(
  path.dirname(fileURLToPath(import.meta.url)),
  "..",
  "..",
);
const site =
  process.env.ZEMLIX_WEB_SITE || path.join(repository, "build-web", "site");
const executablePath = process.env.ZEMLIX_CHROMIUM || "/usr/bin/chromium";
const { values: options } = parseArgs({
  options: {
    runs: { type: "string", default: "20" },
    "cpu-slowdown": { type: "string", default: "1" },
  },
});
const runs = Number(options.runs);
const slowdown = Number(options["cpu-slowdown"]);
if (!(runs >= 1) || !(slowdown >= 1)) {
  console.error(
    "usage: node bench/web/measure.mjs [--runs N] [--cpu-slowdown RATE]",
  );
  process.exit(2);
}

// A worked example per page: its tab, edits and texts, its last label.
const calculations = [
  {
    tab: "Фильтр_1",
    button: "Button1",
    last: "Label8",
    texts: { Edit4: "7", Edit1: "50", Edit2: "12.5", Edit3: "1" },
  },
  {
    tab: "Фильтр_Т",
    button: "Button4",
    last: "Label18",
    texts: { Edit5: "14", Edit6: "50", Edit7: "200" },
  },
  {
    tab: "Фильтр_П",
    button: "Button6",
    last: "Label28",
    texts: { Edit8: "7", Edit9: "50", Edit10: "50", Edit11: "1" },
  },
  {
    tab: "Катушка",
    button: "Button8",
    last: "Label36",
    texts: { Edit12: "10", Edit13: "20", Edit14: "30" },
  },
];

const median = (values) =>
  [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const ms = (value) => `${value.toFixed(3)} ms`;

function filesBelow(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    return entry.isDirectory() ? filesBelow(file) : [file];
  });
}

function measureSize() {
  const files = filesBelow(site).map((file) => {
    const bytes = fs.readFileSync(file);
    return {
      name: path.relative(site, file),
      raw: bytes.length,
      gzipped: zlib.gzipSync(bytes, { level: 9 }).length,
    };
  });
  files.sort((a, b) => b.gzipped - a.gzipped);
  console.log("\nThe site, every file gzipped (level 9):");
  for (const file of files)
    console.log(
      `  ${file.name.padEnd(40)} ${kb(file.raw).padStart(10)} ${kb(file.gzipped).padStart(10)}`,
    );
  const total = files.reduce((sum, file) => sum + file.gzipped, 0);
  const raw = files.reduce((sum, file) => sum + file.raw, 0);
  console.log(
    `  ${"total".padEnd(40)} ${kb(raw).padStart(10)} ${kb(total).padStart(10)}   (target: 100 KB)`,
  );
}

async function measureTimeToReady(browser, origin) {
  const times = [];
  const paints = [];
  for (let run = 0; run < runs; ++run) {
    const context = await browser.newContext({ locale: "en-US" });
    const page = await context.newPage();
    await slowDownProcessor(page, slowdown);
    await page.addInitScript(watchReady, calculateButtons);
    await page.goto(`${origin}/`);
    await page.waitForFunction(() => window.zemlixReadyAt !== undefined);
    times.push(await page.evaluate(() => window.zemlixReadyAt));
    paints.push(
      await page.evaluate(
        () =>
          performance.getEntriesByName("first-contentful-paint")[0]
            ?.startTime ?? NaN,
      ),
    );
    await context.close();
  }
  console.log(
    `\nTime to ready (navigation start to enabled buttons, cold cache, ${runs} runs): median ${ms(median(times))}, ` +
      `min ${ms(Math.min(...times))}, max ${ms(Math.max(...times))}   (target: 150 ms)`,
  );
  console.log(
    `First contentful paint (the same runs): median ${ms(median(paints))}, ` +
      `min ${ms(Math.min(...paints))}, max ${ms(Math.max(...paints))}   (target: 80 ms)`,
  );
}

// Clicks the calculate button from a script: the click's handlers run to
// their end inside click(), so the time around it is the calculation's
// script time, label writes and the address update included. Each page
// gets a fresh tab and fewer clicks than the 200 address updates in 10 s
// that Chromium allows before it throttles them.
const clicks = 150;
const warmUpClicks = 10;

async function measureCalculation(browser, origin, calculation) {
  const context = await browser.newContext({ locale: "en-US" });
  const page = await context.newPage();
  await slowDownProcessor(page, slowdown);
  await page.goto(`${origin}/`);
  await page
    .locator(`#${calculation.button}:enabled`)
    .waitFor({ state: "attached" });
  await page.getByRole("tab", { name: calculation.tab, exact: true }).click();
  for (const [edit, text] of Object.entries(calculation.texts)) {
    await page.locator(`#${edit}`).fill(text);
  }
  // Not while the service worker still copies the site into its cache.
  await page.evaluate(() => navigator.serviceWorker.ready);
  const result = await page.evaluate(
    ({ button, last, clicks, warmUpClicks }) => {
      const element = document.getElementById(button);
      const label = document.getElementById(last);
      const check = document.querySelector("#CheckPanel .CheckContent");
      const times = [];
      // The first clicks, before the JavaScript engine has compiled the
      // handlers, are not counted.
      for (let click = 0; click < warmUpClicks; ++click) element.click();
      for (let click = 0; click < clicks; ++click) {
        label.textContent = "";
        check.replaceChildren();
        const start = performance.now();
        element.click();
        times.push(performance.now() - start);
        if (label.textContent === "")
          throw new Error(`${last} was not written inside the click`);
        if (check.querySelector(".CheckLine") === null)
          throw new Error("the check was not shown inside the click");
      }
      times.sort((a, b) => a - b);
      return {
        median: times[Math.floor(clicks / 2)],
        slow: times[Math.floor(clicks * 0.9)],
        mean: times.reduce((a, b) => a + b, 0) / clicks,
        text: label.textContent,
      };
    },
    {
      button: calculation.button,
      last: calculation.last,
      clicks,
      warmUpClicks,
    },
  );
  await context.close();
  console.log(
    `  ${calculation.tab}: mean ${ms(result.mean)}, median ${ms(result.median)}, ` +
      `90th percentile ${ms(result.slow)}  (${result.text})   (target: 16 ms)`,
  );
}

async function measureCalculations(browser, origin) {
  console.log(
    `\nA calculation with its check and plot, click to last label and check line, script time (${clicks} clicks each after ${warmUpClicks}):`,
  );
  for (const calculation of calculations)
    await measureCalculation(browser, origin, calculation);
}

// A megabyte of digits pasted into the T-network's R1: from the click to
// the next frame after its box has opened, which is when the box shows.
// Beside it, the browser's own floor: the time to its next frame with such
// an edit on the page and nothing changed.
const megabyteOfDigits = "1234567890".repeat(100_000);
const longTextRuns = 5;

async function measureLongText(browser, origin) {
  const times = [];
  const floors = [];
  for (let run = 0; run < longTextRuns; ++run) {
    const context = await browser.newContext({ locale: "ru-RU" });
    const page = await context.newPage();
    await slowDownProcessor(page, slowdown);
    await page.goto(`${origin}/`);
    await page.waitForFunction(
      () => !document.getElementById("Button4").disabled,
    );
    await page.locator("#TabbedNotebook1-tab2").click();
    await page.fill("#Edit5", "14");
    await page.fill("#Edit7", "200");
    await page.fill("#Edit6", megabyteOfDigits);
    // The edit lays out its new text before the click, as after a paste.
    await page.evaluate(
      () =>
        new Promise((resolve) =>
          requestAnimationFrame(() => setTimeout(resolve)),
        ),
    );
    floors.push(
      await page.evaluate(
        () =>
          new Promise((resolve) => {
            const start = performance.now();
            requestAnimationFrame(() =>
              setTimeout(() => resolve(performance.now() - start)),
            );
          }),
      ),
    );
    times.push(
      await page.evaluate(
        () =>
          new Promise((resolve) => {
            const start = performance.now();
            document.getElementById("Button4").click();
            requestAnimationFrame(() =>
              setTimeout(() => resolve(performance.now() - start)),
            );
          }),
      ),
    );
    if ((await page.locator("dialog[open]").count()) !== 1)
      throw new Error("no box opened");
    await context.close();
  }
  console.log(
    `\nA box quoting a pasted megabyte of digits, click to the frame after it opens (${longTextRuns} runs): ` +
      `median ${ms(median(times))}, min ${ms(Math.min(...times))}, max ${ms(Math.max(...times))}   (target: 200 ms)` +
      `\n  the browser's next frame with that edit and nothing changed: median ${ms(median(floors))}`,
  );
}

async function lighthouseScores(url) {
  const chrome = await chromeLauncher.launch({
    chromePath: executablePath,
    chromeFlags: ["--headless=new", ...chromiumArguments],
  });
  try {
    for (const [preset, config] of [
      ["desktop", desktopConfig],
      ["mobile", undefined],
    ]) {
      const { lhr } = await lighthouse(
        url,
        {
          port: chrome.port,
          output: "json",
          logLevel: "error",
          onlyCategories: ["performance", "accessibility", "best-practices"],
        },
        config,
      );
      const scores = Object.fromEntries(
        Object.values(lhr.categories).map((category) => [
          category.id,
          Math.round(category.score * 100),
        ]),
      );
      const failing = Object.values(lhr.audits)
        .filter(
          (audit) =>
            audit.score !== null &&
            audit.score < 1 &&
            audit.scoreDisplayMode !== "informative" &&
            audit.scoreDisplayMode !== "manual",
        )
        .map((audit) => `${audit.id} (${audit.displayValue || audit.score})`);
      console.log(
        `\nLighthouse ${lhr.lighthouseVersion}, ${preset}: ${JSON.stringify(scores)}`,
      );
      if (failing.length > 0)
        console.log(`  audits below full marks: ${failing.join(", ")}`);
    }
  } finally {
    await chrome.kill();
  }
}

console.log(
  `Chromium ${executablePath}, Node ${process.version}, ${os.cpus().length} processors ` +
    `(${os.cpus()[0]?.model ?? "unknown"}), the page's processor ${slowdown === 1 ? "at full speed" : `slowed down ${slowdown} times`}, ` +
    `load average ${os
      .loadavg()
      .map((load) => load.toFixed(1))
      .join(" ")}`,
);
const server = await startServer(site, 0);
const origin = `http://127.0.0.1:${server.address().port}`;
try {
  measureSize();
  const browser = await chromium.launch({
    executablePath,
    args: chromiumArguments,
  });
  try {
    await measureTimeToReady(browser, origin);
    await measureCalculations(browser, origin);
    await measureLongText(browser, origin);
  } finally {
    await browser.close();
  }
  await lighthouseScores(`${origin}/`);
} finally {
  server.close();
}
