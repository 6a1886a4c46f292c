// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A tiny static file server for the browser tests and the benchmarks: serves
// one folder on 127.0.0.1 as a host would, with the MIME types a browser
// insists on (module scripts, WebAssembly for streaming compilation, the
// manifest), gzip and validators. Run as
// `node static-server.cjs FOLDER PORT`, or use startServer() from a script.
"use strict";

const crypto = require("node:crypto");
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const zlib = require("node:zlib");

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

// What a host compresses: everything but the pictures, which are
// compressed already.
const compressed = new Set([".png", ".ico"]);

// A file's body as sent, compressed where the browser takes gzip (as hosts
// send it), with a validator from its content: a browser that has that body
// answers the validator and gets 304 with no body instead. Each content is
// compressed once, as a host keeps it compressed, so that the time of a
// page load is not the server's.
const gzipped = new Map();
function representation(file, acceptEncoding) {
  const content = fs.readFileSync(file);
  const tag = crypto.createHash("sha256").update(content).digest("base64url");
  const gzip =
    !compressed.has(path.extname(file).toLowerCase()) && /\bgzip\b/.test(acceptEncoding ?? "");
  return gzip
    ? {
        body: gzipped.get(tag) ?? gzipped.set(tag, zlib.gzipSync(content)).get(tag),
        tag: `"${tag}-gzip"`,
        encoding: { "Content-Encoding": "gzip" },
      }
    : { body: content, tag: `"${tag}"`, encoding: {} };
}

function handle(root, request, response, onResponse) {
  const file =
    request.method === "GET" || request.method === "HEAD" ? fileFor(root, request.url) : null;
  if (file === null) {
    onResponse(request, 404);
    response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" });
    response.end("not found\n");
    return;
  }
  const { body, tag, encoding } = representation(file, request.headers["accept-encoding"]);
  // Every response revalidates, so that a rebuilt site is what the tests see.
  const headers = { "Cache-Control": "no-cache", ETag: tag, Vary: "Accept-Encoding" };
  if (request.headers["if-none-match"] === tag) {
    onResponse(request, 304);
    response.writeHead(304, headers);
    response.end();
    return;
  }
  onResponse(request, 200);
  const type = mimeTypes[path.extname(file).toLowerCase()] || "application/octet-stream";
  response.writeHead(200, {
    ...headers,
    ...encoding,
    "Content-Type": type,
    "Content-Length": body.length,
  });
  response.end(request.method === "HEAD" ? undefined : body);
}

// Serves `folder` on 127.0.0.1:`port` (0 for any free port); resolves to the
// listening server, whose address().port is the port taken. `onResponse`
// sees every request with the status it is answered with.
function startServer(folder, port, onResponse = () => undefined) {
  const root = path.resolve(folder);
  if (!fs.existsSync(path.join(root, "index.html"))) {
    return Promise.reject(
      new Error(`no index.html in ${root}: build the site first (bash scripts/build-web.sh)`),
    );
  }
  const server = http.createServer((request, response) =>
    handle(root, request, response, onResponse),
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
