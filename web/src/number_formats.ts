// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's first number format (which the decimal separator is read
// from) loads its formatting data: 40 to 90 ms of the page's main thread
// here, a pause just after the page has become usable. A worker
// (number_formats.js) does that first format on a thread of its own; where
// the browser shares that data between its threads, the page's own first
// format then takes a fraction of a millisecond. Elsewhere the page pays
// as before.

// Runs `then` once the worker has formatted its number, or has failed, or
// at once where the browser has no workers.
export function loadNumberFormats(then: () => void): void {
  let worker: Worker;
  try {
    worker = new Worker("number_formats.js");
  } catch {
    then();
    return;
  }
  const done = (): void => {
    worker.terminate();
    then();
  };
  worker.addEventListener("message", done, { once: true });
  worker.addEventListener("error", done, { once: true });
}
