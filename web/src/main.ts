// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: loads the calculators, builds the window from their layouts,
// blanks the result labels as the window's construction does, binds every
// handler and, where the address links to a result, computes it.
import { createAboutBox } from "./about_box.js";
import { createCheckPanel } from "./check_panel.js";
import { finishLoading, loadCoreOrShowFailure } from "./core_loading.js";
import type { ControlRow } from "./core_rows.js";
import { validEvents, validLayouts } from "./core_validation.js";
import { decimalSeparator } from "./decimal_separator.js";
import { replayEvents } from "./event_replay.js";
import { createMessageBox } from "./message_box.js";
import { loadNumberFormats } from "./number_formats.js";
import { createPageResults } from "./page_results.js";
import { createMainWindow } from "./main_window.js";
import { writeStartTexts } from "./prepared_window.js";
import { readResultLink, showResultLink } from "./result_link.js";
import { hintSeparator } from "./separator_hint.js";
import { keepSiteOffline } from "./update_offer.js";
import { whenIdle } from "./when_idle.js";
import { windowActionHandler } from "./window_actions.js";
import { writtenLayouts } from "./written_layouts.js";

function byId<T extends HTMLElement>(id: string): T {
  const element = document.getElementById(id);
  if (element === null) throw new Error(`no element ${id}`);
  return element as T;
}

async function start(root: HTMLElement): Promise<void> {
  // The window and its boxes are taken over while the calculators load.
  const loading = loadCoreOrShowFailure(root);
  const numberFormats = new Promise<void>((resolve) => loadNumberFormats(resolve));
  const layouts = validLayouts(writtenLayouts());
  const mainWindow = createMainWindow(root, layouts);
  const about = createAboutBox(root, layouts.about);
  const boxes = createMessageBox(root);
  const core = await loading;
  const startEvents = validEvents(core.start());
  writeStartTexts(startEvents);
  // The separator is read before the first handler needs it, but not on
  // the way to the first showing of the window: Intl's first use loads the
  // locale data, which takes tens of milliseconds, and is left to a worker
  // where it can. The edits hint at it.
  let separator: string | undefined;
  const readSeparator = (): string => {
    separator = decimalSeparator(navigator.language);
    hintSeparator(root, separator);
    return separator;
  };
  addEventListener("languagechange", readSeparator);
  void numberFormats.then(() => whenIdle(readSeparator));

  // The start's texts are written; what is left is any box.
  await replayEvents(
    startEvents.filter((event) => !("write" in event)),
    boxes,
  );

  const edits = (page: number): HTMLInputElement[] =>
    Array.from(mainWindow.notebook.panels[page].querySelectorAll("input"));
  const allEdits = layouts.pages.flatMap((_, page) => edits(page));
  const checkPanel = createCheckPanel(root, core, () => separator ?? readSeparator());
  const results = createPageResults(root, layouts.pages, mainWindow.notebook, checkPanel);
  // The panel writes its numbers with the separator of the language now.
  addEventListener("languagechange", () => checkPanel.show(mainWindow.notebook.selected()));
  // `afterCore` runs before the events are shown, so that whatever the
  // core's state says is on the screen in the same frame as the labels.
  const runInCore = async (handler: string, afterCore?: () => void): Promise<void> => {
    for (const edit of allEdits) core.setText(edit.id, edit.value);
    const events = validEvents(core.handle(handler, separator ?? readSeparator()));
    afterCore?.();
    await replayEvents(events, boxes);
  };
  const calculations: ((() => Promise<void>) | undefined)[] = [];

  layouts.pages.forEach((page, index) => {
    const bound = page.controls.filter((row: ControlRow) => row.handler !== "");
    for (const row of bound) {
      const element = byId(row.name);
      if (row.kind === "Edit") {
        element.addEventListener("input", () => void runInCore(row.handler));
        continue;
      }
      (element as HTMLButtonElement).disabled = false;
      // The buttons whose handlers are the window's own, not a calculation's.
      if (row.windowAction !== "") {
        element.addEventListener("click", windowActionHandler(row.windowAction, about, boxes));
        continue;
      }
      const calculate = async (): Promise<void> => {
        showResultLink(index + 1, separator ?? readSeparator(), edits(index));
        await runInCore(row.handler, () =>
          results.markStale(index, checkPanel.show(index) !== "checked"),
        );
        results.reveal(index);
      };
      calculations[index] = calculate;
      element.addEventListener("click", () => void calculate());
    }
    // Enter in an edit, the phone keyboard's «Go», runs the calculation.
    mainWindow.notebook.panels[index].addEventListener("keydown", (event) => {
      if (event.key !== "Enter" || event.isComposing || !(event.target instanceof HTMLInputElement))
        return;
      event.preventDefault();
      void calculations[index]?.();
    });
  });

  const link = readResultLink(
    location.search,
    layouts.pages.length,
    () => separator ?? readSeparator(),
  );
  const linkedPage = link === undefined ? 0 : link.page - 1;
  mainWindow.notebook.select(linkedPage);
  // Every page's panel says the same before its first calculation; from
  // here on it follows the page shown.
  mainWindow.notebook.onSelect((page) => checkPanel.show(page));
  // The keyboard starts at the page's tab, unless someone has already
  // stepped into the window while the calculators were loading.
  if (document.activeElement === null || document.activeElement === document.body)
    mainWindow.notebook.tabs[linkedPage].focus();
  finishLoading(root);
  if (link !== undefined) {
    for (const edit of edits(linkedPage)) {
      const text = link.texts.get(edit.id);
      if (text !== undefined) edit.value = text;
    }
    await calculations[linkedPage]?.();
  }
}

keepSiteOffline();
const root = document.getElementById("zemlix");
if (root !== null) {
  start(root).catch((error: unknown) => {
    root.textContent = `Zemlix: ${String(error)}`;
  });
}
