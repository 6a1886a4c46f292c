// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the main window, the check panel and the layouts they are built
// from into the built site's index.html, so that the page shows the designed window (its buttons
// disabled) before the calculators have loaded, and without JavaScript. The window is what the page's own
// scripts build: they run here under Node, on jsdom, with the compiled core
// answering for its layouts, its start and the panel's first state. A script in front of it picks
// the designed or the one-column layout before the window is first drawn.
//   node web/tools/prerender-window.mjs build-web/site build-web/modules
// (the built site, and the page's modules compiled one by one with the
// compiled core beside them).
import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { JSDOM } from "jsdom";
import { allowInline } from "./content-security-policy.mjs";

const site = path.resolve(process.argv[2] ?? "");
const modules = path.resolve(process.argv[3] ?? "");
const indexFile = path.join(site, "index.html");
const html = fs.readFileSync(indexFile, "utf8");
const dom = new JSDOM(html);
const { window } = dom;
// The page's modules use the browser's globals.
for (const name of ["window", "document", "HTMLElement", "HTMLInputElement", "Node"]) {
  globalThis[name] = name === "window" ? window : window[name];
}
// No screen: the width is decided in the browser, by the script in front
// of the window.
window.matchMedia = () => ({ matches: false, addEventListener: () => undefined });
globalThis.matchMedia = window.matchMedia;

// The page's scripts are ES modules in files named .js.
const marker = path.join(modules, "package.json");
fs.writeFileSync(marker, '{ "type": "module" }\n');
try {
  const { loadCore } = await import(pathToFileURL(path.join(modules, "core.js")).href);
  const { prepareMainWindow } = await import(
    pathToFileURL(path.join(modules, "prepared_window.js")).href
  );
  const { createCheckPanel } = await import(
    pathToFileURL(path.join(modules, "check_panel.js")).href
  );
  const { layoutsElement } = await import(
    pathToFileURL(path.join(modules, "written_layouts.js")).href
  );
  const { designedWindowQueries } = await import(
    pathToFileURL(path.join(modules, "main_window.js")).href
  );
  const core = await loadCore({
    wasmBinary: new Uint8Array(fs.readFileSync(path.join(site, "zemlix_core.wasm"))),
  });
  const layouts = core.layouts();
  const root = window.document.getElementById("zemlix");
  prepareMainWindow(root, layouts, core.start());
  createCheckPanel(root, core, () => ".");
  root.append(layoutsElement(layouts));
  // An edit's text goes into the markup as its value attribute.
  for (const edit of root.querySelectorAll("input")) edit.defaultValue = edit.value;
  // The panel's buttons work only with the page's script, which enables
  // them, as it does the window's.
  for (const button of root.querySelectorAll("#CheckPanel button")) button.disabled = true;

  // The rule of main_window.ts, with its own queries, in the markup before
  // the window: it picks the layout before the window is first drawn, and
  // a file of its own would hold the window up for a request.
  const { wide, coarse } = designedWindowQueries(layouts.window.width);
  const script = window.document.createElement("script");
  script.textContent =
    "{ const designed = " +
    `matchMedia(${JSON.stringify(wide)}).matches && !matchMedia(${JSON.stringify(coarse)}).matches; ` +
    'document.currentScript.parentElement.classList.toggle("wide", designed); }';
  root.prepend(script);

  const main = /<main id="zemlix">[\s\S]*?<\/main>/;
  const title = /<title>[^<]*<\/title>/;
  if (!main.test(html) || !title.test(html)) throw new Error("index.html has no <main> or <title>");
  const titleElement = window.document.createElement("title");
  titleElement.textContent = window.document.title;
  fs.writeFileSync(
    indexFile,
    allowInline(html, "script-src", script.textContent)
      .replace(main, () => root.outerHTML)
      .replace(title, () => titleElement.outerHTML),
  );
} finally {
  fs.rmSync(marker);
}
