// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculators' core, compiled to WebAssembly: every number is converted,
// computed and written as text there, so the page shows exactly the digits
// of the window. Strings cross as UTF-8; lists cross as JSON.
import createZemlixCore, { type ZemlixCoreModule } from "./zemlix_core.mjs";
import type { CoreEvent, Layouts } from "./core_rows.js";

export interface Core {
  layouts(): Layouts;
  start(): CoreEvent[];
  setText(control: string, text: string): void;
  handle(handler: string, decimalSeparator: string): CoreEvent[];
}

function callForText(module: ZemlixCoreModule, name: string, args: string[] = []): string {
  const types = args.map((): "string" => "string");
  return module.ccall(name, "string", types, args) ?? "";
}

export async function loadCore(): Promise<Core> {
  const module = await createZemlixCore();
  return {
    layouts: () => JSON.parse(callForText(module, "zemlix_layouts")) as Layouts,
    start: () => JSON.parse(callForText(module, "zemlix_start")) as CoreEvent[],
    setText: (control, text) => {
      module.ccall("zemlix_set_text", null, ["string", "string"], [control, text]);
    },
    handle: (handler, decimalSeparator) =>
      JSON.parse(callForText(module, "zemlix_handle", [handler, decimalSeparator])) as CoreEvent[],
  };
}
