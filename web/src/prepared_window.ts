// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as it stands before its first handler: built from the
// layouts, with what the window's construction writes (the result labels
// blanked), each label that calculations write announced when it changes.
// The build runs this under Node to put the window into index.html, so that
// it shows before the calculators have loaded; at start the page takes that
// copy over, with whatever was typed into it meanwhile.
import type { CoreEvent, Layouts } from "./core_rows.js";
import { showWrite } from "./event_replay.js";
import { createMainWindow, type MainWindow } from "./main_window.js";

// Whether a control already shows `text`, as the copy in the HTML does, or
// holds what someone typed before the page was ready, which is newer.
function keeps(control: HTMLElement | null, text: string): boolean {
  if (control instanceof HTMLInputElement)
    return control.value === text || control.value !== control.defaultValue;
  return control?.textContent === text;
}

// Writes what the window's construction writes, as the core's start
// reported it.
export function writeStartTexts(startEvents: CoreEvent[]): void {
  for (const event of startEvents) {
    if (!("write" in event)) continue;
    const control = document.getElementById(event.write);
    if (!keeps(control, event.text)) showWrite(event);
    if (control?.classList.contains("Label")) control.setAttribute("aria-live", "polite");
  }
}

export function prepareMainWindow(
  root: HTMLElement,
  layouts: Layouts,
  startEvents: CoreEvent[],
): MainWindow {
  const mainWindow = createMainWindow(root, layouts);
  writeStartTexts(startEvents);
  return mainWindow;
}
