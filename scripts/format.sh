#!/usr/bin/env bash
# Formats the project's own C++ sources with clang-format (.clang-format); `--check` only lists
# the files that would change. Generated sources are left as their generators write them.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v -x -e 'src/charset/gbk_unicode_table.cpp' -e 'src/charset/big5_unicode_table.cpp')
if [[ "${1:-}" == "--check" ]]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
