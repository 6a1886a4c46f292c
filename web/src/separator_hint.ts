// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows in each empty number edit, the pages' and the check's power, the
// decimal separator that it expects, as a number of that shape: the
// calculations read numbers with the browser language's separator only.
export function hintSeparator(container: HTMLElement, separator: string): void {
  for (const edit of container.querySelectorAll("input")) edit.placeholder = `0${separator}0`;
}
