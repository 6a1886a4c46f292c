// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page protocol on each of the four pages, and the boxes of a
// calculation in their order with the labels the page shows while each box
// is open (Russian locale: a decimal comma).
"use strict";

const {
  test,
  expect,
  openSite,
  selectPage,
  enterTexts,
  readLabels,
  calculate,
  presets,
} = require("./support/site.cjs");
const { pages, pageNamed, texts } = require("./support/pages.cjs");
const { runTable } = require("./support/zemlix-calc.cjs");

const worked = {
  "input-filter": {
    texts: ["7", "50", "12,5", "1"],
    results: [
      "Индуктивность катушки L1 = 0,948 мкГн",
      "Величина емкости С1 = 909,92 пФ",
      "Величина емкости С2 = 545,95 пФ",
    ],
  },
  "t-network": {
    texts: ["14", "50", "200"],
    results: ["Индуктивность катушек L1 и L2= 1,14 мкГн", "Величина емкости С1 = 113,74 пФ"],
  },
  "pi-network": {
    texts: ["7", "50", "50", "1"],
    results: [
      "Индуктивность катушки L1 = 4,55 мкГн",
      "Величина емкости С1 = 227,48 пФ",
      "Величина емкости С2 = 227,48 пФ",
    ],
  },
  coil: { texts: ["10", "20", "30"], results: ["Число витков = 31,2"] },
};

// The labels of a page as {id: text}: the prompt, the heading, the lines.
function labelsOf(calculator, prompt, heading, results) {
  return Object.fromEntries([
    [calculator.prompt, prompt],
    [calculator.heading, heading],
    ...calculator.results.map((id, index) => [id, results[index] ?? ""]),
  ]);
}

const allLabelsEmpty = (calculator) => labelsOf(calculator, "", "", []);

test("right after start every page is blank and the pi-network's Q is 1", async ({ page }) => {
  await openSite(page);
  for (const calculator of pages) {
    expect(await readLabels(page, calculator), calculator.caption).toEqual(
      allLabelsEmpty(calculator),
    );
    for (const edit of calculator.edits) {
      await expect(page.locator(`#${edit}`)).toHaveValue(presets[edit] ?? "");
    }
  }
});

for (const calculator of pages) {
  test(`the protocol of ${calculator.caption}`, async ({ page }) => {
    const { texts: inputs, results } = worked[calculator.command];
    await openSite(page);
    await selectPage(page, calculator);

    // All required edits empty: one missing-values message, nothing written.
    if (calculator.edits.includes("Edit11")) await page.locator("#Edit11").fill("");
    let run = await calculate(page, calculator);
    expect(run.boxes.map((box) => [box.caption, box.text, box.buttons, box.modal])).toEqual([
      [texts.caption, texts.missingValues, ["OK"], true],
    ]);
    expect(run.labels).toEqual(allLabelsEmpty(calculator));

    // Only the trigger edit's changes show the prompt.
    const others = calculator.edits.filter((edit) => edit !== calculator.trigger);
    for (const edit of others) await page.locator(`#${edit}`).fill("1");
    expect(await readLabels(page, calculator)).toEqual(allLabelsEmpty(calculator));
    await enterTexts(page, calculator, inputs);
    expect(await readLabels(page, calculator)).toEqual(labelsOf(calculator, texts.prompt, "", []));

    run = await calculate(page, calculator);
    expect(run.boxes).toEqual([]);
    const done = labelsOf(calculator, "", texts.heading, results);
    expect(run.labels).toEqual(done);

    // A change of the trigger, even to empty, shows the prompt above the
    // results, which stay; a second click writes the same texts again.
    await page.locator(`#${calculator.trigger}`).fill("");
    expect(await readLabels(page, calculator)).toEqual({
      ...done,
      [calculator.prompt]: texts.prompt,
    });
    await page
      .locator(`#${calculator.trigger}`)
      .fill(inputs[calculator.edits.indexOf(calculator.trigger)]);
    run = await calculate(page, calculator);
    expect(run).toEqual({ boxes: [], labels: done });

    // Other pages' labels never change.
    for (const other of pages.filter((candidate) => candidate !== calculator)) {
      expect(await readLabels(page, other), other.caption).toEqual(allLabelsEmpty(other));
    }
  });
}

// Each box with the labels shown while it is open, then the labels after
// the last OK. Texts are typed into a fresh page; the prompt shows where
// the trigger edit got a text.
const P = texts.prompt;
const H = texts.heading;
const boxCases = [
  {
    name: "frequency empty: heading and cleared prompt, then the conversion error",
    command: "input-filter",
    texts: ["", "50", "12,5", "1"],
    boxes: [["'' is not a valid floating point value.", ["", H, []]]],
    after: ["", H, []],
  },
  {
    name: "negative R1: the math-error box before any label, then NAN lines",
    command: "input-filter",
    texts: ["7", "-50", "12,5", "1"],
    boxes: [["sqrt: DOMAIN error", [P, "", []]]],
    after: [
      "",
      H,
      [
        "Индуктивность катушки L1 = NAN мкГн",
        "Величина емкости С1 = NAN пФ",
        "Величина емкости С2 = NAN пФ",
      ],
    ],
  },
  {
    name: "frequency of blanks: heading, the prompt still shown, then the conversion error",
    command: "t-network",
    texts: ["   ", "50", "200"],
    boxes: [["'   ' is not a valid floating point value.", [P, H, []]]],
    after: [P, H, []],
  },
  {
    name: "R1 zero: the first line, then division by zero",
    command: "t-network",
    texts: ["14", "0", "200"],
    boxes: [
      ["Floating point division by zero.", ["", H, ["Индуктивность катушек L1 и L2= 0 мкГн"]]],
    ],
    after: ["", H, ["Индуктивность катушек L1 и L2= 0 мкГн"]],
  },
  {
    name: "negative R1 and an empty Q: the math-error box, then the conversion error after the heading",
    command: "pi-network",
    texts: ["7", "-50", "12", ""],
    boxes: [
      ["sqrt: DOMAIN error", [P, "", []]],
      ["'' is not a valid floating point value.", [P, H, []]],
    ],
    after: [P, H, []],
  },
  {
    name: "R2 zero: the L1 line, then division by zero",
    command: "pi-network",
    texts: ["7", "50", "0", "1"],
    boxes: [
      ["Floating point division by zero.", ["", H, ["Индуктивность катушки L1 = 1,14 мкГн"]]],
    ],
    after: ["", H, ["Индуктивность катушки L1 = 1,14 мкГн"]],
  },
  {
    name: "negative inductance: the math-error box after heading and cleared prompt",
    command: "coil",
    texts: ["-10", "20", "30"],
    boxes: [["sqrt: DOMAIN error", ["", H, []]]],
    after: ["", H, ["Число витков = NAN"]],
  },
  {
    name: "a huge diameter: pow's overflow box, then zero turns",
    command: "coil",
    texts: ["0", "1E200", "30"],
    boxes: [["pow: OVERFLOW error", ["", H, []]]],
    after: ["", H, ["Число витков = 0"]],
  },
  {
    name: "a text that is not a number: the conversion error, no label written",
    command: "coil",
    texts: ["10", "2O", "30"],
    boxes: [["'2O' is not a valid floating point value.", [P, "", []]]],
    after: [P, "", []],
  },
];

test("the boxes of a calculation, in order, with the labels shown at each", async ({ page }) => {
  for (const entry of boxCases) {
    await test.step(entry.name, async () => {
      const calculator = pageNamed(entry.command);
      await openSite(page);
      await selectPage(page, calculator);
      await enterTexts(page, calculator, entry.texts);
      const run = await calculate(page, calculator);
      expect(run).toEqual({
        boxes: entry.boxes.map(([text, labels]) => ({
          caption: texts.caption,
          text,
          buttons: ["OK"],
          modal: true,
          labels: labelsOf(calculator, ...labels),
        })),
        labels: labelsOf(calculator, ...entry.after),
      });
    });
  }
});

// An edit takes a pasted text of any length: the core gets it whole (not
// through a stack of a few megabytes) and the page keeps working after it.
test("a pasted text of two million characters gives its conversion error, then the page computes again", async ({
  page,
}) => {
  // The browser lays out a box that quotes two million characters: on a
  // busy two-processor machine that alone can take half a minute.
  test.setTimeout(120_000);
  const calculator = pageNamed("t-network");
  const huge = "x".repeat(2_000_000);
  await openSite(page);
  await selectPage(page, calculator);
  await enterTexts(page, calculator, worked["t-network"].texts);
  await page.locator("#Edit6").fill(huge);
  const run = await calculate(page, calculator);
  expect(run.boxes.map((box) => box.text)).toEqual([
    `'${huge}' is not a valid floating point value.`,
  ]);
  await page.locator("#Edit6").fill("50");
  expect(await calculate(page, calculator)).toEqual({
    boxes: [],
    labels: labelsOf(calculator, "", texts.heading, worked["t-network"].results),
  });
});

// A text that is not well-formed UTF-16 (a lone surrogate, which a script
// or a paste can leave in an edit) reaches the core as UTF-8 can carry it:
// the surrogate as U+FFFD, and the characters around it as they were.
test("a lone surrogate in an edit reaches the core as U+FFFD, its neighbours unchanged", async ({
  page,
}) => {
  const calculator = pageNamed("t-network");
  await openSite(page);
  await selectPage(page, calculator);
  await enterTexts(page, calculator, worked["t-network"].texts);
  await page.locator("#Edit6").evaluate((edit) => {
    edit.value = "1\uD8002";
    edit.dispatchEvent(new Event("input", { bubbles: true }));
  });
  const read = [...worked["t-network"].texts];
  read[calculator.edits.indexOf("Edit6")] = "1\uFFFD2";
  const [expected] = runTable(calculator.command, [read], ",");
  const run = await calculate(page, calculator);
  expect(run.boxes.map((box) => box.text)).toEqual(expected.messages);
  expect(expected.messages).toEqual([expect.stringContaining("'1\uFFFD2'")]);
});
