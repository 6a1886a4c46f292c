// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: its frame, the notebook and the four pages, built from
// the designed layouts. Where the screen is as wide as the designed window
// and the pointer is fine, it shows the window as designed, in the designed
// tab order. Otherwise the same elements stand in one column in the order
// they stand on the screen: a finger needs targets of 44 px, which the
// designed places have no room for, whatever the width.
import type { Layouts } from "./core_rows.js";
import { setDesignedBox, setDesignedSize, setFontHeight } from "./controls.js";
import { buildDesignedForm } from "./designed_form.js";
import { createNotebook, type Notebook } from "./notebook.js";
import { writtenElement } from "./written_element.js";

export interface MainWindow {
  notebook: Notebook;
}

// The media queries of that rule: the designed window shows where the
// first matches and the second does not. The build writes the same rule
// into a script in front of the window, which applies it before the window
// is first drawn.
export function designedWindowQueries(width: number): { wide: string; coarse: string } {
  return { wide: `(min-width: ${width}px)`, coarse: "(pointer: coarse)" };
}

export function createMainWindow(host: HTMLElement, layouts: Layouts): MainWindow {
  const frame = layouts.window;
  const written = writtenElement(frame.name, "div");
  const notebook = createNotebook(
    frame.notebook.name,
    layouts.pages.map((page) => page.caption),
  );
  const arrangements = layouts.pages.map((page, index) =>
    buildDesignedForm(notebook.panels[index], page.controls, page.accessibleDetails, ""),
  );
  if (written === null) {
    const element = document.createElement("div");
    element.id = frame.name;
    element.classList.add("window");
    setDesignedSize(element, frame);
    setFontHeight(element, frame.fontPixelHeight);
    // The drawn window's caption heads the page; the document's title names
    // the program and the page shown, as tabs, bookmarks and history list it.
    const caption = document.createElement("h1");
    caption.classList.add("visually-hidden");
    caption.textContent = frame.caption;
    notebook.element.classList.add("notebook");
    setDesignedBox(notebook.element, frame.notebook);
    setDesignedSize(notebook.element, frame.notebook);
    setFontHeight(notebook.element, frame.notebook.fontPixelHeight);
    element.append(caption, notebook.element);
    host.append(element);
  }
  const showTitle = (page: number): void => {
    document.title = `Zemlix — ${layouts.pages[page].caption}`;
  };
  notebook.onSelect(showTitle);
  showTitle(notebook.selected());

  const queries = designedWindowQueries(frame.width);
  const wide = matchMedia(queries.wide);
  const coarse = matchMedia(queries.coarse);
  const fit = (): void => {
    const designed = wide.matches && !coarse.matches;
    host.classList.toggle("wide", designed);
    // Moving the focused control out of the document and back drops its
    // focus, which stays where it was.
    const focused = document.activeElement;
    for (const arrange of arrangements) arrange(designed);
    if (focused instanceof HTMLElement && document.activeElement !== focused) {
      focused.focus({ preventScroll: true });
    }
  };
  wide.addEventListener("change", fit);
  coarse.addEventListener("change", fit);
  fit();
  return { notebook };
}
