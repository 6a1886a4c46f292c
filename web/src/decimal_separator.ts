// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The decimal separator of the browser's language: the one that the user
// types and reads, as the window takes it from the regional settings.
export function decimalSeparator(language: string): string {
  try {
    const parts = new Intl.NumberFormat(language).formatToParts(1.5);
    return parts.find((part) => part.type === "decimal")?.value ?? ".";
  } catch {
    // A language tag that Intl refuses.
    return ".";
  }
}
