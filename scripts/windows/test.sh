#!/usr/bin/env bash
# Runs the Windows test programs of build-win/ under Wine, in a throwaway prefix, and says per
# program how many tests ran and passed. Window tests use Qt's `windows` platform, as the editor
# does, on a virtual X display.
# Tests that are Linux only (FIFOs, devices, owners and modes, links) are left out of the Windows
# build or skipped, each with its reason.
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${KALDUR_WIN_BUILD_DIR:-build-win}
export KALDUR_WINEPREFIX=${KALDUR_WINEPREFIX:-$(mktemp -d)/wineprefix}
status=0
cd "$build"
for program in tests/*/*.exe; do
  log=$(mktemp)
  start=$(date +%s)
  xvfb-run -a -s "-screen 0 1920x1080x24" ../scripts/windows/wine-run.sh "$program" --gtest_brief=1 >"$log" 2>&1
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
