// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts the pages are compared on against zemlix-calc: the seeds of
// each page's fuzz corpus (one edit per line, in the command's order;
// missing lines are empty) and the worked examples of the README and the
// pages' documentation, written with a full stop and typed with the
// separator of the run.
"use strict";

const fs = require("node:fs");
const path = require("node:path");

const repository = path.resolve(__dirname, "..", "..", "..");

const workedExamples = {
  "input-filter": [
    ["7", "50", "12.5", "1"],
    ["3.5", "50", "12.5", "1"],
    ["14", "50", "200", "1"],
    ["0.05", "50", "12.5", "1"],
    ["14", "200", "50", "1"],
    ["7", "-50", "12.5", "1"],
    ["0", "50", "12.5", "1"],
    ["7", "0", "12.5", "1"],
    ["7", "50", "0", "1"],
    ["7", "50", "50", "1"],
    ["7", "50", "50.000001", "1"],
    ["7", "50", "12.5", "abc"],
    ["7", "50", "12.5", "   "],
    ["14", "50", "200", ""],
  ],
  "t-network": [
    ...["1.8", "3.5", "7", "10.1", "14", "18.068", "21", "24.89", "28"].map((f) => [
      f,
      "50",
      "200",
    ]),
    ["14", "50", "100"],
    ["14", "50", "300"],
    ["7", "50", "300"],
    ["28", "50", "50"],
    ["0.01", "50", "200"],
    ["14", "200", "50"],
    ["14", "-50", "200"],
    ["14", "0", "200"],
    ["-14", "50", "200"],
    ["0", "50", "200"],
    ["14", "50", "12a"],
    // A NUL and other control characters are characters of the text.
    ["14\u0000abc", "50", "200"],
    ["\u0000", "50", "200"],
    ["1\u00014", "50", "\u001f200\u007f"],
    ["14", "\b50\f", "200"],
  ],
  "pi-network": [
    ["7", "50", "50", "1"],
    ["14", "3000", "50", "10"],
    ["7", "0", "50", "1"],
    ["7", "50", "0", "1"],
    ["7", "-50", "-50", "1"],
    ["7", "-50", "50", "1"],
    ["-7", "50", "50", "1"],
    ["0", "50", "50", "1"],
    ["0", "-50", "-50", "1"],
    ["0.01", "50", "50", "1"],
    ["7", "50", "50", ""],
    ["7", "", "50", "1"],
  ],
  coil: [
    ["10", "20", "30"],
    ["1", "10", "10"],
    ["5", "12", "25"],
    ["0", "20", "30"],
    ["10", "0", "30"],
    ["0", "0", "30"],
    ["-10", "20", "30"],
    ["10", "-20", "30"],
    ["10000", "10", "100"],
    ["0", "1E200", "30"],
    ["", "", ""],
  ],
};

function corpusCases(calculator) {
  const folder = path.join(repository, "fuzz", "corpus", calculator.corpus);
  return fs
    .readdirSync(folder)
    .sort()
    .map((name) => {
      const lines = fs.readFileSync(path.join(folder, name), "utf8").split("\n");
      return {
        name: `corpus ${name}`,
        texts: calculator.edits.map((_, index) => lines[index] ?? ""),
      };
    });
}

// Every case of a page for one separator: {name, texts}.
function casesFor(calculator, separator) {
  const examples = workedExamples[calculator.command].map((texts) => ({
    name: `example ${texts.join("; ")}`,
    texts: texts.map((text) => text.replace(".", separator)),
  }));
  return [...corpusCases(calculator), ...examples];
}

module.exports = { casesFor };
