// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A `test` whose site is a copy of its own, served by a server of its own:
// a test may deploy a new version into it, or count the files downloaded
// from it, without reaching any other test.
"use strict";

const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { test: siteTest } = require("./site.cjs");
const { startServer } = require("./static-server.cjs");

const site =
  process.env.ZEMLIX_WEB_SITE || path.resolve(__dirname, "..", "..", "..", "build-web", "site");

const test = siteTest.extend({
  siteCopy: async ({}, use) => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "zemlix-site-"));
    fs.cpSync(site, folder, { recursive: true });
    // The paths whose file was sent whole, each with how often; a
    // revalidation answered 304 sends nothing and is not counted.
    const downloads = new Map();
    const server = await startServer(folder, 0, (request, status) => {
      if (status !== 200) return;
      const pathname = new URL(request.url, "http://localhost").pathname;
      downloads.set(pathname, (downloads.get(pathname) ?? 0) + 1);
    });
    await use({ folder, origin: `http://127.0.0.1:${server.address().port}`, downloads });
    server.close();
    fs.rmSync(folder, { recursive: true, force: true });
  },
  baseURL: async ({ siteCopy }, use) => use(`${siteCopy.origin}/`),
});

module.exports = { test };
