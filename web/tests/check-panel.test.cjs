// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check panel shows, for the page shown, what zemlix-calc --check
// prints for the same texts and separator; it follows the power field, says
// so when there is no check, offers the network's files exactly as
// zemlix-calc writes them, passes axe, fits a phone and works offline.
"use strict";

const fs = require("node:fs");
const { default: AxeBuilder } = require("@axe-core/playwright");
const { test, expect, openSite, selectPage, enterTexts, calculate } = require("./support/site.cjs");
const { pageNamed } = require("./support/pages.cjs");
const { screens } = require("./support/screens.cjs");
const { runCheck, runOnce } = require("./support/zemlix-calc.cjs");

const locales = [
  { locale: "ru-RU", separator: "," },
  { locale: "en-US", separator: "." },
];

// Texts written with a full stop, typed with the separator of the run.
const cases = [
  { command: "input-filter", texts: ["7", "50", "12.5", "1"] },
  { command: "input-filter", texts: ["14", "200", "50", "1"] },
  { command: "t-network", texts: ["14", "50", "200"] },
  { command: "t-network", texts: ["1.8", "50", "200"] },
  { command: "t-network", texts: ["28", "50", "50"] },
  { command: "pi-network", texts: ["7", "50", "50", "1"] },
  { command: "pi-network", texts: ["14", "3000", "50", "10"] },
  { command: "coil", texts: ["10", "20", "30"] },
  { command: "coil", texts: ["0", "1E200", "30"] },
];

const typed = (texts, separator) => texts.map((text) => text.replace(".", separator));
const checkLines = (page) => page.locator("#CheckPanel .CheckLine").allTextContents();
const notice = (page) => page.locator("#CheckPanel .CheckNotice");

async function calculated(page, command, texts) {
  const calculator = pageNamed(command);
  await selectPage(page, calculator);
  await enterTexts(page, calculator, texts);
  return calculate(page, calculator);
}

// The words and layout of a file equal zemlix-calc's; its numbers agree to
// 12 significant digits. The WebAssembly build's complex arithmetic and
// logarithms are not the native library's, so their last bits may differ.
function expectSameFile(received, expected, format) {
  const tokens = (text) => text.split("\n").map((line) => line.match(/"[^"]*"|[^\s,]+/g) ?? []);
  const numberOf = (token) => Number(token.replace(/"/g, "").replace(",", "."));
  const got = tokens(received);
  const wanted = tokens(expected);
  expect(
    got.map((line) => line.length),
    format,
  ).toEqual(wanted.map((line) => line.length));
  const differences = [];
  wanted.forEach((line, row) =>
    line.forEach((token, column) => {
      const shown = got[row][column];
      const a = numberOf(shown);
      const b = numberOf(token);
      const close =
        Number.isFinite(b) &&
        Math.abs(a - b) <= 1e-12 * Math.max(Math.abs(a), Math.abs(b), Number.MIN_VALUE);
      if (shown !== token && !close) differences.push(`${row + 1}:${column + 1} ${shown} ${token}`);
    }),
  );
  expect(differences, format).toEqual([]);
}

for (const { locale, separator } of locales) {
  test.describe(locale, () => {
    test.use({ locale });

    test("the check's lines are zemlix-calc --check's", async ({ page }) => {
      for (const entry of cases) {
        const texts = typed(entry.texts, separator);
        await test.step(`${entry.command} ${texts.join(" ")}`, async () => {
          await openSite(page);
          await calculated(page, entry.command, texts);
          expect(await checkLines(page)).toEqual(runCheck(entry.command, texts, separator));
          await expect(notice(page)).toHaveCount(0);
        });
      }
    });

    test("the power field sets the voltages and currents", async ({ page }) => {
      const texts = typed(["14", "50", "200"], separator);
      await openSite(page);
      await expect(page.locator("#CheckPower")).toHaveValue("100");
      await calculated(page, "t-network", texts);
      for (const power of [`2${separator}5`, "1500", "100"]) {
        await page.locator("#CheckPower").fill(power);
        expect(await checkLines(page), power).toEqual(
          runCheck("t-network", texts, separator, power),
        );
      }
      await page.locator("#CheckPower").fill("abc");
      const lines = await checkLines(page);
      expect(lines).toContain(
        "Напряжения и токи не рассчитаны: мощность должна быть положительной",
      );
      expect(lines.filter((line) => line.startsWith("При "))).toEqual([]);
    });

    test("the files are zemlix-calc's --sweep and --spice", async ({ page }) => {
      test.setTimeout(120_000);
      const files = [
        { format: "csv", name: ".csv", options: (range) => ["--sweep", range, "--format", "csv"] },
        {
          format: "touchstone",
          name: ".s2p",
          options: (range) => ["--sweep", range, "--format", "touchstone"],
        },
        { format: "spice", name: ".cir", options: () => ["--spice"] },
      ];
      // Each with its sweep from f/2 to 4f in the curves' 351 points.
      const networks = [
        { command: "t-network", texts: ["14", "50", "200"], range: "7:56:351" },
        { command: "input-filter", texts: ["7", "50", "12.5", "1"], range: "3.5:28:351" },
        { command: "pi-network", texts: ["3.5", "50", "50", "1"], range: "1.75:14:351" },
      ];
      for (const network of networks) {
        const texts = typed(network.texts, separator);
        await openSite(page);
        await calculated(page, network.command, texts);
        for (const file of files) {
          const [download] = await Promise.all([
            page.waitForEvent("download"),
            page.locator(`#CheckPanel button[data-format="${file.format}"]`).click(),
          ]);
          expect(download.suggestedFilename()).toBe(network.command + file.name);
          const expected = runOnce(network.command, file.options(network.range), texts, separator);
          expect(expected.length, "zemlix-calc wrote the file").toBeGreaterThan(100);
          expectSameFile(fs.readFileSync(await download.path(), "utf8"), expected, file.format);
        }
      }
    });
  });
}

test("no check before a page's first calculation, nor after one that stopped", async ({ page }) => {
  await openSite(page);
  await expect(notice(page)).toHaveText("Проверка появится после расчета на этой странице");
  await calculated(page, "t-network", ["14", "50", "200"]);
  expect((await checkLines(page)).length).toBeGreaterThan(10);
  await expect(page.locator("#CheckPanel .CheckPlot")).toHaveCount(1);

  // Another page has no calculation yet; back on this one the check is back.
  await selectPage(page, pageNamed("coil"));
  await expect(notice(page)).toHaveText("Проверка появится после расчета на этой странице");
  expect(await checkLines(page)).toEqual([]);
  await selectPage(page, pageNamed("t-network"));
  expect(await checkLines(page)).toEqual(runCheck("t-network", ["14", "50", "200"], ","));

  const stopped = ["14", "50", "12a"];
  const run = await calculated(page, "t-network", stopped);
  expect(run.boxes.length).toBe(1);
  await expect(notice(page)).toHaveText(runCheck("t-network", stopped, ",")[0]);
  expect(await checkLines(page)).toEqual([]);
  await expect(
    page.locator("#CheckPanel .CheckPlot, #CheckPanel .CheckContent button"),
  ).toHaveCount(0);
});

test("the plot is named by what it shows and the values stand side by side", async ({ page }) => {
  await openSite(page);
  await calculated(page, "t-network", ["14", "50", "200"]);
  const plot = page.getByRole("img", { name: /^График: КСВ/ });
  await expect(plot).toHaveAttribute("aria-label", /f = 14 МГц.*КСВ на частоте f = .*полоса/);
  const table = page.locator("#CheckPanel .CheckComparison");
  await expect(table.locator("thead th")).toHaveText(["Величина", "Показано", "Согласовано"]);
  await expect(table.locator("tbody th")).toHaveText([
    "L1 и L2, мкГн",
    "С1, пФ",
    "КСВ относительно R1",
  ]);
  await expect(table.locator("tbody tr").first().locator("td").first()).toHaveText("1,14");
});

for (const [name, screen] of Object.entries(screens)) {
  test.describe(name, () => {
    test.use(screen);

    test(`${name}: the panel passes axe and has its place`, async ({ page }) => {
      await openSite(page);
      await calculated(page, "pi-network", ["7", "50", "50", "1"]);
      const results = await new AxeBuilder({ page }).include("#CheckPanel").analyze();
      expect(results.violations.map((violation) => violation.id)).toEqual([]);
      const panel = await page.locator("#CheckPanel").boundingBox();
      const window = await page.locator(".window").boundingBox();
      if (screen.isMobile) {
        const lastResult = await page.locator("#Label28").boundingBox();
        expect(panel.y).toBeGreaterThanOrEqual(lastResult.y + lastResult.height);
        const widths = await page.evaluate(() => ({
          scroll: document.documentElement.scrollWidth,
          client: document.documentElement.clientWidth,
        }));
        expect(widths.scroll).toBeLessThanOrEqual(widths.client);
        const plot = await page.locator("#CheckPanel .CheckPlot").boundingBox();
        expect(plot.x + plot.width).toBeLessThanOrEqual(390);
      } else {
        expect(panel.x).toBeGreaterThanOrEqual(window.x + window.width);
        expect(panel.y).toBeLessThan(window.y + window.height);
      }
    });
  });
}

test("offline: the panel checks a calculation after a reload", async ({ page, context }) => {
  await openSite(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await expect(page.locator("#Button4")).toBeEnabled();
  await calculated(page, "t-network", ["14", "50", "200"]);
  expect(await checkLines(page)).toEqual(runCheck("t-network", ["14", "50", "200"], ","));
});

// The browser's language may change while the page is open: the panel
// then writes the same check with the new separator, its texts read as
// they were written.
test.describe("a change of language", () => {
  test.use({ locale: "ru-RU" });

  test("redraws the panel with the new separator", async ({ page }) => {
    const texts = ["7", "50", "12,5", "1"];
    await openSite(page);
    await calculated(page, "input-filter", texts);
    expect(await checkLines(page)).toEqual(runCheck("input-filter", texts, ","));
    await page.evaluate(() => {
      Object.defineProperty(navigator, "language", { get: () => "en-US" });
      dispatchEvent(new Event("languagechange"));
    });
    expect(await checkLines(page)).toEqual(runCheck("input-filter", ["7", "50", "12.5", "1"], "."));
  });
});
