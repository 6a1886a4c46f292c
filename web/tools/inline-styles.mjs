// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puts the built site's style sheet into its index.html: the window is drawn
// with it, and a sheet of its own would hold the first drawing up for one
// more request. The page's policy allows the styles by their hash.
//   node web/tools/inline-styles.mjs build-web/site/index.html STYLES.css
import fs from "node:fs";
import { allowInline } from "./content-security-policy.mjs";

const [indexFile, stylesFile] = process.argv.slice(2);
const html = fs.readFileSync(indexFile, "utf8");
const styles = fs.readFileSync(stylesFile, "utf8").trim();
const link = /<link rel="stylesheet" href="styles.css" \/>/;
if (!link.test(html)) throw new Error(`${indexFile} has no link to styles.css`);
fs.writeFileSync(
  indexFile,
  allowInline(html, "style-src", styles).replace(link, () => `<style>${styles}</style>`),
);
