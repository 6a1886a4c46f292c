// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the main window into the built site's index.html, so that the page
// shows the designed window (its buttons disabled) before the calculators
// have loaded, and without JavaScript. The window is what the page's own
// scripts build: they run here under Node, on jsdom, with the compiled core
// answering for its layouts and its start. Also writes wide.js, which picks
// the designed or the one-column layout before the window is first drawn.
//   node web/tools/prerender-window.mjs build-web/site
import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { JSDOM } from "jsdom";

const site = path.resolve(process.argv[2] ?? "");
const indexFile = path.join(site, "index.html");
const html = fs.readFileSync(indexFile, "utf8");
const dom = new JSDOM(html);
const { window } = dom;
// The page's modules use the browser's globals.
for (const name of ["window", "document", "HTMLElement", "HTMLInputElement", "Node"]) {
  globalThis[name] = name === "window" ? window : window[name];
}
// No screen: the width is decided in the browser by wide.js.
window.matchMedia = () => ({ matches: false, addEventListener: () => undefined });
globalThis.matchMedia = window.matchMedia;

// The site's scripts are ES modules in files named .js.
const marker = path.join(site, "package.json");
fs.writeFileSync(marker, '{ "type": "module" }\n');
try {
  const { loadCore } = await import(pathToFileURL(path.join(site, "core.js")).href);
  const { prepareMainWindow } = await import(
    pathToFileURL(path.join(site, "prepared_window.js")).href
  );
  const { designedWindowQueries } = await import(
    pathToFileURL(path.join(site, "main_window.js")).href
  );
  const core = await loadCore({
    wasmBinary: new Uint8Array(fs.readFileSync(path.join(site, "zemlix_core.wasm"))),
  });
  const layouts = core.layouts();
  const root = window.document.getElementById("zemlix");
  prepareMainWindow(root, layouts, core.start());
  // An edit's text goes into the markup as its value attribute.
  for (const edit of root.querySelectorAll("input")) edit.defaultValue = edit.value;

  // The rule of main_window.ts, with its own queries.
  const { wide, coarse } = designedWindowQueries(layouts.window.width);
  fs.writeFileSync(
    path.join(site, "wide.js"),
    "const root = document.currentScript.parentElement;\n" +
      `const designed = matchMedia(${JSON.stringify(wide)}).matches && !matchMedia(${JSON.stringify(coarse)}).matches;\n` +
      'root.classList.toggle("wide", designed);\n',
  );
  const script = window.document.createElement("script");
  script.src = "wide.js";
  root.prepend(script);

  const main = /<main id="zemlix">[\s\S]*?<\/main>/;
  const title = /<title>[^<]*<\/title>/;
  // wide.js holds up the window's markup until it has run: asked for next
  // to the styles, not behind the modules that the head asks for first.
  const styles = /( *)<link rel="stylesheet" href="styles.css" \/>\n/;
  if (!main.test(html) || !title.test(html) || !styles.test(html))
    throw new Error("index.html has no <main>, <title> or style sheet");
  const titleElement = window.document.createElement("title");
  titleElement.textContent = window.document.title;
  fs.writeFileSync(
    indexFile,
    html
      .replace(main, () => root.outerHTML)
      .replace(title, () => titleElement.outerHTML)
      .replace(
        styles,
        (link, indent) => `${link}${indent}<link rel="preload" href="wide.js" as="script" />\n`,
      ),
  );
} finally {
  fs.rmSync(marker);
}
