#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests. Usage: ./test.sh [preset [ctest options]]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
preset=${1:-release}
tools/setup.sh test
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
