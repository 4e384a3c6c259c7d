#!/usr/bin/env bash
# Runs the tests of the files that the game keeps and replaces on a disk that stores file times in whole
# seconds, as older and smaller file systems do, where a time set a nanosecond above another is cut down to
# it. Mounting the disk takes the privilege to; without it, this says so and passes.
# Usage: tools/whole_second_disk.sh [build folder]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
build=$(readlink -f "${1:-build/release}")
filter='KeptFiles*:SettingsTest*:Files*'

# The tools that make and mount a disk live where only an administrator's path may lead.
PATH=$PATH:/usr/sbin:/sbin
if ! command -v mkfs.ext4 >/dev/null || ! unshare --mount true 2>/dev/null; then
  echo "whole-second disk: skipped, since this user cannot make and mount one"
  exit 0
fi

image=$(mktemp "${TMPDIR:-/tmp}/pelmora-disk.XXXXXX")
folder=$(mktemp -d "${TMPDIR:-/tmp}/pelmora-disk.XXXXXX")
trap 'rm -f "$image"; rmdir "$folder"' EXIT
truncate -s 200M "$image"
# 128-byte inodes have no room for the nanoseconds of a time.
mkfs.ext4 -q -F -I 128 "$image" >/dev/null 2>&1

# The disk is mounted in a mount namespace of its own, so that it goes when the tests end, however they end.
unshare --mount --propagation private bash -euo pipefail -c '
  folder=$4
  if ! mount -o loop "$1" "$folder" 2>/dev/null; then
    echo "whole-second disk: skipped, since no loop device can be had"
    exit 0
  fi
  chmod 1777 "$folder"
  export TMPDIR=$folder
  # Each test runs in a process of its own and says so; only the failures and the counts are of interest.
  run() {
    if ! "$@" >"$folder/log" 2>&1; then
      cat "$folder/log"
      return 1
    fi
    echo "whole-second disk: $(basename "$1"): $(tail -n 1 "$folder/log")"
  }
  run "$2/tests/engine_tests" --gtest_filter="$3"
  run "$2/tests/services_tests"
' whole-second-disk "$image" "$build" "$filter" "$folder"
