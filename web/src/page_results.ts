// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The result lines of each page as they relate to its inputs. Once an input
// changes, or a calculation stops with a box, the lines still show the last
// completed calculation's numbers, which belong to other inputs: they are
// dimmed and described as such until the next completed calculation. Their
// texts stay exactly what the core wrote; the note stands apart and is
// referenced. The check panel, which shows the page selected, follows.
import type { PageRows } from "./core_rows.js";
import type { Notebook } from "./notebook.js";

export interface PageResults {
  // Marks the page's results as belonging to its current inputs or not.
  markStale(page: number, stale: boolean): void;
  // Brings the page's results into view where the window is one column.
  reveal(page: number): void;
}

export interface StaleMark {
  markStale(stale: boolean): void;
}

export const staleNoteId = "StaleNote";

export function createPageResults(
  host: HTMLElement,
  pages: PageRows[],
  notebook: Notebook,
  checkPanel: StaleMark,
): PageResults {
  const note = document.createElement("p");
  note.id = staleNoteId;
  note.hidden = true;
  note.textContent = "Результаты получены для прежних данных: выполните расчет снова.";
  host.append(note);

  const labels = (page: number): HTMLElement[] =>
    pages[page].resultLabels.flatMap((name) => document.getElementById(name) ?? []);
  const stalePages = new Set<number>();
  const markStale = (page: number, stale: boolean): void => {
    if (stale) stalePages.add(page);
    else stalePages.delete(page);
    for (const label of labels(page)) {
      label.classList.toggle("stale", stale);
      if (stale) label.setAttribute("aria-describedby", staleNoteId);
      else label.removeAttribute("aria-describedby");
    }
    if (page === notebook.selected()) checkPanel.markStale(stale);
  };
  notebook.panels.forEach((panel, page) =>
    panel.addEventListener("input", () => {
      if (!stalePages.has(page)) markStale(page, true);
    }),
  );
  notebook.onSelect((page) => checkPanel.markStale(stalePages.has(page)));

  return {
    markStale,
    reveal: (page) => {
      if (host.classList.contains("wide")) return;
      const shown = labels(page).filter((label) => label.textContent !== "");
      // The last line first, then the heading: the heading stays in view
      // where the screen has no room for all of them.
      shown.at(-1)?.scrollIntoView({ block: "nearest" });
      shown[0]?.scrollIntoView({ block: "nearest" });
    },
  };
}
