// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tabbed notebook: one tab per page in one row, one panel per page. The
// tabs follow the usual keyboard pattern: Tab reaches the selected tab, the
// arrow keys, Home and End move between tabs and show their pages.
import { writtenElement } from "./written_element.js";

export interface Notebook {
  element: HTMLElement;
  tabs: HTMLElement[];
  panels: HTMLElement[];
  select(index: number): void;
  // The index of the page shown.
  selected(): number;
  // Calls `listener` with the page's index whenever a page is selected.
  onSelect(listener: (index: number) => void): void;
}

// The notebook as the HTML holds it, with its tabs and pages, or built.
function notebookElements(
  id: string,
  captions: string[],
): Pick<Notebook, "element" | "tabs" | "panels"> {
  const tabId = (index: number): string => `${id}-tab${index + 1}`;
  const panelId = (index: number): string => `${id}-page${index + 1}`;
  const written = writtenElement(id, "div");
  const writtenTabs = captions.map((_, index) => writtenElement(tabId(index), "button"));
  const writtenPanels = captions.map((_, index) => writtenElement(panelId(index), "div"));
  if (written !== null && !writtenTabs.includes(null) && !writtenPanels.includes(null)) {
    return {
      element: written,
      tabs: writtenTabs.filter((tab) => tab !== null),
      panels: writtenPanels.filter((panel) => panel !== null),
    };
  }

  const element = document.createElement("div");
  element.id = id;
  const tabList = document.createElement("div");
  tabList.setAttribute("role", "tablist");
  element.append(tabList);
  const tabs: HTMLElement[] = [];
  const panels: HTMLElement[] = [];
  captions.forEach((caption, index) => {
    const tab = document.createElement("button");
    tab.type = "button";
    tab.id = tabId(index);
    tab.setAttribute("role", "tab");
    tab.textContent = caption;
    const panel = document.createElement("div");
    panel.id = panelId(index);
    panel.setAttribute("role", "tabpanel");
    panel.setAttribute("aria-labelledby", tab.id);
    panel.classList.add("page");
    tab.setAttribute("aria-controls", panel.id);
    tabList.append(tab);
    element.append(panel);
    tabs.push(tab);
    panels.push(panel);
  });
  return { element, tabs, panels };
}

export function createNotebook(id: string, captions: string[]): Notebook {
  const { element, tabs, panels } = notebookElements(id, captions);
  const listeners: ((index: number) => void)[] = [];
  let shown = 0;
  const select = (chosen: number): void => {
    shown = chosen;
    tabs.forEach((tab, index) => {
      const selected = index === chosen;
      tab.setAttribute("aria-selected", String(selected));
      tab.tabIndex = selected ? 0 : -1;
      panels[index].hidden = !selected;
    });
    for (const listener of listeners) listener(chosen);
  };

  const keyTargets: Record<string, (current: number) => number> = {
    ArrowLeft: (current) => (current === 0 ? tabs.length : current) - 1,
    ArrowRight: (current) => (current + 1) % tabs.length,
    Home: () => 0,
    End: () => tabs.length - 1,
  };
  tabs.forEach((tab, index) => {
    tab.addEventListener("click", () => select(index));
    tab.addEventListener("keydown", (event) => {
      const target = keyTargets[event.key];
      if (target === undefined) return;
      event.preventDefault();
      const next = target(index);
      select(next);
      tabs[next].focus();
    });
  });
  select(0);
  return {
    element,
    tabs,
    panels,
    select,
    selected: () => shown,
    onSelect: (listener) => listeners.push(listener),
  };
}
