// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculators' WebAssembly is compiled while the page is still being
// read. Compiling it only once the page's script runs would wait for the
// whole document, its first layout and the script itself, and then leave
// the compiler's work to a busy main thread: on a slow machine, most of the
// time until the calculators are ready. So a script in the page's head,
// written there at build from `compileCoreEarly`, starts the download and
// compilation, and loading the core takes the compiled module from it.

// Where the head's script leaves the compilation for the page's script.
const compilingName = "zemlixCompilingCore";

// Runs as the head's script, so it uses only its parameters and the
// browser's globals. A browser without WebAssembly or streaming
// compilation compiles later, or says what it lacks; a failed download is
// tried again when the core loads.
function compileCoreEarly(file: string, name: string): void {
  if (typeof WebAssembly !== "object" || typeof WebAssembly.compileStreaming !== "function") return;
  const compiling = WebAssembly.compileStreaming(fetch(file, { credentials: "same-origin" }));
  compiling.catch(() => undefined);
  Object.defineProperty(window, name, { value: compiling, configurable: true });
}

// The text of the head's script.
export function compileCoreEarlyScript(file: string): string {
  return `(${compileCoreEarly.toString()})(${JSON.stringify(file)}, ${JSON.stringify(compilingName)});`;
}

// The compilation the head's script started, handed out once: loading
// again after a failure starts afresh.
export function takeEarlyCompilation(): Promise<WebAssembly.Module> | undefined {
  const compiling: unknown = Reflect.get(window, compilingName);
  Reflect.deleteProperty(window, compilingName);
  return compiling instanceof Promise ? (compiling as Promise<WebAssembly.Module>) : undefined;
}
