#!/usr/bin/env bash
# Runs clang-tidy on the given sources, or on all of the game and its tools. Needs the release preset configured.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
find "${@:-.}" -name '*.cpp' -not -path './build/*' -not -path './tests/*' -print0 |
  xargs -0 -n 4 -P "${JOBS:-$(nproc)}" clang-tidy -p build/release --quiet 2> >(grep -v 'warnings\? generated' >&2)
