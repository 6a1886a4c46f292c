// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A link to a result: the address names the page (1 to 4 in notebook order),
// the decimal separator the texts were typed with and the texts of its
// edits, ?page=2&separator=%2C&Edit5=14%2C2&Edit6=50&Edit7=200, so that
// opening it shows the same page with the same texts and runs the same
// calculation. Anything else in the address is ignored.

import { whenIdle } from "./when_idle.js";

export interface ResultLink {
  page: number;
  texts: Map<string, string>;
}

// Above this many characters the browser takes a noticeable while over a
// new address (a fifth of a second for a pasted megabyte): such an address
// is made and written once the calculation and its boxes are on screen.
const LONG_ADDRESS = 65536;
// Counts the addresses shown, so that a long one written late never
// replaces one shown after it.
let addressesShown = 0;

export function showResultLink(page: number, separator: string, edits: HTMLInputElement[]): void {
  const texts = edits.map((edit) => [edit.id, edit.value]);
  const shown = ++addressesShown;
  const write = (): void => {
    if (shown !== addressesShown) return;
    const query = new URLSearchParams({ page: String(page), separator });
    for (const [id, text] of texts) query.append(id, text);
    history.replaceState(null, "", `?${query.toString()}`);
  };
  if (texts.reduce((length, [, text]) => length + text.length, 0) <= LONG_ADDRESS) write();
  else whenIdle(write);
}

// Where the link's separator is not the reader's, the two trade places in
// every text: 14,2 made with a comma reads 14.2 with a point, and a text
// that its maker's separator refused is refused here too.
function convert(text: string, from: string | undefined, to: string): string {
  if (from === undefined || [...from].length !== 1 || from === to) return text;
  return [...text].map((char) => (char === from ? to : char === to ? from : char)).join("");
}

// The page and the texts of the address for a reader whose separator is
// `separator`, or nothing where it names no page of `pageCount`. A
// parameter given twice is ambiguous and is dropped.
export function readResultLink(
  search: string,
  pageCount: number,
  separator: () => string,
): ResultLink | undefined {
  const query = new URLSearchParams(search);
  const single = (name: string): string | undefined => {
    const values = query.getAll(name);
    return values.length === 1 ? values[0] : undefined;
  };
  const pageText = single("page");
  const pages = Array.from({ length: pageCount }, (_, index) => index + 1);
  const page = pages.find((number) => String(number) === pageText);
  if (page === undefined) return undefined;
  const linkSeparator = single("separator");
  const texts = new Map<string, string>();
  for (const name of new Set(query.keys())) {
    const text = single(name);
    if (name !== "page" && name !== "separator" && text !== undefined)
      texts.set(name, convert(text, linkSeparator, separator()));
  }
  return { page, texts };
}
