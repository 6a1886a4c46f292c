// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as it stands before its first handler: built from the
// layouts, with what the window's construction writes (the result labels
// blanked), each label that calculations write announced when it changes.
// The build runs this under Node to put the window into index.html, so that
// it shows before the calculators have loaded; at start the page builds it
// again in place of that copy, keeping whatever was typed meanwhile.
import type { CoreEvent, Layouts } from "./core_rows.js";
import { showWrite } from "./event_replay.js";
import { createMainWindow, type MainWindow } from "./main_window.js";

export function prepareMainWindow(
  root: HTMLElement,
  layouts: Layouts,
  startEvents: CoreEvent[],
): MainWindow {
  const copy = document.getElementById(layouts.window.name);
  // The edits someone typed into differ from the texts the copy was made with.
  const typed = Array.from(copy?.querySelectorAll("input") ?? [])
    .filter((edit) => edit.value !== edit.defaultValue || edit === document.activeElement)
    .map((edit) => ({ id: edit.id, value: edit.value, focused: edit === document.activeElement }));
  copy?.remove();

  const mainWindow = createMainWindow(root, layouts);
  for (const event of startEvents) {
    const control = "write" in event ? showWrite(event) : null;
    if (control?.classList.contains("Label")) control.setAttribute("aria-live", "polite");
  }
  for (const edit of typed) {
    const element = document.getElementById(edit.id);
    if (!(element instanceof HTMLInputElement)) continue;
    element.value = edit.value;
    if (edit.focused) element.focus();
  }
  return mainWindow;
}
