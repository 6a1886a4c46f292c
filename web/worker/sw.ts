// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The offline copy of the site. Installing keeps every file of this version
// in a cache of its own; activating deletes the caches of older versions.
// Requests are answered from the cache, so after one visit the page loads
// and computes with no network.

// scripts/build-web.sh writes the version (from the files' content) and the
// list of the site's files into these two lines.
const VERSION = "unbuilt";
const SITE_FILES: string[] = ["./"];

const CACHE_PREFIX = "zemlix-";
const CACHE_NAME = CACHE_PREFIX + VERSION;
const worker = self as unknown as ServiceWorkerGlobalScope;

worker.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE_NAME)
      // Past the browser's HTTP cache, which may still hold older files.
      .then((cache) =>
        cache.addAll(SITE_FILES.map((file) => new Request(file, { cache: "reload" }))),
      )
      .then(() => worker.skipWaiting()),
  );
});

worker.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith(CACHE_PREFIX) && name !== CACHE_NAME)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => worker.clients.claim()),
  );
});

worker.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== worker.location.origin) return;
  // A link to a result is the page itself with its texts in the query.
  const options = { ignoreSearch: request.mode === "navigate" };
  event.respondWith(
    caches
      .open(CACHE_NAME)
      .then((cache) => cache.match(request, options))
      .then((cached) => cached ?? fetch(request)),
  );
});
