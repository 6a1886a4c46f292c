// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The order of a page's controls in the document. The keyboard follows the
// document, so the edits and buttons stand in the designed tab order, each
// edit right after the label that captions it. The other labels (the title,
// the prompt, the results) go before the first edit or button that the
// window shows below them, or after all of them; a narrow screen shows this
// order as one column.
import type { AccessibleDetailRow, ControlRow } from "./core_rows.js";

function byTabOrder(a: ControlRow, b: ControlRow): number {
  return a.tabOrder < b.tabOrder ? -1 : 1;
}

function byTop(a: ControlRow, b: ControlRow): number {
  return a.top < b.top ? -1 : 1;
}

export function readingOrder(
  controls: ControlRow[],
  details: AccessibleDetailRow[],
  parent: string,
): ControlRow[] {
  const own = controls.filter((row) => row.parent === parent);
  const captionOf = new Map(
    details
      .filter((detail) => detail.captionLabel !== "")
      .map((detail) => [detail.control, detail.captionLabel]),
  );
  const captions = new Set(captionOf.values());
  const stops = own.filter((row) => row.tabOrder >= 0).sort(byTabOrder);
  let freeLabels = own.filter((row) => row.tabOrder < 0 && !captions.has(row.name)).sort(byTop);

  const order: ControlRow[] = [];
  for (const stop of stops) {
    // A group box stands beside the others, not below them.
    if (stop.kind !== "GroupBox") {
      order.push(...freeLabels.filter((label) => label.top < stop.top));
      freeLabels = freeLabels.filter((label) => label.top >= stop.top);
    }
    order.push(...own.filter((row) => row.name === captionOf.get(stop.name)));
    order.push(stop);
  }
  order.push(...freeLabels);
  return order;
}
