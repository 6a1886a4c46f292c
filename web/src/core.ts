// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculators' core, compiled to WebAssembly: every number is converted,
// computed and written as text there, so the page shows exactly the digits
// of the window. Strings cross as UTF-8; lists cross as JSON.
import createZemlixCore, { type ZemlixCoreModule } from "./zemlix_core.mjs";
import type { CheckPanelRows, CoreEvent, Layouts } from "./core_rows.js";
import { takeEarlyCompilation } from "./core_compiling.js";

export interface Core {
  layouts(): Layouts;
  start(): CoreEvent[];
  setText(control: string, text: string): void;
  handle(handler: string, decimalSeparator: string): CoreEvent[];
  // The check of the last calculation of a page (0 to 3 in notebook order).
  checkPanel(page: number, decimalSeparator: string, powerText: string): CheckPanelRows;
  // A file of that page's network: "csv", "touchstone" or "spice".
  checkFile(page: number, format: string, decimalSeparator: string): string;
}

const encoder = new TextEncoder();

// Copies `texts` into the core's heap as UTF-8 for the time `use` runs, and
// hands `use` each one's address and size in bytes, as the core takes them:
// a NUL in a text is one of its characters, not its end. The heap, unlike
// the stack that ccall would copy them to, takes a pasted text of any
// length. A lone surrogate, which UTF-8 cannot hold, arrives as U+FFFD.
function withTexts<T>(
  module: ZemlixCoreModule,
  texts: string[],
  use: (addressesAndSizes: number[]) => T,
): T {
  const addresses: number[] = [];
  const addressesAndSizes: number[] = [];
  try {
    for (const text of texts) {
      // Each UTF-16 unit takes at most three bytes of UTF-8.
      const capacity = text.length * 3;
      const address = module._malloc(Math.max(capacity, 1));
      if (address === 0) throw new RangeError("Zemlix: no memory left for the text");
      addresses.push(address);
      // Read after the allocation, which may have grown the memory.
      const target = module.HEAPU8.subarray(address, address + capacity);
      addressesAndSizes.push(address, encoder.encodeInto(text, target).written);
    }
    return use(addressesAndSizes);
  } finally {
    for (const address of addresses) module._free(address);
  }
}

function parse<T>(module: ZemlixCoreModule, address: number): T {
  return JSON.parse(module.UTF8ToString(address)) as T;
}

// The compiled core's module, instantiated from the WebAssembly compiled
// early where the page's head started that, else as the module loads it.
async function instantiateCore(settings: object): Promise<ZemlixCoreModule> {
  const compiled = await takeEarlyCompilation()?.catch(() => undefined);
  if (compiled === undefined) return createZemlixCore(settings);
  return new Promise((resolve, reject) => {
    const instantiateWasm = (
      imports: WebAssembly.Imports,
      receive: (instance: WebAssembly.Instance) => void,
    ): object => {
      WebAssembly.instantiate(compiled, imports).then(receive, reject);
      // The exports arrive through `receive`.
      return {};
    };
    createZemlixCore({ ...settings, instantiateWasm }).then(resolve, reject);
  });
}

// `settings` go to the compiled module: the build, which runs the core under
// Node to write the window into the page, hands it the WebAssembly's bytes.
export async function loadCore(settings: { wasmBinary?: Uint8Array } = {}): Promise<Core> {
  const module = await instantiateCore(settings);
  return {
    layouts: () => parse<Layouts>(module, module._zemlix_layouts()),
    start: () => parse<CoreEvent[]>(module, module._zemlix_start()),
    setText: (control, text) => {
      withTexts(module, [control, text], ([c, cSize, t, tSize]) =>
        module._zemlix_set_text(c, cSize, t, tSize),
      );
    },
    handle: (handler, decimalSeparator) =>
      withTexts(module, [handler, decimalSeparator], ([h, hSize, s, sSize]) =>
        parse<CoreEvent[]>(module, module._zemlix_handle(h, hSize, s, sSize)),
      ),
    checkPanel: (page, decimalSeparator, powerText) =>
      withTexts(module, [decimalSeparator, powerText], ([s, sSize, p, pSize]) =>
        parse<CheckPanelRows>(module, module._zemlix_check_panel(page, s, sSize, p, pSize)),
      ),
    checkFile: (page, format, decimalSeparator) =>
      withTexts(module, [format, decimalSeparator], ([f, fSize, s, sSize]) =>
        module.UTF8ToString(module._zemlix_check_file(page, f, fSize, s, sSize)),
      ),
  };
}
