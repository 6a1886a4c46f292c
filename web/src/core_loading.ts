// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading the calculators. The page says it is loading until they are
// ready; where they cannot load, or the browser lacks what they need, a
// panel says so in place of a silent page, with a retry: a network that
// comes back, or WebAssembly switched on again (some browsers' strict
// security modes switch it off), lets the same page go on.
import { loadCore, type Core } from "./core.js";

// The oldest browsers with everything the page uses: WebAssembly under a
// Content-Security-Policy ('wasm-unsafe-eval'), modal dialogs, ES2022.
const oldestBrowsers = "Chrome и Edge 97, Firefox 102, Safari 16";

// What the page needs and the browser lacks, named for the reader.
function missingFeature(): string | undefined {
  if (typeof WebAssembly !== "object") return "WebAssembly";
  if (typeof HTMLDialogElement !== "function" || !("show" in HTMLDialogElement.prototype))
    return "элемента dialog";
  return undefined;
}

function failurePanel(root: HTMLElement, message: string): Promise<void> {
  const panel = document.createElement("section");
  panel.id = "LoadFailure";
  panel.setAttribute("role", "alert");
  const heading = document.createElement("h2");
  heading.textContent = "Калькуляторы не загрузились";
  const text = document.createElement("p");
  text.textContent = message;
  const retry = document.createElement("button");
  retry.type = "button";
  retry.id = "LoadFailure-retry";
  retry.textContent = "Повторить";
  panel.append(heading, text, retry);
  root.prepend(panel);
  retry.focus();
  return new Promise((resolve) => {
    retry.addEventListener("click", () => {
      panel.remove();
      resolve();
    });
  });
}

function setLoading(root: HTMLElement, loading: boolean): void {
  const status = document.getElementById("Loading");
  if (status !== null) status.hidden = !loading;
  root.setAttribute("aria-busy", String(loading));
}

// Resolves to the loaded calculators, showing the failure panel as often as
// loading fails.
export async function loadCoreOrShowFailure(root: HTMLElement): Promise<Core> {
  for (;;) {
    setLoading(root, true);
    const missing = missingFeature();
    let message: string;
    if (missing === undefined) {
      try {
        return await loadCore();
      } catch (error) {
        message =
          `Не удалось загрузить вычислительное ядро (${String(error)}). ` +
          "Проверьте подключение к сети и нажмите «Повторить».";
      }
    } else {
      message =
        `В этом браузере нет ${missing}, без чего калькуляторы не работают. ` +
        `Подойдут ${oldestBrowsers} и более новые.`;
    }
    setLoading(root, false);
    await failurePanel(root, message);
  }
}

// The calculators are ready: the loading state goes.
export function finishLoading(root: HTMLElement): void {
  document.getElementById("Loading")?.remove();
  root.removeAttribute("aria-busy");
}
