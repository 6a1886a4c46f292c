// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One element per designed control, with the control's name as its id. The
// designed place and size travel as CSS custom properties, which the styles
// use where the designed window is shown and ignore in the single column of
// a narrow screen.
import type { AccessibleDetailRow, ControlRow, FontRow } from "./core_rows.js";

export interface ControlContext {
  // Put before every id, so that the About box's Label1 is not the page's.
  idPrefix: string;
  details: AccessibleDetailRow[];
}

export function setDesignedBox(element: HTMLElement, row: Pick<ControlRow, "left" | "top">): void {
  element.style.setProperty("--left", `${row.left}px`);
  element.style.setProperty("--top", `${row.top}px`);
}

export function setDesignedSize(
  element: HTMLElement,
  row: Pick<ControlRow, "width" | "height">,
): void {
  element.classList.add("sized");
  element.style.setProperty("--width", `${row.width}px`);
  element.style.setProperty("--height", `${row.height}px`);
}

export function setFontHeight(element: HTMLElement, pixelHeight: number): void {
  element.classList.add("own-font");
  element.style.setProperty("--font-size", `${pixelHeight}px`);
}

function applyFont(element: HTMLElement, font: FontRow): void {
  setFontHeight(element, font.pixelHeight);
  element.classList.add(`colour-${font.colour}`);
  if (font.bold) element.classList.add("bold");
}

// The window's pictures are named as its resources (":/name.bmp"); the site
// keeps each as name.png, with name@2x.png for screens of twice the density.
function pictureFiles(resource: string): { src: string; srcset: string } {
  const base = resource.replace(/^:\//, "").replace(/\.bmp$/, "");
  return {
    src: `pictures/${base}.png`,
    srcset: `pictures/${base}.png 1x, pictures/${base}@2x.png 2x`,
  };
}

function detailOf(context: ControlContext, name: string): AccessibleDetailRow | undefined {
  return context.details.find((detail) => detail.control === name);
}

function captionedControl(context: ControlContext, label: string): string | undefined {
  return context.details.find((detail) => detail.captionLabel === label)?.control;
}

function makeElement(row: ControlRow, context: ControlContext): HTMLElement {
  switch (row.kind) {
    case "Label": {
      const captioned = captionedControl(context, row.name);
      if (captioned === undefined) {
        const label = document.createElement("div");
        label.textContent = row.text;
        return label;
      }
      const caption = document.createElement("label");
      caption.htmlFor = context.idPrefix + captioned;
      caption.textContent = row.text;
      return caption;
    }
    case "Edit": {
      const edit = document.createElement("input");
      edit.type = "text";
      edit.inputMode = "decimal";
      edit.autocomplete = "off";
      // As attributes, so that the window written into the HTML at build has
      // them. The phone's Enter key runs the page's calculation.
      edit.setAttribute("spellcheck", "false");
      edit.setAttribute("enterkeyhint", "go");
      // The text the window is built with: what is typed differs from it.
      edit.defaultValue = row.text;
      return edit;
    }
    case "Button": {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = row.text;
      // Until its handler is bound, a button would do nothing.
      button.disabled = row.handler !== "";
      return button;
    }
    case "GroupBox": {
      // A frame whose caption names the group.
      const group = document.createElement("div");
      group.setAttribute("role", "group");
      const caption = document.createElement("span");
      caption.id = `${context.idPrefix}${row.name}-caption`;
      caption.classList.add("group-caption");
      caption.textContent = row.text;
      group.setAttribute("aria-labelledby", caption.id);
      group.append(caption);
      return group;
    }
    case "Image": {
      const image = document.createElement("img");
      // The window's first frame shows without waiting for its pictures to
      // be decoded: that wait was half of the time to the first paint.
      image.setAttribute("decoding", "async");
      const files = pictureFiles(row.text);
      image.src = files.src;
      image.srcset = files.srcset;
      image.alt = detailOf(context, row.name)?.description ?? "";
      return image;
    }
    case "Panel":
      return document.createElement("div");
  }
}

// Labels size themselves to their texts, and a picture that is not
// stretched shows at its own size; everything else has its designed size.
function keepsDesignedSize(row: ControlRow): boolean {
  switch (row.kind) {
    case "Label":
      return row.wordWrap;
    case "Image":
      return row.stretch;
    default:
      return true;
  }
}

// The control as the HTML holds it, or built.
export function createControl(row: ControlRow, context: ControlContext): HTMLElement {
  const id = context.idPrefix + row.name;
  const written = document.getElementById(id);
  if (written?.classList.contains("control") && written.classList.contains(row.kind))
    return written;
  const element = makeElement(row, context);
  element.id = id;
  element.classList.add("control", row.kind);
  if (row.wordWrap) element.classList.add("word-wrap");
  setDesignedBox(element, row);
  if (keepsDesignedSize(row)) setDesignedSize(element, row);
  if (row.font !== null) applyFont(element, row.font);
  return element;
}
