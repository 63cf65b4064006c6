#!/usr/bin/env bash
# Configures and builds into ./build, or into $KALDUR_BUILD_DIR (Release with debug info); extra
# arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${KALDUR_BUILD_DIR:-build}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
