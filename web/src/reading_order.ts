// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The orders of a page's controls in the document. The keyboard follows the
// document, so each order puts every edit right after the label that
// captions it.
// - Designed: the edits and buttons in the designed tab order; the other
//   labels (the title, the prompt, the results) go before the first edit or
//   button that the window shows below them, or after all of them. The
//   designed window, drawn at its designed places, keeps this order.
// - On screen: by designed place, top to bottom, then left to right, each
//   caption with its edit at the higher of the two. A narrow screen shows
//   the controls in one column in this order, so what is read first stands
//   first, whatever the designed tab order says.
import type { AccessibleDetailRow, ControlRow } from "./core_rows.js";

// The sorts are stable: ties keep the rows' creation order.
function byTabOrder(a: ControlRow, b: ControlRow): number {
  return a.tabOrder - b.tabOrder;
}

function byTop(a: ControlRow, b: ControlRow): number {
  return a.top - b.top;
}

interface PageParts {
  own: ControlRow[];
  // The caption label of each captioned edit.
  captionOf: Map<string, ControlRow>;
  captions: Set<ControlRow>;
}

function pageParts(
  controls: ControlRow[],
  details: AccessibleDetailRow[],
  parent: string,
): PageParts {
  const own = controls.filter((row) => row.parent === parent);
  const captionOf = new Map<string, ControlRow>();
  for (const detail of details) {
    const caption = own.find((row) => row.name === detail.captionLabel);
    if (caption !== undefined) captionOf.set(detail.control, caption);
  }
  return { own, captionOf, captions: new Set(captionOf.values()) };
}

function withCaptions(rows: ControlRow[], captionOf: Map<string, ControlRow>): ControlRow[] {
  return rows.flatMap((row) => {
    const caption = captionOf.get(row.name);
    return caption === undefined ? [row] : [caption, row];
  });
}

function designedOrder({ own, captionOf, captions }: PageParts): ControlRow[] {
  const stops = own.filter((row) => row.tabOrder >= 0).sort(byTabOrder);
  let freeLabels = own.filter((row) => row.tabOrder < 0 && !captions.has(row)).sort(byTop);

  const order: ControlRow[] = [];
  for (const stop of stops) {
    // A group box stands beside the others, not below them.
    if (stop.kind !== "GroupBox") {
      order.push(...freeLabels.filter((label) => label.top < stop.top));
      freeLabels = freeLabels.filter((label) => label.top >= stop.top);
    }
    order.push(...withCaptions([stop], captionOf));
  }
  order.push(...freeLabels);
  return order;
}

function screenOrder({ own, captionOf, captions }: PageParts): ControlRow[] {
  const place = (row: ControlRow): { top: number; left: number } => {
    const caption = captionOf.get(row.name) ?? row;
    return { top: Math.min(row.top, caption.top), left: Math.min(row.left, caption.left) };
  };
  const placed = own
    .filter((row) => !captions.has(row))
    .map((row) => ({ row, ...place(row) }))
    .sort((a, b) => a.top - b.top || a.left - b.left);
  return withCaptions(
    placed.map((entry) => entry.row),
    captionOf,
  );
}

// The controls inside `parent` ("" for the page itself) in the designed
// order or in the order on the screen.
export function arrangedRows(
  designed: boolean,
  controls: ControlRow[],
  details: AccessibleDetailRow[],
  parent: string,
): ControlRow[] {
  const parts = pageParts(controls, details, parent);
  return designed ? designedOrder(parts) : screenOrder(parts);
}
