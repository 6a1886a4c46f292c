// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shapes of what the calculators' core hands over as JSON: the designed
// layouts of the window, its pages and the About box, and the events a
// handler produced. The page builds itself from these and nothing else.

// What a button does to the window itself: show the About box or close.
export type WindowAction = "" | "about" | "close";

export type ControlKind = "Label" | "Edit" | "Button" | "GroupBox" | "Image" | "Panel";
export type FontColour = "WindowText" | "Blue" | "Red";

export interface FontRow {
  pixelHeight: number;
  colour: FontColour;
  bold: boolean;
}

export interface ControlRow {
  kind: ControlKind;
  name: string;
  parent: string;
  left: number;
  top: number;
  width: number;
  height: number;
  text: string;
  font: FontRow | null;
  tabOrder: number;
  handler: string;
  stretch: boolean;
  wordWrap: boolean;
  defaultButton: boolean;
  windowAction: WindowAction;
}

export interface AccessibleDetailRow {
  control: string;
  captionLabel: string;
  description: string;
}

export interface PageRows {
  caption: string;
  controls: ControlRow[];
  accessibleDetails: AccessibleDetailRow[];
  // The labels that its calculation fills, the heading first.
  resultLabels: string[];
}

// A window, a dialog or the notebook: its size and the height of the font
// that its controls inherit.
export interface FrameRow {
  name: string;
  width: number;
  height: number;
  fontPixelHeight: number;
}

export interface Layouts {
  window: FrameRow & { caption: string; notebook: FrameRow & { left: number; top: number } };
  pages: PageRows[];
  about: FrameRow & { caption: string } & Omit<PageRows, "caption" | "resultLabels">;
}

export type BoxKind = "message" | "error" | "math";

export type CoreEvent =
  | { write: string; text: string }
  | { box: BoxKind; caption: string; text: string };

// An SVG element of the check's plot, placed by the core: its tag, its
// attributes (class included) and its text.
export interface PlotShape {
  tag: "line" | "path" | "rect" | "text";
  attrs: Record<string, string>;
  text: string;
}

export interface CheckPlot {
  viewBox: string;
  label: string;
  shapes: PlotShape[];
}

export interface CheckComparison {
  caption: string;
  head: string[];
  rows: string[][];
}

export interface CheckFile {
  format: string;
  text: string;
  name: string;
  type: string;
}

// The check panel of one page: "none" before its first calculation,
// "stopped" while its results are a stopped calculation's.
export interface CheckPanelRows {
  title: string;
  powerLabel: string;
  defaultPower: string;
  filesLabel: string;
  state: "none" | "stopped" | "checked";
  notice: string;
  lines: string[];
  comparison: CheckComparison | null;
  plot: CheckPlot | null;
  files: CheckFile[];
}
