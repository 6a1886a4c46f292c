// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Nagaoka's current-sheet inductance of a single-layer solenoid.
#pragma once

namespace zemlix::check {

// The inductance per turn squared, in henries, of a current sheet of
// diameter `diameterMm` and length `lengthMm`:
// L/N² = μ0·π·r²·K/ℓ with Nagaoka's coefficient
// K = 4/(3π·k′)·[(k′²/k²)(𝐊 − 𝐄) + 𝐄 − k], k = D/√(D² + ℓ²), k′ = ℓ/√(D² + ℓ²),
// and 𝐊, 𝐄 the complete elliptic integrals of modulus k. Positive finite
// arguments give a non-negative result, possibly zero or infinite, never NaN.
double nagaokaHenriesPerTurnSquared(double diameterMm, double lengthMm);

}  // namespace zemlix::check
