#!/usr/bin/env bash
# Formats every C++ and Python source in place; with --check it only reports.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 32 -P "$(nproc)" clang-format "${mode[@]}"

check=()
[[ ${1:-} == --check ]] && check=(--check)
black --quiet --line-length 110 "${check[@]}" assets tests tools
