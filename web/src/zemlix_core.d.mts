// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The part of the compiled core's module that the page uses.
export interface ZemlixCoreModule {
  ccall(
    name: string,
    returnType: "string" | null,
    argumentTypes: "string"[],
    args: string[],
  ): string | null;
}

export default function createZemlixCore(settings?: object): Promise<ZemlixCoreModule>;
