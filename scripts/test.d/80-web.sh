#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web version (scripts/build-web.sh) and tests it in Debian's
# Chromium with Playwright (web/tests/, web/playwright.config.cjs): the four
# pages and their boxes, the About box, both decimal separators, links to a
# result across separators and the copy-link button, the window before the
# calculators load and the failure panel, a pasted megabyte, offline use and
# updates, a phone's screen and its reading order, a finger's targets, the
# dark scheme, stale results, axe-core, requests that stay on the site, and
# every label and box text against zemlix-calc
# ($ZEMLIX_CALC, by default the one scripts/test.sh built in ./build).
# The npm packages come from web/package-lock.json; no browser is ever
# downloaded. Prettier checks the web files' format.
# ZEMLIX_UPDATE_PICTURES=1 also redraws docs/web-wide.png and web-phone.png.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)

chromium=${ZEMLIX_CHROMIUM:-/usr/bin/chromium}
[ -x "$chromium" ] || {
  echo "80-web: no Chromium at $chromium (apt-get install chromium)" >&2
  exit 1
}
export ZEMLIX_CALC=${ZEMLIX_CALC:-$root/build/src/cli/zemlix-calc}
[ -x "$ZEMLIX_CALC" ] || {
  echo "80-web: no zemlix-calc at $ZEMLIX_CALC (build it, or set ZEMLIX_CALC)" >&2
  exit 1
}

bash scripts/build-web.sh

# build-web.sh has installed the npm packages of web/package-lock.json.
cd web
node_modules/.bin/prettier --check .
node_modules/.bin/playwright test
