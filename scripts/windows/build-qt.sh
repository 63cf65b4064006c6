#!/usr/bin/env bash
# Builds Qt 6.4.2 qtbase for MinGW-w64 into $1 from Debian's own qt6-base source package, when no
# ready copy is at hand (about an hour on two cores). Needs a deb-src line for Debian's archive.
set -euo pipefail
prefix=$1
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
if ! apt-get source --download-only qt6-base=6.4.2+dfsg-10 >/dev/null 2>&1; then
  echo "build-qt.sh: cannot fetch Debian's qt6-base 6.4.2 source (is a deb-src line set?)" >&2
  exit 1
fi
tar xf qt6-base_6.4.2+dfsg.orig.tar.xz
"$here/build-qt-mingw.sh" "$work/qtbase-everywhere-src-6.4.2" "$prefix"
