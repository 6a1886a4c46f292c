// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: its frame, the notebook and the four pages, built from
// the designed layouts. At the designed width or wider it shows the window
// as designed; narrower screens get the same elements in one column.
import type { Layouts } from "./core_rows.js";
import { setDesignedBox, setDesignedSize, setFontHeight } from "./controls.js";
import { buildDesignedForm } from "./designed_form.js";
import { createNotebook, type Notebook } from "./notebook.js";

export interface MainWindow {
  notebook: Notebook;
}

export function createMainWindow(host: HTMLElement, layouts: Layouts): MainWindow {
  const frame = layouts.window;
  const element = document.createElement("div");
  element.id = frame.name;
  element.classList.add("window");
  setDesignedSize(element, frame);
  setFontHeight(element, frame.fontPixelHeight);
  // The window's caption names the document, as the title and its heading.
  document.title = frame.caption;
  const caption = document.createElement("h1");
  caption.classList.add("visually-hidden");
  caption.textContent = frame.caption;

  const notebook = createNotebook(
    frame.notebook.name,
    layouts.pages.map((page) => page.caption),
  );
  notebook.element.classList.add("notebook");
  setDesignedBox(notebook.element, frame.notebook);
  setDesignedSize(notebook.element, frame.notebook);
  setFontHeight(notebook.element, frame.notebook.fontPixelHeight);
  layouts.pages.forEach((page, index) => {
    buildDesignedForm(notebook.panels[index], page.controls, page.accessibleDetails, "");
  });
  element.append(caption, notebook.element);
  host.append(element);

  const wide = matchMedia(`(min-width: ${frame.width}px)`);
  const fit = (): void => {
    host.classList.toggle("wide", wide.matches);
  };
  wide.addEventListener("change", fit);
  fit();
  return { notebook };
}
