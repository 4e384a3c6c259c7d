#!/usr/bin/env bash
# Fuzzes the readers of outside files, two targets at a time. Usage: run.sh [seconds [target...]]
# Logs, corpora and finds stay in build/fuzz/runs/<target>/. Any build's fuzz_<target> replays a find;
# once it is mended, it becomes a small case in the ordinary tests.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
seconds=${1:-600}
targets=("${@:2}")
((${#targets[@]})) || mapfile -t targets < <(basename -s .cpp tests/fuzz/targets/*.cpp)

fuzz() {
  local seconds=$1 target=$2
  local programs=build/fuzz/tests/fuzz run=build/fuzz/runs/$target
  local seeds longest
  mapfile -t seeds <"$programs/$target.seeds"
  mkdir -p "$run/corpus"
  cp "${seeds[@]}" "$run/corpus"
  longest=$(stat -c %s "${seeds[@]}" | sort -n | tail -n 1)
  # The dictionary is the words of the seeds.
  grep -ahoE '[A-Za-z_][A-Za-z0-9_.]{1,40}' "${seeds[@]}" | sort -u | sed 's/.*/"&"/' >"$run/words"
  # The game's throw-away folders go into memory, where a synced write costs nothing.
  # Leaks are looked for once, at the end: the game's caches would set off a search after most inputs.
  if TMPDIR=/dev/shm nice "$programs/fuzz_$target" "$run/corpus" -dict="$run/words" -max_total_time="$seconds" \
    -max_len=$((longest * 2)) -timeout=60 -detect_leaks=0 -print_funcs=0 -artifact_prefix="$run/" \
    >"$run/log" 2>&1; then
    echo "$target: $(grep '^Done' "$run/log")"
  else
    echo "$target: FAILED, see $run/log"
    return 1
  fi
}
export -f fuzz

tools/setup.sh fuzz
cmake --preset fuzz --log-level=WARNING
cmake --build --preset fuzz
printf '%s\n' "${targets[@]}" | xargs -P 2 -I {} bash -c 'fuzz "$@"' fuzz "$seconds" {}
