// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows in each empty number edit the decimal separator that it expects, as
// a number of that shape: the calculations read numbers with the browser
// language's separator only.
export function hintSeparator(edits: HTMLInputElement[], separator: string): void {
  for (const edit of edits) edit.placeholder = `0${separator}0`;
}
