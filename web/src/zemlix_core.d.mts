// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The part of the compiled core's module that the page uses: its exported
// functions, which take UTF-8 texts in its memory as an address and a size
// in bytes (a text may hold a NUL) and give the address of a NUL-terminated
// JSON text, and the runtime's helpers that copy texts in and out.
export interface ZemlixCoreModule {
  _zemlix_layouts(): number;
  _zemlix_start(): number;
  _zemlix_set_text(control: number, controlSize: number, text: number, textSize: number): void;
  _zemlix_handle(
    handler: number,
    handlerSize: number,
    decimalSeparator: number,
    decimalSeparatorSize: number,
  ): number;
  _zemlix_check_panel(
    page: number,
    decimalSeparator: number,
    decimalSeparatorSize: number,
    powerText: number,
    powerTextSize: number,
  ): number;
  _zemlix_check_file(
    page: number,
    format: number,
    formatSize: number,
    decimalSeparator: number,
    decimalSeparatorSize: number,
  ): number;
  _malloc(size: number): number;
  _free(address: number): void;
  UTF8ToString(address: number): string;
  // The memory, a view that the module replaces whenever its memory grows.
  HEAPU8: Uint8Array;
}

export default function createZemlixCore(settings?: object): Promise<ZemlixCoreModule>;
