// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the shapes of what the core hands over as JSON before the page
// builds on it: a core of another version, or a fault on its side, stops
// with a message that names the field, not with an element that is silently
// missing later.
import type { CheckPanelRows, CoreEvent, Layouts } from "./core_rows.js";

type Check = (value: unknown, path: string) => void;

function fail(path: string, expected: string): never {
  throw new TypeError(`the core's ${path} is not ${expected}`);
}

const ofType =
  (type: "string" | "number" | "boolean"): Check =>
  (value, path) => {
    if (typeof value !== type) fail(path, `a ${type}`);
  };
const text = ofType("string");
const number = ofType("number");
const flag = ofType("boolean");

const oneOf =
  (...values: string[]): Check =>
  (value, path) => {
    if (!values.includes(value as string))
      fail(path, `one of ${values.map((known) => JSON.stringify(known)).join(", ")}`);
  };

const orNull =
  (check: Check): Check =>
  (value, path) => {
    if (value !== null) check(value, path);
  };

const list =
  (check: Check): Check =>
  (value, path) => {
    if (!Array.isArray(value)) fail(path, "a list");
    value.forEach((item, index) => check(item, `${path}[${index}]`));
  };

const object =
  (fields: Record<string, Check>): Check =>
  (value, path) => {
    if (typeof value !== "object" || value === null || Array.isArray(value))
      fail(path, "an object");
    for (const [name, check] of Object.entries(fields))
      check((value as Record<string, unknown>)[name], `${path}.${name}`);
  };

const texts = list(text);

const control = object({
  kind: oneOf("Label", "Edit", "Button", "GroupBox", "Image", "Panel"),
  name: text,
  parent: text,
  left: number,
  top: number,
  width: number,
  height: number,
  text,
  font: orNull(
    object({ pixelHeight: number, colour: oneOf("WindowText", "Blue", "Red"), bold: flag }),
  ),
  tabOrder: number,
  handler: text,
  stretch: flag,
  wordWrap: flag,
  defaultButton: flag,
  windowAction: oneOf("", "about", "close"),
});

const designed = {
  controls: list(control),
  accessibleDetails: list(object({ control: text, captionLabel: text, description: text })),
};

const frame = { name: text, width: number, height: number, fontPixelHeight: number };

const layouts = object({
  window: object({
    ...frame,
    caption: text,
    notebook: object({ ...frame, left: number, top: number }),
  }),
  pages: list(object({ caption: text, ...designed, resultLabels: texts })),
  about: object({ ...frame, caption: text, ...designed }),
});

const event: Check = (value, path) =>
  object(
    typeof value === "object" && value !== null && "write" in value
      ? { write: text, text }
      : { box: oneOf("message", "error", "math"), caption: text, text },
  )(value, path);

const checkPanel = object({
  title: text,
  powerLabel: text,
  defaultPower: text,
  filesLabel: text,
  state: oneOf("none", "stopped", "checked"),
  notice: text,
  lines: texts,
  comparison: orNull(object({ caption: text, head: texts, rows: list(texts) })),
  plot: orNull(
    object({
      viewBox: text,
      label: text,
      shapes: list(
        object({
          tag: oneOf("line", "path", "rect", "text"),
          attrs: (value, path) => {
            object({})(value, path);
            for (const [name, attribute] of Object.entries(value as object))
              text(attribute, `${path}.${name}`);
          },
          text,
        }),
      ),
    }),
  ),
  files: list(object({ format: text, text, name: text, type: text })),
});

function checked<T>(check: Check, name: string): (value: unknown) => T {
  return (value) => {
    check(value, name);
    return value as T;
  };
}

export const validLayouts = checked<Layouts>(layouts, "layouts");
export const validEvents = checked<CoreEvent[]>(list(event), "events");
export const validCheckPanel = checked<CheckPanelRows>(checkPanel, "check panel");
