// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box: a modal dialog built from its designed layout, with the
// focus on OK. OK and Enter close it; Escape does not, as the dialog has no
// cancel button.
import type { Layouts } from "./core_rows.js";
import { buildDesignedForm } from "./designed_form.js";
import { setDesignedSize, setFontHeight } from "./controls.js";
import { openModal } from "./modal_dialog.js";

export interface AboutBox {
  show(): void;
}

function buildAboutBox(host: HTMLElement, layout: Layouts["about"]): HTMLDialogElement {
  const prefix = `${layout.name}-`;
  const dialog = document.createElement("dialog");
  dialog.id = layout.name;
  dialog.classList.add("about");
  setFontHeight(dialog, layout.fontPixelHeight);
  const caption = document.createElement("h2");
  caption.id = `${prefix}caption`;
  caption.classList.add("caption-bar");
  caption.textContent = layout.caption;
  const client = document.createElement("div");
  client.classList.add("client");
  setDesignedSize(client, layout);
  buildDesignedForm(client, layout.controls, layout.accessibleDetails, prefix)(true);
  dialog.setAttribute("aria-labelledby", caption.id);
  dialog.append(caption, client);
  host.append(dialog);

  const buttons = layout.controls.filter((row) => row.kind === "Button");
  const defaultButton = buttons.find((row) => row.defaultButton);
  for (const row of buttons) {
    const button = document.getElementById(prefix + row.name) as HTMLButtonElement | null;
    button?.addEventListener("click", () => dialog.close());
    if (button !== null) button.disabled = false;
    // The panel takes no focus, so opening focuses the default button.
    if (button !== null && row === defaultButton) button.autofocus = true;
  }
  dialog.addEventListener("cancel", (event) => event.preventDefault());
  dialog.addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || defaultButton === undefined) return;
    event.preventDefault();
    document.getElementById(prefix + defaultButton.name)?.click();
  });

  return dialog;
}

// The box is built when it is first shown: most visits never open it, and
// building it at start would hold the calculators up.
export function createAboutBox(host: HTMLElement, layout: Layouts["about"]): AboutBox {
  let dialog: HTMLDialogElement | undefined;
  return {
    show: () => {
      dialog ??= buildAboutBox(host, layout);
      void openModal(dialog);
    },
  };
}
