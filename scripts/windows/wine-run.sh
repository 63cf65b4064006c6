#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's own throwaway prefix, quietly: the cross
# build's emulator (it writes the demo game) and the test runner's.
set -euo pipefail
export WINEPREFIX=${KALDUR_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/kaldur-toolchains/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1 || true
fi
# The MinGW runtime and Qt's DLLs on the path Wine searches (a packaged program has them beside it).
qt=${KALDUR_QT_MINGW:-${XDG_CACHE_HOME:-$HOME/.cache}/kaldur-toolchains/qt6.4.2-mingw-w64}
windows_path() { echo "Z:${1//\//\\}"; }
export WINEPATH="$(windows_path /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(windows_path /usr/x86_64-w64-mingw32/lib);$(windows_path "$qt/bin")"
# Qt's plugins (platforms, styles) for programs that have none beside them, the test programs.
export QT_PLUGIN_PATH=${QT_PLUGIN_PATH:-$(windows_path "$qt/plugins")}
# Wine keeps the host's QT_* variables from Windows programs (they are meant for the host's Qt)
# and hands on WINEQT_* ones without the prefix: QT_QPA_PLATFORM=minimal reaches the program as
# WINEQT_QPA_PLATFORM.
for name in $(compgen -e); do
  if [[ $name == QT_* ]]; then export "WINE$name=${!name}"; fi
done
exec wine "$@"
