// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A slower processor for the page, as Chromium's developer tools emulate
// one: every task of its renderer takes `rate` times as long. The figures
// of one machine then say something of a slower one, a phone's say (its
// network is not slowed).

// Slows `page` down before its first navigation; a rate of 1 leaves it be.
export async function slowDownProcessor(page, rate) {
  if (rate === 1) return;
  const session = await page.context().newCDPSession(page);
  await session.send("Emulation.setCPUThrottlingRate", { rate });
}
