// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser tests: Debian's Chromium (never a downloaded browser) against
// the built site in build-web/site, served on 127.0.0.1 by a small static
// server on a free port.
"use strict";

const { execFileSync } = require("node:child_process");
const path = require("node:path");
const { defineConfig } = require("@playwright/test");
const { chromiumArguments } = require("./tests/support/chromium.cjs");

const repository = path.resolve(__dirname, "..");
const site = process.env.ZEMLIX_WEB_SITE || path.join(repository, "build-web", "site");

// The workers load this file again and inherit the runner's environment, so
// the port picked here once is the one they all use.
if (!process.env.ZEMLIX_WEB_PORT) {
  const freePort = `const s = require("node:net").createServer();
    s.listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); });`;
  process.env.ZEMLIX_WEB_PORT = execFileSync(process.execPath, ["-e", freePort], {
    encoding: "utf8",
  }).trim();
}
const origin = `http://127.0.0.1:${process.env.ZEMLIX_WEB_PORT}`;

module.exports = defineConfig({
  testDir: "tests",
  testMatch: "*.test.cjs",
  outputDir: path.join(repository, "build-web", "test-results"),
  fullyParallel: true,
  workers: 2,
  forbidOnly: true,
  reporter: [["list"]],
  webServer: {
    command: `node tests/support/static-server.cjs "${site}" ${process.env.ZEMLIX_WEB_PORT}`,
    url: `${origin}/`,
    reuseExistingServer: false,
    stdout: "ignore",
    stderr: "pipe",
  },
  use: {
    baseURL: `${origin}/`,
    browserName: "chromium",
    locale: "ru-RU",
    viewport: { width: 1280, height: 800 },
    launchOptions: {
      executablePath: process.env.ZEMLIX_CHROMIUM || "/usr/bin/chromium",
      args: chromiumArguments,
    },
    trace: "off",
    screenshot: "only-on-failure",
  },
});
