// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When the page is ready: every calculation button exists and is enabled.

export const calculateButtons = ["Button1", "Button4", "Button6", "Button8"];

// Run in the page from its first script on (page.addInitScript(watchReady,
// calculateButtons)): records the moment of readiness in
// window.zemlixReadyAt.
export function watchReady(buttons) {
  const ready = () =>
    buttons.every((id) => {
      const button = document.getElementById(id);
      return button !== null && !button.disabled;
    });
  new MutationObserver((_, observer) => {
    if (window.zemlixReadyAt === undefined && ready()) {
      window.zemlixReadyAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, {
    subtree: true,
    childList: true,
    attributes: true,
    attributeFilter: ["disabled"],
  });
}
