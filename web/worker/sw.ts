// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The offline copy of the site. Installing keeps every file of this version
// in a cache of its own; requests are answered from the cache, so after one
// visit the page loads and computes with no network.
//
// One download per file: on the first visit the page has just fetched most
// files, so installing takes each from the browser's HTTP cache where it is
// there and matches this version's content (its SHA-256), and downloads only
// the others. A new version waits until the page's user takes it (the page
// offers it); an older version's cache is deleted only when no open page
// says it uses that version.

// scripts/build-web.sh writes the version (from the files' content) and
// each file of the site with the start of its SHA-256 (16 hex digits) into
// these two lines.
const VERSION = "unbuilt";
const SITE_FILES: Record<string, string> = {};

const CACHE_PREFIX = "zemlix-";
const CACHE_NAME = CACHE_PREFIX + VERSION;
// The page itself is kept under its address as well as its file name.
const PAGE_FILE = "index.html";
const PAGE_ADDRESS = "./";
// How long an open page has to say which version it uses.
const ANSWER_WAIT_MS = 2000;
const worker = self as unknown as ServiceWorkerGlobalScope;

async function sha256(response: Response): Promise<string> {
  const digest = await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer());
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, "0")).join("");
}

// The file as this version has it: from the HTTP cache where that holds
// this content, else from the network past the HTTP cache.
async function fetchVersion(address: string, hash: string): Promise<Response> {
  for (const cache of ["force-cache", "reload"] as const) {
    const response = await fetch(address, { cache });
    if (response.ok && (await sha256(response)).startsWith(hash)) return response;
  }
  throw new Error(`${address} is not the file of version ${VERSION}`);
}

async function keepSite(): Promise<void> {
  const cache = await caches.open(CACHE_NAME);
  await Promise.all(
    Object.entries(SITE_FILES).map(async ([file, hash]) => {
      // The page was fetched by its address, not its file name.
      const response = await fetchVersion(file === PAGE_FILE ? PAGE_ADDRESS : file, hash);
      if (file === PAGE_FILE) await cache.put(PAGE_ADDRESS, response.clone());
      await cache.put(file, response);
    }),
  );
}

// The version an open page says it uses, or undefined where it does not say
// in time (a page still loading, or one too old to answer).
function versionOf(client: Client): Promise<string | undefined> {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    const timer = setTimeout(() => resolve(undefined), ANSWER_WAIT_MS);
    channel.port1.onmessage = (event: MessageEvent) => {
      clearTimeout(timer);
      resolve(typeof event.data === "string" ? event.data : undefined);
    };
    client.postMessage({ type: "version?" }, [channel.port2]);
  });
}

async function deleteUnusedCaches(): Promise<void> {
  // Only the newest version deletes: an older one, still active while a
  // newer one waits, would take the newer one's cache for unused.
  const registration = worker.registration;
  if (registration.installing !== null || registration.waiting !== null) return;
  const windows = await worker.clients.matchAll({ type: "window", includeUncontrolled: true });
  const versions = await Promise.all(windows.map(versionOf));
  // A page that cannot say may use any of them.
  if (versions.includes(undefined)) return;
  const used = new Set(versions.map((version) => CACHE_PREFIX + version));
  used.add(CACHE_NAME);
  const names = await caches.keys();
  await Promise.all(
    names
      .filter((name) => name.startsWith(CACHE_PREFIX) && !used.has(name))
      .map((name) => caches.delete(name)),
  );
}

worker.addEventListener("install", (event) => {
  // The first version has no page to disturb and starts at once.
  const first = worker.registration.active === null;
  event.waitUntil(keepSite().then(() => (first ? worker.skipWaiting() : undefined)));
});

worker.addEventListener("activate", (event) => {
  // The page of the first visit comes under this version too: a new version
  // then waits for its user's word rather than for no page to be open.
  event.waitUntil(Promise.all([worker.clients.claim(), deleteUnusedCaches()]));
});

worker.addEventListener("message", (event) => {
  const type = (event.data as { type?: unknown } | null)?.type;
  // The page's user took the new version.
  if (type === "skip-waiting") event.waitUntil(worker.skipWaiting());
  // A page has started: the caches no open page uses can go.
  else if (type === "started") event.waitUntil(deleteUnusedCaches());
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
      // A page of an older version, still open, may ask for a file this
      // version does not have.
      .then((cached) => cached ?? caches.match(request, options))
      .then((cached) => cached ?? fetch(request)),
  );
});
