#!/usr/bin/env bash
# Builds for 64-bit ARM, checks that the module exports its natives and keeps its actor classes, and
# that seeded games go exactly as they do in the release build, which must exist. Arguments, if any,
# are those of `playtest play`.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

tools/arm64_sysroot.sh
cmake --preset arm64 --log-level=WARNING
cmake --build --preset arm64 --target pelmora_module playtest

module=build/arm64/lib/libpelmora.so
description=$(aarch64-linux-gnu-readelf --file-header --dyn-syms --wide "$module")
grep -q 'Machine: *AArch64' <<<"$description"
for native in ad_AdsApi_native{OnMainUIThread,PlayRewardResult} \
  ad_common_AdsAbout_native{PlayRewardResult,RateGameResult} \
  pay_JniApi_native{LoginInResult,LoginOutResult,DownLoadHeadUrl,ToContaingGetNetData,SetCommonInfoUserId,GetNowTime}; do
  grep -qE "FUNC +GLOBAL +DEFAULT +[0-9]+ Java_com_vantor_$native\$" <<<"$description" ||
    { echo "$module does not export $native" >&2; exit 1; }
done
symbols=$(aarch64-linux-gnu-nm -C "$module")
for actor in Kesto_GameActor Kesto_GameActorScript; do
  grep -q " Vantor::$actor::g_pGameActorInfo\$" <<<"$symbols" || { echo "$module lacks the actor $actor" >&2; exit 1; }
done

(($#)) || set -- --seed 5 --props 3 --undo 1 30 90 200 tests/play/levels/*.tmx
build/release/bin/playtest play --trace "$@" >build/arm64/expected.trace
qemu-aarch64 -L build/arm64-sysroot build/arm64/bin/playtest play --trace "$@" >build/arm64/actual.trace
cmp build/arm64/{expected,actual}.trace
echo "arm64: ten natives exported, both actor classes kept, $(wc -l <build/arm64/actual.trace) lines of trace alike"
