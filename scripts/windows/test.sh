#!/usr/bin/env bash
# Runs the Windows test programs of build-win/ under Wine, in a throwaway prefix, and says per
# program how many tests ran and passed. Window tests use Qt's `minimal` platform (no display).
# Tests that are Linux only (FIFOs, devices, owners and modes, the POSIX test runner of
# kaldur-cli) are left out of the Windows build with their reasons in the CMake files.
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${KALDUR_WIN_BUILD_DIR:-build-win}
export KALDUR_WINEPREFIX=${KALDUR_WINEPREFIX:-$(mktemp -d)/wineprefix}
export QT_QPA_PLATFORM=minimal
status=0
cd "$build"
for program in tests/*/*.exe; do
  log=$(mktemp)
  start=$(date +%s)
  # Wine's windows need an X display even for Qt's minimal platform.
  xvfb-run -a ../scripts/windows/wine-run.sh "$program" --gtest_brief=1 >"$log" 2>&1
  code=$?
  summary=$(grep -E '^\[  PASSED  \]|^\[  FAILED  \]' "$log" | tr '\n' ' ')
  echo "$program: exit $code, $(( $(date +%s) - start )) s, $summary"
  if [[ $code -ne 0 ]]; then
    grep -E '^\[  FAILED  \]' "$log" | head -20
    status=1
  fi
  rm -f "$log"
done
exit $status
