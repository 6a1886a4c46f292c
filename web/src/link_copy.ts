// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// «Скопировать ссылку»: hands the address of the result shown to the
// system's share sheet where the browser has one (a phone), or to the
// clipboard, and says so. The installed app has no address bar, so this is
// its only way to pass a result on.
import { writtenElement } from "./written_element.js";

// The button and its status as the HTML holds them, or built. The button
// is written disabled, as it works only once the page's script is there.
function linkCopyElements(host: HTMLElement): { button: HTMLButtonElement; status: HTMLElement } {
  const writtenButton = writtenElement("CopyLink", "button");
  const writtenStatus = writtenElement("CopyLinkStatus", "span");
  if (writtenButton !== null && writtenStatus !== null)
    return { button: writtenButton, status: writtenStatus };
  const button = document.createElement("button");
  button.type = "button";
  button.id = "CopyLink";
  button.className = "Button";
  button.textContent = "Скопировать ссылку";
  const status = document.createElement("span");
  status.id = "CopyLinkStatus";
  status.setAttribute("role", "status");
  host.append(button, status);
  return { button, status };
}

export function createLinkCopy(host: HTMLElement): void {
  const { button, status } = linkCopyElements(host);
  button.addEventListener("click", async () => {
    const url = location.href;
    status.textContent = "";
    try {
      if (typeof navigator.share === "function") {
        await navigator.share({ title: document.title, url });
        return;
      }
      await navigator.clipboard.writeText(url);
      status.textContent = "Ссылка скопирована.";
    } catch (error) {
      // The user closed the share sheet.
      if (error instanceof DOMException && error.name === "AbortError") return;
      status.textContent = `Ссылку не удалось скопировать: ${url}`;
    }
  });
  button.disabled = false;
}
