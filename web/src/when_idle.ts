// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a task once the browser has shown what is pending and has time to
// spare; where it cannot say when that is (Safari), after the next frame.
// A busy machine may leave no spare time between frames for seconds, so
// the task waits for it at most this long.
const longestWait = 500;

export function whenIdle(task: () => void): void {
  if ("requestIdleCallback" in window) requestIdleCallback(() => task(), { timeout: longestWait });
  else requestAnimationFrame(() => setTimeout(task));
}
