// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layouts of the window, its pages and the About box, as the build
// wrote them from the core into the page, next to the window built from
// them. They are the same at every start, and reading them here needs no
// call into the calculators, which may still be on their way.
import { writtenElement } from "./written_element.js";

export const layoutsId = "Layouts";

// The layouts as JSON, for the page to check and build on.
export function writtenLayouts(): unknown {
  const data = writtenElement(layoutsId, "script");
  if (data === null) throw new Error("the page holds no layouts");
  return JSON.parse(data.textContent ?? "");
}

// The element that holds `layouts` in the page: a data block, which no
// browser runs. A "<" is escaped so that no text can end the element.
export function layoutsElement(layouts: unknown): HTMLScriptElement {
  const data = document.createElement("script");
  data.id = layoutsId;
  data.type = "application/json";
  data.textContent = JSON.stringify(layouts).replaceAll("<", "\\u003c");
  return data;
}
