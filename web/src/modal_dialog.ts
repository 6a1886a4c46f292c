// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens a dialog as a modal one: until it closes, the page behind it takes
// no click and the keyboard stays in the dialog; Escape asks to cancel it.
//
// Not by showModal(): that makes the rest of the page inert, which styles
// every control anew, and an edit holding a pasted megabyte then takes the
// browser a fifth of a second to lay out again, before the box can show and
// again when it closes. Here a transparent cover takes the clicks, as the
// designed boxes' backdrop is transparent, and the dialog keeps the focus.
// Opening focuses the dialog's autofocus control, or else its first one.
// The promise settles when the dialog has closed and the page is the
// user's again, so that a box opened next finds it so.

const focusable = "button:not(:disabled), input:not(:disabled), [tabindex]";

function focusStops(dialog: HTMLDialogElement): HTMLElement[] {
  return [...dialog.querySelectorAll<HTMLElement>(focusable)].filter(
    (element) => element.tabIndex >= 0,
  );
}

export function openModal(dialog: HTMLDialogElement): Promise<void> {
  const cover = document.createElement("div");
  cover.classList.add("modal-cover");
  dialog.before(cover);
  dialog.classList.add("modal");
  dialog.setAttribute("aria-modal", "true");
  const opener = document.activeElement;

  const keepFocusInside = (event: FocusEvent): void => {
    if (event.target instanceof Node && !dialog.contains(event.target))
      focusStops(dialog)[0]?.focus();
  };
  const onKey = (event: KeyboardEvent): void => {
    if (event.key === "Escape") {
      event.preventDefault();
      if (dialog.dispatchEvent(new Event("cancel", { cancelable: true }))) dialog.close();
    } else if (event.key === "Tab") {
      const stops = focusStops(dialog);
      if (stops.length === 0) return;
      const at = stops.indexOf(document.activeElement as HTMLElement);
      const next = event.shiftKey ? (at <= 0 ? stops.length - 1 : at - 1) : (at + 1) % stops.length;
      event.preventDefault();
      stops[next]?.focus();
    }
  };
  document.addEventListener("focusin", keepFocusInside);
  document.addEventListener("keydown", onKey, true);
  const closed = new Promise<void>((resolve) =>
    dialog.addEventListener(
      "close",
      () => {
        document.removeEventListener("focusin", keepFocusInside);
        document.removeEventListener("keydown", onKey, true);
        cover.remove();
        dialog.classList.remove("modal");
        dialog.removeAttribute("aria-modal");
        if (opener instanceof HTMLElement && opener.isConnected) opener.focus();
        resolve();
      },
      { once: true },
    ),
  );
  dialog.show();
  if (!dialog.contains(document.activeElement)) focusStops(dialog)[0]?.focus();
  return closed;
}
