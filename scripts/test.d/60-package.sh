#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks Zemlix as a Linux desktop program, from the build tree that
# scripts/test.sh has configured and built (./build, or $ZEMLIX_BUILD_DIR):
#  1. `cmake --install` into a scratch prefix puts exactly the expected files
#     there, and the installed programs run;
#  2. the manual pages render without a groff warning, the changelog is
#     for this version, and the desktop entry and the AppStream metainfo
#     pass their validators, AppStream's pedantic notes included, and the
#     metainfo names the sources' license;
#  3. `cpack -G DEB` builds the package for this machine's architecture,
#     whose file list matches, whose computed Depends names the Qt libraries
#     and on which lintian finds no error and no warning;
#  4. only as root (CI runs as root on a throwaway machine): apt installs the
#     package, both programs start the way the menu starts them, and apt
#     removes it again. On a developer's machine this step is skipped.
# Everything goes to a temporary folder; nothing is left in the repository.
set -euo pipefail
# Pipes end in `grep >/dev/null`, not `grep -q`: a grep that stops reading
# early would fail the writer with SIGPIPE, and pipefail reports that.
cd "$(dirname "$0")/../.."

build=${ZEMLIX_BUILD_DIR:-build}
app_id=org.example.zemlix
work=$(mktemp -d)
installed_package=no

cleanup() {
  if [ "$installed_package" = yes ]; then
    apt-get remove -y -qq zemlix >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "60-package: FAIL: $*" >&2
  exit 1
}
note() { echo "60-package: $*"; }

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

[ -f "$build/CMakeCache.txt" ] || fail "no configured build tree in $build"
version=$(cache_value CMAKE_PROJECT_VERSION)
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
# The window program, its menu entry, icons and metainfo belong to builds
# with the window program; a ZEMLIX_BUILD_GUI=OFF build installs the rest.
gui=$(cache_value ZEMLIX_BUILD_GUI)
case "$gui" in ON | TRUE | YES | 1) gui=yes ;; *) gui=no ;; esac

# The files below a prefix, one relative path a line.
expected_files() {
  echo bin/zemlix-calc
  echo share/man/man1/zemlix-calc.1.gz
  echo share/doc/zemlix/copyright
  echo share/doc/zemlix/changelog.gz
  [ "$gui" = yes ] || return 0
  echo bin/zemlix
  echo "$(cache_value CMAKE_INSTALL_LIBDIR)/zemlix/plugins/zemlix_check_window.so"
  echo share/man/man1/zemlix.1.gz
  echo "share/applications/$app_id.desktop"
  echo "share/metainfo/$app_id.metainfo.xml"
  for size in 16 32 48 64 128; do
    echo "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  done
  echo "share/icons/hicolor/scalable/apps/$app_id.svg"
}
expected_files | sort >"$work/expected"

same_files() {
  sort >"$work/actual"
  diff -u "$work/expected" "$work/actual" || fail "$1: file list differs (- expected, + found)"
}

# Ends by the timeout with no crash: the window program is up and waiting.
check_window_program_starts() {
  local status=0
  QT_QPA_PLATFORM=offscreen timeout 3 "$@" >"$work/window.log" 2>&1 || status=$?
  if [ "$status" -ne 124 ]; then
    cat "$work/window.log" >&2
    fail "'$*' ended with status $status before the timeout"
  fi
}

check_calculator_runs() {
  local calc=$1
  [ "$("$calc" --version)" = "zemlix-calc $version" ] || fail "$calc --version"
  LC_ALL=C "$calc" t-network 14 50 200 >"$work/calc.out" || fail "$calc t-network"
  grep -qx 'Величина емкости С1 = 113.74 пФ' "$work/calc.out" || fail "$calc t-network output"
}

# 1. Install into a scratch prefix.
note "cmake --install $build (window program: $gui)"
root="$work/root"
cmake --install "$build" --prefix "$root" >/dev/null
(cd "$root" && find . -not -type d | sed 's|^\./||') | same_files "cmake --install"
check_calculator_runs "$root/bin/zemlix-calc"
programs=(zemlix-calc)
[ "$gui" = no ] || programs+=(zemlix)
for program in "${programs[@]}"; do
  page="$root/share/man/man1/$program.1.gz"
  gzip -t "$page" || fail "manual page of $program is not gzip"
  zcat "$page" | grep "^\.TH ${program^^} 1 .*Zemlix $version" >/dev/null \
    || fail "manual page of $program lacks its title line with version $version"
  # The way lintian renders manual pages: any groff warning is a fault.
  LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" \
    2>"$work/man.log" >/dev/null || fail "man cannot render the manual page of $program"
  if [ -s "$work/man.log" ]; then
    cat "$work/man.log" >&2
    fail "groff warns about the manual page of $program"
  fi
done
zcat "$root/share/doc/zemlix/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] \
  || fail "the changelog's latest entry is not version $version"

if [ "$gui" = yes ]; then
  check_window_program_starts "$root/bin/zemlix"
  # The program looks for its check window's module by a path from its own
  # folder, which it holds as text; the module must be there, and load.
  module_path=$(grep -aoE '[[:alnum:]_./-]*/zemlix_check_window\.so' "$root/bin/zemlix") \
    || fail "zemlix names no check window module"
  [ -f "$root/bin/$module_path" ] || fail "no check window module at bin/$module_path"
  if LC_ALL=C ldd -r "$root/bin/$module_path" 2>&1 | grep -E 'not found|undefined symbol' >&2; then
    fail "the check window module does not load"
  fi
  for size in 16 32 48 64 128; do
    file "$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png" \
      | grep "PNG image data, $size x $size," >/dev/null || fail "icon ${size}x${size} has the wrong size"
  done

  # 2. The validators. desktop-file-validate exits 0 on warnings, so its
  # output is read too; its hints (suggested extra categories) are fine.
  desktop="$root/share/applications/$app_id.desktop"
  metainfo="$root/share/metainfo/$app_id.metainfo.xml"
  note "desktop-file-validate, appstreamcli validate"
  desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || {
    cat "$work/desktop.log" >&2
    fail "desktop-file-validate"
  }
  if grep -E ': (error|warning):' "$work/desktop.log" >&2; then
    fail "desktop-file-validate reports problems"
  fi
  # Success alone is not enough: it comes with notes (P:, I:) that the
  # output lists one a line.
  appstreamcli validate --no-net --strict --pedantic --no-color "$metainfo" >"$work/appstream.log" 2>&1 || {
    cat "$work/appstream.log" >&2
    fail "appstreamcli validate"
  }
  if grep -E '^[A-Z]: ' "$work/appstream.log" >&2; then
    fail "appstreamcli validate reports issues"
  fi
  for key in 'Name' 'Name\[ru\]' 'Comment' 'Comment\[ru\]'; do
    grep -q "^$key=" "$desktop" || fail "desktop entry lacks $key"
  done
  grep -qx "Icon=$app_id" "$desktop" || fail "desktop entry names another icon"
  grep -q '<summary xml:lang="ru">' "$metainfo" || fail "metainfo lacks a Russian summary"
  grep -q '<p xml:lang="ru">' "$metainfo" || fail "metainfo lacks a Russian description"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "metainfo does not launch the desktop entry"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo lacks release $version"
  # Software centres show the program's license from the metainfo; it must
  # be the one the sources state in their SPDX lines, and they must agree.
  source_licenses=$(grep -rhoE 'SPDX-License-Identifier: [A-Za-z0-9.+-]+' src | sed 's/.*: //' | sort -u)
  [ "$(wc -l <<<"$source_licenses")" -eq 1 ] \
    || fail "the sources state more than one license: $(tr "\n" " " <<<"$source_licenses")"
  project_license=$(sed -n 's|^ *<project_license>\(.*\)</project_license>$|\1|p' "$metainfo")
  [ -n "$project_license" ] || fail "metainfo names no project license"
  [ "$project_license" = "$source_licenses" ] \
    || fail "metainfo names license $project_license, the sources $source_licenses"
fi

# 3. The Debian package.
note "cpack -G DEB"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" "$work"/package/_CPack_Packages/*/DEB/*.log >&2 || true
  fail "cpack"
}
architecture=$(dpkg --print-architecture)
deb="$work/package/zemlix_${version}_$architecture.deb"
[ -f "$deb" ] || fail "no $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$architecture" ] || fail "package architecture"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | same_files "dpkg-deb -c"
[ "$(dpkg-deb -f "$deb" Package)" = zemlix ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
note "Depends: $depends"
# The libraries come from dpkg-shlibdeps; the font is named by hand.
needed=(libc6 libstdc++6 libqt6core6)
[ "$gui" = no ] || needed+=(libqt6gui6 libqt6widgets6 libqt6charts6 fonts-liberation2)
for package in "${needed[@]}"; do
  case ", $depends," in
    *", $package,"* | *", $package "*) ;;
    *) fail "Depends lacks $package" ;;
  esac
done
dpkg-deb -x "$deb" "$work/unpacked"
for program in "$work"/unpacked/usr/bin/*; do
  file "$program" | grep ', stripped' >/dev/null || fail "$(basename "$program") is not stripped"
done

# Every tag lintian knows, pedantic and informational ones too, is shown;
# an error (E:) or a warning (W:) fails the check. Its own exit status only
# tells whether it ran.
note "lintian"
lintian --fail-on none --display-level '>=pedantic' --display-experimental \
  "$deb" >"$work/lintian.log" 2>&1 || {
  cat "$work/lintian.log" >&2
  fail "lintian did not run"
}
grep -E '^[A-Z]: ' "$work/lintian.log" || true
if grep -E '^[EW]: ' "$work/lintian.log" >/dev/null; then
  fail "lintian reports errors or warnings"
fi

# 4. Install it for real: only as root, and never over an installed Zemlix.
if [ "$(id -u)" -ne 0 ]; then
  note "not root: skipping the apt-get install of the package"
  exit 0
fi
if dpkg-query -W -f='${Status}' zemlix 2>/dev/null | grep 'install ok installed' >/dev/null; then
  note "a zemlix package is installed already: skipping the apt-get install"
  exit 0
fi
note "apt-get install $(basename "$deb")"
installed_package=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1 || {
  cat "$work/apt.log" >&2
  fail "apt-get install"
}
[ "$(command -v zemlix-calc)" = /usr/bin/zemlix-calc ] || fail "zemlix-calc is not on PATH"
check_calculator_runs zemlix-calc
if [ "$gui" = yes ]; then
  # The command exactly as the menu runs it (the entry has no field codes).
  menu_command=$(sed -n 's/^Exec=//p' "/usr/share/applications/$app_id.desktop")
  [ -n "$menu_command" ] || fail "installed desktop entry has no Exec"
  # shellcheck disable=SC2086  # the entry's command line is split as the menu splits it
  check_window_program_starts $menu_command
fi
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq zemlix >/dev/null
installed_package=no
[ ! -e /usr/bin/zemlix-calc ] || fail "apt-get remove left /usr/bin/zemlix-calc"
note "OK"
