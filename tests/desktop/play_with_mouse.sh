#!/usr/bin/env bash
# Wins level 1 with the mouse, starts the game again and begins level 2. Needs an X display.
# Usage: play_with_mouse.sh GAME SIZE FOLDER, where FOLDER holds the pixels to click, one "x y" a line:
# in "start" those from the hub to the board, in "moves" those that clear it.
set -euo pipefail
game=$1 size=$2 folder=$3
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

launch() {
  # Nothing answers on that port, so the game has no network.
  "$game" --size "$size" --data-dir "$folder/data" --time-url http://127.0.0.1:1/ &
  pid=$!
  until window=$(xdotool search --onlyvisible --name Pelmora); do
    kill -0 "$pid"
    sleep 0.2
  done
}

saved() { grep -soP "$1[\\\\\":]+\\K\\d+" "$folder/data/settings.json" || true; }

# Nothing here sees the screen, and a click may come too early. So the clicks are made until the save
# says what they should bring about: once in order, and then in any.
click_until() {
  local clicks=$1 order=cat
  shift
  while true; do
    while read -r x y; do
      ! "$@" || return 0
      kill -0 "$pid"
      xdotool mousemove --window "$window" "$x" "$y" click 1 sleep 0.15
    done < <($order "$folder/$clicks")
    order=shuf
  done
}

has_less_than() { [[ -n $(saved m_nCurrentCoin) && $(saved m_nCurrentCoin) -lt $1 ]]; }
has_reached() { [[ $(saved m_nActiveStage) == "$1" ]]; }

launch
click_until start has_less_than 10000 # a level costs coins
sleep 4
click_until moves has_reached 2
kill "$pid"
wait "$pid" || true

launch
click_until start has_less_than "$(saved m_nCurrentCoin)"
has_reached 2
