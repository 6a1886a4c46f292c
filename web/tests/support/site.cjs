// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What every browser test shares: a `test` that watches each browser
// context (every request must stay on the site's origin, and no script
// error or console error may occur), and the steps the tests take on the
// page through the element contract.
"use strict";

const base = require("@playwright/test");
const { pages, presets } = require("./pages.cjs");

const { expect } = base;

// Addresses that never reach a network.
function isLocal(url, origin) {
  return url.startsWith("data:") || url.startsWith("blob:") || new URL(url).origin === origin;
}

const test = base.test.extend({
  siteWatch: [
    async ({ context, baseURL }, use) => {
      const origin = new URL(baseURL).origin;
      const requests = [];
      const errors = [];
      context.on("request", (request) => requests.push(request.url()));
      context.on("weberror", (error) => errors.push(String(error.error())));
      context.on("console", (message) => {
        if (message.type() === "error")
          errors.push(`${message.text()} (${message.location().url})`);
      });
      await use({ requests, errors });
      expect(requests.length, "the test loaded the site").toBeGreaterThan(0);
      expect(
        requests.filter((url) => !isLocal(url, origin)),
        "requests that left the origin",
      ).toEqual([]);
      expect(errors, "script and console errors").toEqual([]);
    },
    { auto: true },
  ],
});

const calculateButtons = pages.map((page) => page.button);

// Opens the site (with `query`, a link's parameters, if given) and waits
// until the calculators have loaded.
async function openSite(page, query = "") {
  await page.goto(query === "" ? "./" : `./?${query}`);
  for (const button of calculateButtons) {
    await expect(page.locator(`#${button}`)).toBeEnabled();
  }
}

async function selectPage(page, calculator) {
  const tab = page.getByRole("tab", { name: calculator.caption, exact: true });
  await tab.click();
  await expect(tab).toHaveAttribute("aria-selected", "true");
}

// Types each text into its edit where the edit holds something else, so
// that an edit left empty on a fresh page gets no change at all.
async function enterTexts(page, calculator, texts) {
  for (const [index, edit] of calculator.edits.entries()) {
    const input = page.locator(`#${edit}`);
    const text = texts[index] ?? "";
    if ((await input.inputValue()) !== text) await input.fill(text);
  }
}

// The texts of the page's prompt, heading and result lines, by id.
function readLabels(page, calculator) {
  const ids = [calculator.prompt, calculator.heading, ...calculator.results];
  return page.evaluate(
    (ids) => Object.fromEntries(ids.map((id) => [id, document.getElementById(id).textContent])),
    ids,
  );
}

// The heading and result lines that show something, in page order: what
// zemlix-calc lists as a run's labels.
async function shownLabels(page, calculator) {
  const labels = await readLabels(page, calculator);
  return [calculator.heading, ...calculator.results]
    .map((id) => labels[id])
    .filter((text) => text !== "");
}

// Lets the page finish what a click started: a box's OK may resume the
// calculation only after the dialog's close event.
async function settle(page) {
  for (let round = 0; round < 2; ++round) {
    await page.evaluate(
      () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))),
    );
  }
}

// The open box: its caption and text through its ARIA references, its
// buttons, and whether it is modal: announced as such, with the page's
// window under it out of reach of a click.
function readBox(dialog) {
  return dialog.evaluate((box) => {
    const byReference = (attribute) => {
      const element = document.getElementById(box.getAttribute(attribute) || "");
      return element ? element.textContent : null;
    };
    return {
      caption: byReference("aria-labelledby"),
      text: byReference("aria-describedby"),
      buttons: [...box.querySelectorAll("button")].map((button) => button.textContent),
      modal:
        box.getAttribute("aria-modal") === "true" &&
        [...document.querySelectorAll(".window .control")].every((control) => {
          const place = control.getBoundingClientRect();
          const hit = document.elementFromPoint(place.x + 1, place.y + 1);
          return hit === null || !control.contains(hit);
        }),
    };
  });
}

const openBox = (page) => page.locator("dialog[open]");

// Clicks OK on every box that opens, one after the other, and returns each
// box with the page's labels at the moment it showed, then the labels at
// the end.
async function acknowledgeBoxes(page, calculator) {
  const boxes = [];
  for (;;) {
    await settle(page);
    if ((await openBox(page).count()) === 0) break;
    expect(boxes.length, "boxes of one calculation").toBeLessThan(5);
    const dialog = openBox(page);
    boxes.push({
      ...(await readBox(dialog)),
      labels: await readLabels(page, calculator),
    });
    await dialog.getByRole("button", { name: "OK", exact: true }).click();
  }
  return { boxes, labels: await readLabels(page, calculator) };
}

async function calculate(page, calculator) {
  await page.locator(`#${calculator.button}`).click();
  return acknowledgeBoxes(page, calculator);
}

module.exports = {
  test,
  expect,
  openSite,
  selectPage,
  enterTexts,
  readLabels,
  shownLabels,
  readBox,
  openBox,
  acknowledgeBoxes,
  calculate,
  presets,
};
