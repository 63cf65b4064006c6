#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. With KALDUR_SANITIZE=1 the whole suite
# then runs a second time, built with AddressSanitizer and UndefinedBehaviorSanitizer. The tests
# include a run of every fuzz target over its corpus (fuzz/CMakeLists.txt), which needs no clang.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

if [[ "${KALDUR_SANITIZE:-0}" == 1 ]]; then
  KALDUR_BUILD_DIR=build-asan ./scripts/build.sh -DKALDUR_SANITIZE=ON -DKALDUR_BUILD_BENCH=OFF
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
fi
