// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The four calculator pages as the tests address them through the element
// contract (ids are the window's control names), with the zemlix-calc
// command that computes the same page: its edits in the command's order,
// which is also the order of the lines in the page's fuzz corpus.
"use strict";

const pages = [
  {
    number: 1,
    caption: "Фильтр_1",
    command: "input-filter",
    corpus: "input_filter_page",
    edits: ["Edit4", "Edit1", "Edit2", "Edit3"],
    trigger: "Edit3",
    button: "Button1",
    exitButton: "Button3",
    prompt: "Label9",
    heading: "Label5",
    results: ["Label6", "Label7", "Label8"],
  },
  {
    number: 2,
    caption: "Фильтр_Т",
    command: "t-network",
    corpus: "t_network_page",
    edits: ["Edit5", "Edit6", "Edit7"],
    trigger: "Edit7",
    button: "Button4",
    exitButton: "Button5",
    prompt: "Label15",
    heading: "Label16",
    results: ["Label17", "Label18"],
  },
  {
    number: 3,
    caption: "Фильтр_П",
    command: "pi-network",
    corpus: "pi_network_page",
    edits: ["Edit8", "Edit9", "Edit10", "Edit11"],
    trigger: "Edit10",
    button: "Button6",
    exitButton: "Button7",
    prompt: "Label24",
    heading: "Label25",
    results: ["Label26", "Label27", "Label28"],
  },
  {
    number: 4,
    caption: "Катушка",
    command: "coil",
    corpus: "coil_page",
    edits: ["Edit12", "Edit13", "Edit14"],
    trigger: "Edit14",
    button: "Button8",
    exitButton: "Button9",
    prompt: "Label34",
    heading: "Label35",
    results: ["Label36"],
  },
];

// What the page's edits hold right after start: only the pi-network's
// quality factor has a preset.
const presets = { Edit11: "1" };

const texts = {
  prompt: "Нажмите на клавишу <Выполнить расчет>",
  heading: "Результаты расчета",
  missingValues: "Введите недостающие величины",
  caption: "zemlix",
};

function pageNamed(command) {
  return pages.find((page) => page.command === command);
}

module.exports = { pages, presets, texts, pageNamed };
