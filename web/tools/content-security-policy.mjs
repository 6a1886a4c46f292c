// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's Content-Security-Policy allows an inline script or style by the
// SHA-256 of its text: that one text runs, and markup slipped in elsewhere
// does not.
import crypto from "node:crypto";

// `html` with the hash of `text` added to its policy's `directive`
// ("script-src", "style-src").
export function allowInline(html, directive, text) {
  const sources = new RegExp(`(content="[^"]*\\b${directive} 'self')`);
  if (!sources.test(html)) throw new Error(`index.html's policy has no ${directive} 'self'`);
  const hash = crypto.createHash("sha256").update(text).digest("base64");
  return html.replace(sources, (found) => `${found} 'sha256-${hash}'`);
}
