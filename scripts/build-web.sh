#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser version into build-web/site/, a folder that any static
# host can serve (index.html at its root): the calculators compiled to
# WebAssembly in build-wasm/, the page's scripts type-checked and bundled,
# its styles, pictures and manifest, and the service worker with the site's
# version and file list written into it.
#   bash scripts/build-web.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
web=$root/web
wasm_build=$root/build-wasm
site=$root/build-web/site
modules=$root/build-web/modules

# emcc's optimising passes need Debian's JavaScript modules (acorn).
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

# Only the calculators and their layouts, on the portable extended type: no
# Qt, no tests, no tools.
# Optimised for size, across all the libraries at once (link-time): the
# WebAssembly is most of what a phone downloads, and a calculation with its
# check takes a few milliseconds even so.
emcmake cmake -S "$root" -B "$wasm_build" \
  -DCMAKE_BUILD_TYPE=MinSizeRel \
  "-DCMAKE_CXX_FLAGS_MINSIZEREL=-Oz -DNDEBUG -flto" \
  "-DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL=-Oz -flto" \
  -DZEMLIX_PORTABLE_EXTENDED=ON \
  -DZEMLIX_BUILD_GUI=OFF -DZEMLIX_BUILD_CLI=OFF -DZEMLIX_BUILD_TESTS=OFF \
  -DZEMLIX_BUILD_BENCHMARKS=OFF -DZEMLIX_BUILD_TOOLS=OFF >/dev/null
cmake --build "$wasm_build" --target zemlix_core -j2

# The TypeScript compiler comes from the lock file; npm ci again when the
# lock file is newer than the installed packages.
installed=$web/node_modules/.package-lock.json
if [ ! -f "$installed" ] || [ "$web/package-lock.json" -nt "$installed" ]; then
  (cd "$web" && npm ci --ignore-scripts --no-audit --no-fund)
fi

# The page's modules, type-checked and compiled one by one, are what the
# build runs under Node; the site gets them bundled into main.js.
rm -rf "$site" "$modules"
mkdir -p "$site/pictures" "$site/icons"
"$web/node_modules/.bin/tsc" -p "$web"
"$web/node_modules/.bin/tsc" -p "$web/worker"
cp "$web/index.html" "$web/manifest.webmanifest" "$site/"
cp "$wasm_build/src/web/zemlix_core.mjs" "$wasm_build/src/web/zemlix_core.wasm" "$site/"
cp "$wasm_build/src/web/zemlix_core.mjs" "$modules/"
cp "$root"/res/web/*.png "$site/pictures/"
cp "$root/res/icons/zemlix.svg" "$root/res/icons/zemlix-192.png" "$root/res/icons/zemlix-512.png" \
  "$site/icons/"

# The designed window into index.html, before the scripts have run.
node "$web/tools/prerender-page.mjs" "$site" "$modules"

# One script for the page, not one request per module: over HTTP/1.1 two
# dozen small modules queue behind six connections, and the page waits for
# the last. The compiled core stays a module of its own, loaded next to its
# WebAssembly. The styles go into index.html. Scripts and styles are as
# small as they go: a phone downloads every byte of them before the page
# works.
# Its first line asks the browser to compile every function of it while it
# downloads, off the page's thread, rather than each at its first call:
# most of the page's code runs at start. (Chromium 136 and newer; other
# browsers ignore the comment.)
esbuild=$web/node_modules/.bin/esbuild
"$esbuild" "$modules/main.js" --bundle --format=esm --target=es2022 --minify \
  --banner:js='//# allFunctionsCalledOnLoad' \
  --external:./zemlix_core.mjs --log-level=warning --outfile="$site/main.js"
"$esbuild" "$web/styles.css" --minify --log-level=warning --outfile="$modules/styles.css"
node "$web/tools/inline-styles.mjs" "$site/index.html" "$modules/styles.css"
# The worker is compacted below, once its version and file list are in.

cd "$site"
# The service worker keeps every other file of the site, under a cache named
# by their content: a change of any file is a new version. The page names
# its version too (the worker asks open pages which version they use), and
# the worker checks every file it keeps against its SHA-256 (the start of it).
mapfile -t files < <(find . -type f ! -name sw.js -printf '%P\n' | LC_ALL=C sort)
version=$(sha256sum "${files[@]}" | sha256sum | cut -c1-16)
sed -i "s|^<html lang=\"ru\">|<html lang=\"ru\" data-version=\"$version\">|" index.html
grep -q "data-version=\"$version\"" index.html ||
  { echo "build-web: cannot write the version into index.html" >&2; exit 1; }
# The first 16 hex digits of each SHA-256 tell a file's versions apart.
list=$(sha256sum "${files[@]}" | awk '{ printf "\"%s\": \"%s\", ", $2, substr($1, 1, 16) }')
sed -i -e "s|^const VERSION = .*|const VERSION = \"$version\";|" \
  -e "s|^const SITE_FILES = .*|const SITE_FILES = { ${list%, } };|" sw.js
grep -q "\"$version\"" sw.js || { echo "build-web: cannot write the version into sw.js" >&2; exit 1; }
# Compacted around those two lines, which stay as they are on top: whoever
# deploys a version, or tests one, finds them there.
data='^const (VERSION|SITE_FILES) = '
{ grep -E "$data" sw.js; grep -Ev "$data" sw.js | "$esbuild" --minify --log-level=warning; } >sw.js.new
mv sw.js.new sw.js
echo "build-web: $site (version $version)"
