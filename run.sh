#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor on FILE (default: the bundled demo save).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
file="${1:-build/demo/Save001.kaldur}"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display to show the editor on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Run it on a virtual one:  xvfb-run -a -s '-screen 0 1024x768x24' $0 ${1:-}" >&2
  exit 1
fi
exec build/src/ui/kaldur-editor "$file"
