// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Compacts the built site's style sheet in place: drops the comments, all
// but the licence lines, and the indentation. The rules themselves are left
// as they are written; none of their strings holds a comment's marks.
//   node web/tools/compact-css.mjs build-web/site/styles.css
import fs from "node:fs";

const file = process.argv[2];
const css = fs.readFileSync(file, "utf8");
const compact = css
  .replace(/\/\*[\s\S]*?\*\//g, (comment) => {
    const licence = comment.split("\n").filter((line) => line.includes("SPDX-"));
    return licence.length === 0 ? "" : `/*\n${licence.join("\n")}\n*/`;
  })
  .split("\n")
  .map((line) => line.trim())
  .filter((line) => line !== "")
  .join("\n");
fs.writeFileSync(file, compact + "\n");
