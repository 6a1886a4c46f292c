// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A link to a result: the address after a calculation holds the page and
// its texts; opening an address selects the page, puts the texts in as
// values and runs the calculation once, boxes included. Parameters that are
// malformed, unknown, duplicated or huge never break the page.
"use strict";

const {
  test,
  expect,
  openSite,
  selectPage,
  enterTexts,
  shownLabels,
  readLabels,
  acknowledgeBoxes,
  calculate,
  openBox,
} = require("./support/site.cjs");
const { pages, pageNamed, texts } = require("./support/pages.cjs");
const { runTable } = require("./support/zemlix-calc.cjs");

test.use({ locale: "en-US" });

const query = (calculator, values) =>
  new URLSearchParams([
    ["page", String(calculator.number)],
    ...calculator.edits.map((edit, index) => [edit, values[index]]),
  ]).toString();

async function selectedTab(page) {
  return page.getByRole("tab", { selected: true }).textContent();
}

test("after a calculation the address holds the page and its texts, and opening it shows the same", async ({
  page,
  context,
}) => {
  const calculator = pageNamed("input-filter");
  // The quality factor is never converted, so any text passes through.
  const values = ["7", "50", "12.5", "a&b=c#d?e%20 <b>+</b>"];
  await openSite(page);
  await selectPage(page, calculator);
  await enterTexts(page, calculator, values);
  const run = await calculate(page, calculator);
  expect(run.boxes).toEqual([]);
  const address = new URL(page.url());
  expect(Object.fromEntries(address.searchParams)).toEqual(
    Object.fromEntries([
      ["page", "1"],
      ["separator", "."],
      ...calculator.edits.map((edit, index) => [edit, values[index]]),
    ]),
  );

  const second = await context.newPage();
  await second.goto(address.href);
  await expect(second.locator(`#${calculator.heading}`)).toHaveText(texts.heading);
  expect(await selectedTab(second)).toBe(calculator.caption);
  for (const [index, edit] of calculator.edits.entries())
    await expect(second.locator(`#${edit}`)).toHaveValue(values[index]);
  expect(await readLabels(second, calculator)).toEqual(run.labels);
  expect(
    await second.locator(`#${calculator.edits[3]}`).evaluate((edit) => edit.querySelector("*")),
  ).toBeNull();
});

// Well-formed links: the page must show what zemlix-calc computes for the
// texts, and put each text in as it is.
const injected = "<img src=x onerror=window.zemlixInjected=1>";
const wellFormed = [
  {
    name: "a completed T-network",
    command: "t-network",
    values: ["14", "50", "200"],
  },
  {
    name: "the math-error box on opening",
    command: "pi-network",
    values: ["7", "-50", "50", "1"],
  },
  {
    name: "markup stays text",
    command: "coil",
    values: [injected, "20", "30"],
  },
  {
    name: "a huge text",
    command: "t-network",
    values: ["1".repeat(5000), "50", "200"],
  },
  {
    name: "a huge number of digits after the point",
    command: "coil",
    values: ["10", "20", "30." + "0".repeat(3000)],
  },
];

for (const entry of wellFormed) {
  test(`a link with ${entry.name}`, async ({ page }) => {
    const calculator = pageNamed(entry.command);
    const [expected] = runTable(calculator.command, [entry.values], ".");
    await page.goto(`./?${query(calculator, entry.values)}`);
    const run = await acknowledgeBoxes(page, calculator);
    expect(await selectedTab(page)).toBe(calculator.caption);
    for (const [index, edit] of calculator.edits.entries()) {
      await expect(page.locator(`#${edit}`)).toHaveValue(entry.values[index]);
    }
    expect({
      labels: await shownLabels(page, calculator),
      messages: run.boxes.map((box) => box.text),
    }).toEqual({
      labels: expected.labels,
      messages: expected.messages,
    });
    expect(
      await page.evaluate(
        () => document.querySelectorAll("img:not([src$='.png']):not([src$='.svg'])").length,
      ),
    ).toBe(0);
    expect(await page.evaluate(() => window.zemlixInjected)).toBeUndefined();
  });
}

// Links the page cannot take as they are: it stays usable (any box has the
// program's caption and closes), and the T-network still computes.
const malformed = [
  "page=0&Edit5=14&Edit6=50&Edit7=200",
  "page=5&Edit5=14",
  "page=abc",
  "page=2.5&Edit5=14",
  "page=-1",
  "page=" + "9".repeat(5000),
  "page=2&Edit5=14&Edit5=15&Edit6=50&Edit7=200",
  "page=2&Edit1=50&Unknown=1&Edit5=14&Edit6=50&Edit7=200",
  "%zz=%&page=%E0%A4%A&Edit5=%",
  "page=2&Edit5=14&Edit6=50&Edit7=200&" + "x".repeat(20000),
  "page&&&=&Edit5",
];

test("links with malformed, unknown, duplicated or huge parameters", async ({ page }) => {
  const tNetwork = pageNamed("t-network");
  for (const address of malformed) {
    await test.step(address.slice(0, 60), async () => {
      await page.goto(`./?${address}`);
      for (const calculator of pages)
        await expect(page.locator(`#${calculator.button}`)).toBeEnabled();
      const run = await acknowledgeBoxes(page, tNetwork);
      for (const box of run.boxes) expect(box.caption).toBe(texts.caption);
      expect(await openBox(page).count()).toBe(0);
      await selectPage(page, tNetwork);
      await enterTexts(page, tNetwork, ["14", "50", "200"]);
      const after = await calculate(page, tNetwork);
      expect(after.boxes).toEqual([]);
      expect(after.labels.Label18).toBe("Величина емкости С1 = 113.74 пФ");
    });
  }
});

test("a page number out of range runs nothing", async ({ page }) => {
  for (const address of [
    "page=0&Edit5=14&Edit6=50&Edit7=200",
    "page=5&Edit5=14&Edit6=50&Edit7=200",
  ]) {
    await openSite(page, address);
    const run = await acknowledgeBoxes(page, pageNamed("t-network"));
    expect(run.boxes).toEqual([]);
    expect(await shownLabels(page, pageNamed("t-network"))).toEqual([]);
  }
});
