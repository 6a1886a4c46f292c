// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The build runs the code that builds the window and its check panel under
// Node, and writes what it built into index.html. At start the page takes those elements over by their ids
// instead of building them again: a second copy would throw away what the
// browser has already styled, laid out and drawn, and what was typed
// meanwhile. Only the listeners, which markup cannot hold, are added.

// The element with `id` where the HTML holds it as `tag`, otherwise null:
// then the caller builds it.
export function writtenElement<K extends keyof HTMLElementTagNameMap>(
  id: string,
  tag: K,
): HTMLElementTagNameMap[K] | null {
  const element = document.getElementById(id);
  return element?.localName === tag ? (element as HTMLElementTagNameMap[K]) : null;
}
