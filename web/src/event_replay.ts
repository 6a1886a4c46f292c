// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows what a handler did, in its order: texts are written at once (a
// label's shown text, an edit's value), and at a box the rest waits until
// the box is closed, so the labels written before the box are visible while
// it is open, as in the window.
import type { CoreEvent } from "./core_rows.js";
import type { MessageBox } from "./message_box.js";

// Writes a text where the core wrote it, and returns the control.
export function showWrite(event: { write: string; text: string }): HTMLElement | null {
  const control = document.getElementById(event.write);
  if (control instanceof HTMLInputElement) control.value = event.text;
  else if (control !== null) control.textContent = event.text;
  return control;
}

export async function replayEvents(events: CoreEvent[], boxes: MessageBox): Promise<void> {
  for (const event of events) {
    if ("write" in event) {
      showWrite(event);
    } else {
      await boxes.show(event.box, event.caption, event.text);
    }
  }
}
