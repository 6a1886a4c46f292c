// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the controls of one designed layout (a notebook page or the About
// box) into a container, each control inside its group box or panel. The
// returned arrangement puts them in the designed order (for the window at
// its designed places) or in the order they stand on the screen (for one
// column); it can be called again whenever the screen changes.
import type { AccessibleDetailRow, ControlRow } from "./core_rows.js";
import { createControl, type ControlContext } from "./controls.js";
import { arrangedRows } from "./reading_order.js";

export type Arrangement = (designed: boolean) => void;

// Whether `children` are the last children of `parent`, in their order.
function inOrder(parent: HTMLElement, children: HTMLElement[]): boolean {
  const shown = parent.children;
  const first = shown.length - children.length;
  return first >= 0 && children.every((child, index) => shown[first + index] === child);
}

export function buildDesignedForm(
  container: HTMLElement,
  controls: ControlRow[],
  details: AccessibleDetailRow[],
  idPrefix: string,
): Arrangement {
  const context: ControlContext = { idPrefix, details };
  const elements = new Map(controls.map((row) => [row.name, createControl(row, context)]));
  const parents = new Map([["", container], ...elements]);
  return (designed) => {
    for (const [name, parent] of parents) {
      const rows = arrangedRows(designed, controls, details, name);
      const children = rows.flatMap((row) => elements.get(row.name) ?? []);
      // Moving an element, even to where it stands, makes the browser
      // style and lay it out again.
      if (!inOrder(parent, children)) parent.append(...children);
    }
  };
}
