#!/usr/bin/env bash
# Installs what is missing, builds Pelmora and starts it. Options go to the game; try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
(
  cd "$root"
  tools/setup.sh
  cmake --preset release --log-level=WARNING
  cmake --build --preset release --target pelmora
)
exec "$root/build/release/bin/pelmora" "$@"
