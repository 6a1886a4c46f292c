// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the command-line calculator (the native build) as a table: one row
// per case, all rows in one run, with the locale that gives the separator
// wanted. Its JSON lines are what the page must show for the same texts.
"use strict";

const { spawnSync } = require("node:child_process");
const path = require("node:path");

const repository = path.resolve(__dirname, "..", "..", "..");
const program =
  process.env.ZEMLIX_CALC || path.join(repository, "build", "src", "cli", "zemlix-calc");

// Qt takes the separator from the locale's name, so these work even where
// the locale itself has not been generated.
const localeFor = { ".": "C", ",": "ru_RU.UTF-8" };

// One result per row: {texts, labels, messages, status, results}.
function runTable(command, rows, separator) {
  for (const row of rows) {
    if (row.some((text) => /[\t\r\n]/.test(text)))
      throw new Error(`a table row cannot hold ${JSON.stringify(row)}`);
  }
  const run = spawnSync(program, [command, "--table", "--format", "json"], {
    input: rows.map((row) => row.join("\t") + "\n").join(""),
    env: { ...process.env, LC_ALL: localeFor[separator] },
    encoding: "utf8",
  });
  if (run.error) throw new Error(`cannot run ${program} (set ZEMLIX_CALC): ${run.error.message}`);
  // 1 only says that some row stopped with a box.
  if (run.status !== 0 && run.status !== 1) throw new Error(`${program} ${command}: ${run.stderr}`);
  const results = run.stdout
    .trim()
    .split("\n")
    .map((line) => JSON.parse(line));
  if (results.length !== rows.length)
    throw new Error(`${program} ${command}: ${results.length} rows for ${rows.length}`);
  return results;
}

// What a one-shot run prints to stdout with `options` before the page's
// texts, in the locale of the separator.
function runOnce(command, options, texts, separator) {
  const run = spawnSync(program, [command, ...options, ...texts], {
    env: { ...process.env, LC_ALL: localeFor[separator] },
    encoding: "utf8",
  });
  if (run.error) throw new Error(`cannot run ${program} (set ZEMLIX_CALC): ${run.error.message}`);
  if (run.status !== 0 && run.status !== 1) throw new Error(`${program} ${command}: ${run.stderr}`);
  return run.stdout;
}

// The lines of `zemlix-calc PAGE --check [--power W] TEXT...` after its
// empty line: the check alone.
function runCheck(command, texts, separator, power) {
  const options = power === undefined ? ["--check"] : ["--check", "--power", power];
  const out = runOnce(command, options, texts, separator);
  return out
    .slice(out.indexOf("\n\n") + 2)
    .replace(/\n$/, "")
    .split("\n");
}

module.exports = { runTable, runOnce, runCheck };
