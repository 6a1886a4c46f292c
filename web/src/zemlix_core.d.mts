// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The part of the compiled core's module that the page uses: its exported
// functions, which take and give addresses of UTF-8 texts in its memory,
// and the runtime's helpers that copy texts in and out.
export interface ZemlixCoreModule {
  _zemlix_layouts(): number;
  _zemlix_start(): number;
  _zemlix_set_text(control: number, text: number): void;
  _zemlix_handle(handler: number, decimalSeparator: number): number;
  _zemlix_check_panel(page: number, decimalSeparator: number, powerText: number): number;
  _zemlix_check_file(page: number, format: number, decimalSeparator: number): number;
  _malloc(size: number): number;
  _free(address: number): void;
  UTF8ToString(address: number): string;
  stringToUTF8(text: string, address: number, capacity: number): void;
  lengthBytesUTF8(text: string): number;
}

export default function createZemlixCore(settings?: object): Promise<ZemlixCoreModule>;
