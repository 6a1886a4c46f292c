// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Results that belong to other inputs look it: once an input of the page
// changes, or a calculation stops with a box, the heading and result lines
// are dimmed and described by a note, the check panel too, until the next
// completed calculation. The labels' texts stay exactly the core's.
"use strict";

const {
  test,
  expect,
  openSite,
  selectPage,
  enterTexts,
  readLabels,
  calculate,
} = require("./support/site.cjs");
const { pageNamed } = require("./support/pages.cjs");

const tNetwork = pageNamed("t-network");
const resultIds = [tNetwork.heading, ...tNetwork.results];

// For each result label: whether it is marked, and the note it points to.
function marks(page) {
  return page.evaluate(
    (ids) =>
      ids.map((id) => {
        const label = document.getElementById(id);
        const note = document.getElementById(label.getAttribute("aria-describedby") || "");
        return {
          id,
          stale: label.classList.contains("stale"),
          note: note ? note.textContent : null,
          colour: getComputedStyle(label).color,
        };
      }),
    resultIds,
  );
}

async function expectMarked(page, stale) {
  for (const mark of await marks(page)) {
    expect(mark.stale, mark.id).toBe(stale);
    if (stale) expect(mark.note, mark.id).toContain("прежних данных");
    else expect(mark.note, mark.id).toBeNull();
  }
  const panel = page.locator("#CheckPanel");
  if (stale) await expect(panel).toHaveAttribute("aria-describedby", "StaleNote");
  else await expect(panel).not.toHaveAttribute("aria-describedby", /./);
  await expect(page.locator("#CheckPanel .CheckContent")).toHaveClass(
    stale ? /\bstale\b/ : /^CheckContent$/,
  );
}

const ways = [
  {
    name: "an input is changed",
    stop: async (page) => {
      await page.locator("#Edit6").fill("75");
      return { boxes: [] };
    },
  },
  {
    name: "a calculation stops with the error box",
    stop: async (page) => {
      await enterTexts(page, tNetwork, ["14", "abc", "200"]);
      return calculate(page, tNetwork);
    },
  },
  {
    name: "a calculation stops with the missing-values box",
    stop: async (page) => {
      await enterTexts(page, tNetwork, ["14", "", "200"]);
      return calculate(page, tNetwork);
    },
  },
];

for (const way of ways) {
  test(`results are marked as stale when ${way.name}, and clear at the next completed calculation`, async ({
    page,
  }) => {
    await openSite(page);
    await selectPage(page, tNetwork);
    await enterTexts(page, tNetwork, ["14", "50", "200"]);
    const first = await calculate(page, tNetwork);
    expect(first.boxes).toEqual([]);
    await expectMarked(page, false);
    const fresh = await marks(page);

    const stopped = await way.stop(page);
    if (way.name.includes("box")) expect(stopped.boxes).toHaveLength(1);
    await expectMarked(page, true);
    // The texts stay the core's, the colour is dimmed.
    const labels = await readLabels(page, tNetwork);
    for (const id of tNetwork.results) expect(labels[id]).toBe(first.labels[id]);
    const dimmed = await marks(page);
    dimmed.forEach((mark, index) => expect(mark.colour).not.toBe(fresh[index].colour));

    // Another page is not concerned, and the panel follows the page shown.
    await selectPage(page, pageNamed("coil"));
    await expect(page.locator("#CheckPanel")).not.toHaveAttribute("aria-describedby", /./);
    await selectPage(page, tNetwork);
    await expect(page.locator("#CheckPanel")).toHaveAttribute("aria-describedby", "StaleNote");

    await enterTexts(page, tNetwork, ["14", "50", "200"]);
    const again = await calculate(page, tNetwork);
    expect(again.boxes).toEqual([]);
    await expectMarked(page, false);
  });
}
