// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the buttons that act on the window do, as their layout rows say.
// «Выход» closes the window. The installed app's window, and a tab that a
// script opened or that has shown nothing else, close; a tab that the user
// came to from elsewhere is the browser's to close, which no script may do,
// so there «Выход» says how to close it rather than doing nothing. The
// button stays where it is designed in every case.
import type { AboutBox } from "./about_box.js";
import type { WindowAction } from "./core_rows.js";
import type { MessageBox } from "./message_box.js";

export function windowActionHandler(
  action: Exclude<WindowAction, "">,
  about: AboutBox,
  boxes: MessageBox,
): () => void {
  if (action === "about") return () => about.show();
  return () => {
    window.close();
    // A window that is closing says so at once.
    if (!window.closed)
      void boxes.show(
        "message",
        "Zemlix",
        "Эту вкладку закрывает браузер: Ctrl+W или крестик на вкладке.",
      );
  };
}
