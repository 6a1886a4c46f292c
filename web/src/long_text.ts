// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A text of any length in an element, such as a box quoting a pasted
// megabyte of digits. Laying out a long unbroken run takes the browser
// seconds, so a long text goes into pieces that are laid out only where
// they scroll into view (content-visibility), while the element's text,
// a selection of it and what a screen reader reads stay the whole text.

// Texts up to this length are written as they are.
const longTextLength = 1000;
const pieceLength = 4000;

export function writeText(element: HTMLElement, text: string): void {
  const long = text.length > longTextLength;
  element.classList.toggle("long-text", long);
  if (!long) {
    element.textContent = text;
    element.removeAttribute("tabindex");
    return;
  }
  const pieces: HTMLElement[] = [];
  for (let start = 0; start < text.length; start += pieceLength) {
    const piece = document.createElement("span");
    piece.classList.add("text-piece");
    piece.textContent = text.slice(start, start + pieceLength);
    pieces.push(piece);
  }
  element.replaceChildren(...pieces);
  // The area scrolls, and the keyboard reaches it to scroll it.
  element.tabIndex = 0;
}
