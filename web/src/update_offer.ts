// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The offline copy and its updates. The service worker (sw.js) keeps the
// site; whenever the page becomes visible it looks for a new version, and
// one that has installed is offered in a small banner, «Доступна новая
// версия», and taken only on the user's word: the new worker takes over and
// the page loads again. The page answers the worker's question which version it
// uses (written into index.html at build), so that no cache an open page
// still uses is deleted.

function offerUpdate(waiting: ServiceWorker): void {
  if (document.getElementById("UpdateOffer") !== null) return;
  const banner = document.createElement("div");
  banner.id = "UpdateOffer";
  banner.setAttribute("role", "status");
  const text = document.createElement("span");
  text.textContent = "Доступна новая версия";
  const take = document.createElement("button");
  take.type = "button";
  take.textContent = "Обновить";
  take.addEventListener("click", () => {
    take.disabled = true;
    // Once the new version serves, the page loads again from it.
    waiting.addEventListener("statechange", () => {
      if (waiting.state === "activated") location.reload();
    });
    waiting.postMessage({ type: "skip-waiting" });
  });
  banner.append(text, take);
  document.body.append(banner);
}

async function watchForUpdates(container: ServiceWorkerContainer): Promise<void> {
  const registration = await container.register("sw.js");
  // A new version waits while an older one is active.
  const offerWaiting = (): void => {
    if (registration.waiting !== null && registration.active !== null)
      offerUpdate(registration.waiting);
  };
  offerWaiting();
  registration.addEventListener("updatefound", () => {
    const installing = registration.installing;
    installing?.addEventListener("statechange", () => {
      if (installing.state === "installed") offerWaiting();
    });
  });
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") registration.update().catch(() => undefined);
  });
  (registration.active ?? container.controller)?.postMessage({ type: "started" });
}

export function keepSiteOffline(): void {
  // Absent where the page is not served from a secure origin.
  if (!("serviceWorker" in navigator)) return;
  const container = navigator.serviceWorker;
  const version = document.documentElement.dataset.version;
  container.addEventListener("message", (event: MessageEvent) => {
    const type = (event.data as { type?: unknown } | null)?.type;
    if (type === "version?") event.ports[0]?.postMessage(version);
  });
  watchForUpdates(container).catch(() => undefined);
}
