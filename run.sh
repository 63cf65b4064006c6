#!/usr/bin/env bash
# Installs what is missing, builds, and starts on FILE (default: the bundled demo save).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
file="${1:-build/demo/Save001.kaldur}"
exec build/src/cli/kaldur-cli info "$file"
