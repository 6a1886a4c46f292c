// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the controls of one designed layout (a notebook page or the About
// box) into a container: each control inside its group box or panel, in
// reading order.
import type { AccessibleDetailRow, ControlRow } from "./core_rows.js";
import { createControl, type ControlContext } from "./controls.js";
import { readingOrder } from "./reading_order.js";

export function buildDesignedForm(
  container: HTMLElement,
  controls: ControlRow[],
  details: AccessibleDetailRow[],
  idPrefix: string,
): void {
  const context: ControlContext = { idPrefix, details };
  const fill = (element: HTMLElement, parent: string): void => {
    for (const row of readingOrder(controls, details, parent)) {
      const control = createControl(row, context);
      element.append(control);
      fill(control, row.name);
    }
  };
  fill(container, "");
}
