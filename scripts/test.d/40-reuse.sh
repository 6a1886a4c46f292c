#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every file of the source states its copyright and license the
# REUSE way (SPDX lines, or .reuse/dep5 for files without comments) and that
# every license named has its text in LICENSES/. Fails on any finding.
#
# reuse skips what .gitignore names only when git is installed and .git
# exists; in a release tarball or on a machine without git it would lint the
# build folders too. So the source's files are copied to a scratch folder
# and linted there: in a git checkout whose top is this folder, the files git
# tracks or would add (not the ones it ignores); elsewhere (no git, no .git,
# or a checkout git will not read), the tree without what building and
# testing leave in it, the same things .gitignore names.
set -euo pipefail
cd "$(dirname "$0")/../.."

source_files() {
  if command -v git >/dev/null && [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$PWD" ]; then
    # A file deleted but not yet committed as such is gone from the tree.
    git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
      if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
    done
  else
    find . \( -path ./.git -o -path './build*' -o -path ./out -o -name node_modules \) -prune \
      -o \( -type f -o -type l \) ! -name '*.swp' -printf '%P\0'
  fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/copy"
source_files | xargs -0 --no-run-if-empty cp -P --parents -t "$work/copy"
# The copy has no .git, on purpose; reuse's warning about that is noise.
# Findings name files by their place in the source, not in the copy.
status=0
reuse --root "$work/copy" lint 2>"$work/stderr" | sed "s|$work/copy/||" || status=$?
grep -v 'could not find supported VCS' "$work/stderr" >&2 || true
exit "$status"
