// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check panel: for the page shown, what the core's check of its last
// calculation says, the shown values beside the matched ones, the plot and
// the network's files, dimmed while the page's inputs have changed since;
// above them, the button that copies the link to the result. Every text,
// number and coordinate comes from the core; this only puts them into
// elements.
import type { Core } from "./core.js";
import type { CheckComparison, CheckFile, CheckPanelRows, CheckPlot } from "./core_rows.js";
import { validCheckPanel } from "./core_validation.js";
import { createLinkCopy } from "./link_copy.js";
import { staleNoteId, type StaleMark } from "./page_results.js";
import { writtenElement } from "./written_element.js";

const svgNamespace = "http://www.w3.org/2000/svg";

export interface CheckPanel extends StaleMark {
  // Shows the check of `page` again: after its calculation, a page change
  // or a new power. Answers the state of its last calculation.
  show(page: number): CheckPanelRows["state"];
}

function element<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  className: string,
  text = "",
): HTMLElementTagNameMap[K] {
  const created = document.createElement(tag);
  if (className !== "") created.className = className;
  created.textContent = text;
  return created;
}

function comparisonTable(comparison: CheckComparison): HTMLTableElement {
  const table = element("table", "CheckComparison");
  table.createCaption().textContent = comparison.caption;
  const headRow = table.createTHead().insertRow();
  for (const text of comparison.head) {
    const cell = element("th", "", text);
    cell.scope = "col";
    headRow.append(cell);
  }
  const body = table.createTBody();
  for (const [name, ...values] of comparison.rows) {
    const row = body.insertRow();
    const heading = element("th", "", name);
    heading.scope = "row";
    row.append(heading, ...values.map((value) => element("td", "", value)));
  }
  return table;
}

function plotPicture(plot: CheckPlot): SVGSVGElement {
  const svg = document.createElementNS(svgNamespace, "svg");
  svg.classList.add("CheckPlot");
  svg.setAttribute("viewBox", plot.viewBox);
  svg.setAttribute("role", "img");
  svg.setAttribute("aria-label", plot.label);
  for (const shape of plot.shapes) {
    const drawn = document.createElementNS(svgNamespace, shape.tag);
    for (const [name, value] of Object.entries(shape.attrs)) drawn.setAttribute(name, value);
    drawn.textContent = shape.text;
    svg.append(drawn);
  }
  return svg;
}

// Hands a file that the core wrote to the browser's downloads.
function download(file: CheckFile, text: string): void {
  const address = URL.createObjectURL(new Blob([text], { type: file.type }));
  const link = document.createElement("a");
  link.href = address;
  link.download = file.name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(address));
}

// The panel, with the parts that change: the power field, the place of
// the link's copy button and the content below.
interface PanelElements {
  section: HTMLElement;
  power: HTMLInputElement;
  link: HTMLElement;
  content: HTMLElement;
}

// The panel before any calculation, built from its texts.
function buildPanel(host: HTMLElement, first: CheckPanelRows): PanelElements {
  const section = element("section", "");
  section.id = "CheckPanel";
  section.setAttribute("aria-labelledby", "CheckPanelTitle");
  const title = element("h2", "", first.title);
  title.id = "CheckPanelTitle";
  const powerLabel = element("label", "CheckPowerLabel", first.powerLabel);
  const power = element("input", "Edit");
  power.id = "CheckPower";
  power.type = "text";
  power.inputMode = "decimal";
  power.autocomplete = "off";
  power.value = first.defaultPower;
  powerLabel.htmlFor = power.id;
  const link = element("div", "CheckLink");
  const content = element("div", "CheckContent");
  section.append(title, powerLabel, power, link, content);
  host.append(section);
  return { section, power, link, content };
}

// The panel as the HTML holds it.
function writtenPanel(): PanelElements | null {
  const section = writtenElement("CheckPanel", "section");
  const power = writtenElement("CheckPower", "input");
  const link = section?.querySelector(".CheckLink");
  const content = section?.querySelector(".CheckContent");
  if (
    section === null ||
    power === null ||
    !(link instanceof HTMLElement) ||
    !(content instanceof HTMLElement)
  )
    return null;
  return { section, power, link, content };
}

export function createCheckPanel(
  host: HTMLElement,
  core: Core,
  separator: () => string,
): CheckPanel {
  const rowsOf = (page: number, decimalSeparator: string, powerText: string): CheckPanelRows =>
    validCheckPanel(core.checkPanel(page, decimalSeparator, powerText));
  // Before any calculation every page's panel is the same, and its texts
  // need no separator: reading the separator would delay the window. The
  // HTML holds it so, as the build wrote it.
  let first: CheckPanelRows | undefined;
  const { section, power, link, content } =
    writtenPanel() ?? buildPanel(host, (first = rowsOf(0, ".", "")));
  createLinkCopy(link);

  let shown = 0;
  const render = (rows: CheckPanelRows): void => {
    const page = shown;
    const parts: Element[] = [];
    if (rows.notice !== "") parts.push(element("p", "CheckNotice", rows.notice));
    if (rows.lines.length > 0) {
      const list = element("ul", "CheckLines");
      list.append(...rows.lines.map((line) => element("li", "CheckLine", line)));
      parts.push(list);
    }
    if (rows.comparison !== null) parts.push(comparisonTable(rows.comparison));
    if (rows.plot !== null) parts.push(plotPicture(rows.plot));
    if (rows.files.length > 0) {
      const files = element("div", "CheckFiles");
      files.setAttribute("role", "group");
      const label = element("span", "", rows.filesLabel);
      label.id = "CheckFilesLabel";
      files.setAttribute("aria-labelledby", label.id);
      files.append(label);
      for (const file of rows.files) {
        const button = element("button", "Button", file.text);
        button.type = "button";
        button.dataset.format = file.format;
        button.addEventListener("click", () =>
          download(file, core.checkFile(page, file.format, separator())),
        );
        files.append(button);
      }
      parts.push(files);
    }
    content.replaceChildren(...parts);
  };
  const show = (page: number): CheckPanelRows["state"] => {
    shown = page;
    const rows = rowsOf(page, separator(), power.value);
    render(rows);
    return rows.state;
  };
  power.addEventListener("input", () => show(shown));
  if (first !== undefined) render(first);
  // The check of inputs that have changed since: dimmed, and so described.
  const markStale = (stale: boolean): void => {
    content.classList.toggle("stale", stale);
    if (stale) section.setAttribute("aria-describedby", staleNoteId);
    else section.removeAttribute("aria-describedby");
  };
  return { show, markStale };
}
