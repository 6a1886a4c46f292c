// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A tiny static file server for the browser tests and the benchmarks: serves
// one folder on 127.0.0.1 with the MIME types a browser insists on (module
// scripts, WebAssembly for streaming compilation, the manifest). Run as
// `node static-server.cjs FOLDER PORT`, or use startServer() from a script.
"use strict";

const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");

const mimeTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json; charset=utf-8",
  ".webmanifest": "application/manifest+json; charset=utf-8",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".ico": "image/x-icon",
  ".txt": "text/plain; charset=utf-8",
};

// The file under `root` that a request path names, or null for a path that
// leaves the folder or names nothing.
function fileFor(root, requestUrl) {
  let pathname;
  try {
    pathname = decodeURIComponent(new URL(requestUrl, "http://localhost").pathname);
  } catch {
    return null;
  }
  if (pathname.endsWith("/")) pathname += "index.html";
  const file = path.resolve(root, "." + pathname);
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  try {
    return fs.statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

function handle(root, request, response, onRequest) {
  onRequest(request);
  const file =
    request.method === "GET" || request.method === "HEAD" ? fileFor(root, request.url) : null;
  if (file === null) {
    response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" });
    response.end("not found\n");
    return;
  }
  const type = mimeTypes[path.extname(file).toLowerCase()] || "application/octet-stream";
  // Every response revalidates, so that a rebuilt site is what the tests see.
  response.writeHead(200, {
    "Content-Type": type,
    "Content-Length": fs.statSync(file).size,
    "Cache-Control": "no-cache",
  });
  if (request.method === "HEAD") {
    response.end();
    return;
  }
  fs.createReadStream(file).pipe(response);
}

// Serves `folder` on 127.0.0.1:`port` (0 for any free port); resolves to the
// listening server, whose address().port is the port taken. `onRequest` sees
// every request as it comes.
function startServer(folder, port, onRequest = () => undefined) {
  const root = path.resolve(folder);
  if (!fs.existsSync(path.join(root, "index.html"))) {
    return Promise.reject(
      new Error(`no index.html in ${root}: build the site first (bash scripts/build-web.sh)`),
    );
  }
  const server = http.createServer((request, response) =>
    handle(root, request, response, onRequest),
  );
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

module.exports = { startServer };

if (require.main === module) {
  const [folder, port] = process.argv.slice(2);
  startServer(folder, Number(port || 0)).then(
    (server) =>
      console.log(`serving ${path.resolve(folder)} at http://127.0.0.1:${server.address().port}/`),
    (error) => {
      console.error(error.message);
      process.exit(1);
    },
  );
}
