// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes into the built site's index.html what the page holds before its
// scripts run: the main window (its buttons disabled), the check panel and
// the layouts they are built from, so that the window shows before the
// calculators have loaded, and without JavaScript. They are what the page's
// own scripts build: those run here under Node, on jsdom, with the compiled
// core answering for its layouts, its start and the panel's first state. A
// script in front of the window picks the designed or the one-column
// layout before the window is first drawn; one in the head starts
// compiling the calculators' WebAssembly.
//   node web/tools/prerender-page.mjs build-web/site build-web/modules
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

// A PNG file's size in pixels, from its header (the IHDR chunk first).
function pngSize(file) {
  const header = fs.readFileSync(file).subarray(0, 24);
  const signature = "89504e470d0a1a0a";
  if (
    header.length < 24 ||
    header.toString("hex", 0, 8) !== signature ||
    header.toString("latin1", 12, 16) !== "IHDR"
  )
    throw new Error(`${file} is not a PNG file`);
  return { width: header.readUInt32BE(16), height: header.readUInt32BE(20) };
}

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
  const { compileCoreEarlyScript } = await import(
    pathToFileURL(path.join(modules, "core_compiling.js")).href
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
  // Each picture's own size, so that nothing moves when it arrives after
  // the first paint (the single column places what follows below it).
  for (const image of root.querySelectorAll("img")) {
    const { width, height } = pngSize(path.join(site, image.getAttribute("src")));
    image.setAttribute("width", String(width));
    image.setAttribute("height", String(height));
  }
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

  // The script that starts compiling the calculators, in place of the
  // plain download of their WebAssembly.
  const compiling = compileCoreEarlyScript("zemlix_core.wasm");
  const preload = /<link rel="preload" href="zemlix_core.wasm"[^>]*>/;

  const main = /<main id="zemlix">[\s\S]*?<\/main>/;
  const title = /<title>[^<]*<\/title>/;
  if (!main.test(html) || !title.test(html) || !preload.test(html))
    throw new Error("index.html has no <main>, <title> or preload of the WebAssembly");
  const titleElement = window.document.createElement("title");
  titleElement.textContent = window.document.title;
  fs.writeFileSync(
    indexFile,
    allowInline(allowInline(html, "script-src", script.textContent), "script-src", compiling)
      .replace(preload, () => `<script>${compiling}</script>`)
      .replace(main, () => root.outerHTML)
      .replace(title, () => titleElement.outerHTML),
  );
} finally {
  fs.rmSync(marker);
}
