// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The boxes a calculation shows: the missing-values message, the
// application error box and the math-error box. Each is a modal dialog with
// its caption, its text and one OK button; showing one waits until it is
// closed, by OK, Enter or Escape, so the calculation goes on only then.
import type { BoxKind } from "./core_rows.js";
import { writeText } from "./long_text.js";
import { openModal } from "./modal_dialog.js";

export interface MessageBox {
  show(kind: BoxKind, caption: string, text: string): Promise<void>;
}

interface BoxElements {
  dialog: HTMLDialogElement;
  caption: HTMLElement;
  text: HTMLElement;
}

function buildMessageBox(host: HTMLElement): BoxElements {
  const dialog = document.createElement("dialog");
  dialog.id = "MessageBox";
  dialog.classList.add("box");
  const caption = document.createElement("h2");
  caption.id = "MessageBox-caption";
  caption.classList.add("caption-bar");
  const body = document.createElement("div");
  body.classList.add("box-body");
  const icon = document.createElement("span");
  icon.classList.add("box-icon");
  icon.setAttribute("aria-hidden", "true");
  const text = document.createElement("p");
  text.id = "MessageBox-text";
  body.append(icon, text);
  const ok = document.createElement("button");
  ok.type = "button";
  ok.id = "MessageBox-OK";
  ok.textContent = "OK";
  // Opening the dialog focuses OK. A focus() of its own after that would
  // lay the page out once more, which for an edit holding a pasted
  // megabyte takes the browser a tenth of a second.
  ok.autofocus = true;
  ok.addEventListener("click", () => dialog.close());
  dialog.setAttribute("aria-labelledby", caption.id);
  dialog.setAttribute("aria-describedby", text.id);
  dialog.append(caption, body, ok);
  host.append(dialog);
  return { dialog, caption, text };
}

// The box is built when a calculation first shows one, not at start, where
// it would hold the calculators up.
export function createMessageBox(host: HTMLElement): MessageBox {
  let box: BoxElements | undefined;
  return {
    show: (kind, captionText, message) => {
      box ??= buildMessageBox(host);
      const { dialog, caption, text } = box;
      dialog.dataset.kind = kind;
      // The error and math-error boxes report an error: announced at once.
      if (kind === "message") dialog.removeAttribute("role");
      else dialog.setAttribute("role", "alertdialog");
      caption.textContent = captionText;
      writeText(text, message);
      return openModal(dialog);
    },
  };
}
