// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A link to a result: the address names the page (1 to 4 in notebook order)
// and the texts of its edits, ?page=2&Edit5=14&Edit6=50&Edit7=200, so that
// opening it shows the same page with the same texts and runs the same
// calculation. Anything else in the address is ignored.

export interface ResultLink {
  page: number;
  texts: Map<string, string>;
}

export function showResultLink(page: number, edits: HTMLInputElement[]): void {
  const query = new URLSearchParams({ page: String(page) });
  for (const edit of edits) query.append(edit.id, edit.value);
  history.replaceState(null, "", `?${query.toString()}`);
}

// The page and the texts of the address, or nothing where it names no page
// of `pageCount`. A parameter given twice is ambiguous and is dropped.
export function readResultLink(search: string, pageCount: number): ResultLink | undefined {
  const query = new URLSearchParams(search);
  const single = (name: string): string | undefined => {
    const values = query.getAll(name);
    return values.length === 1 ? values[0] : undefined;
  };
  const pageText = single("page");
  const pages = Array.from({ length: pageCount }, (_, index) => index + 1);
  const page = pages.find((number) => String(number) === pageText);
  if (page === undefined) return undefined;
  const texts = new Map<string, string>();
  for (const name of new Set(query.keys())) {
    const text = single(name);
    if (name !== "page" && text !== undefined) texts.set(name, text);
  }
  return { page, texts };
}
