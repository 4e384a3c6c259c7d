#!/usr/bin/env bash
# Installs the Debian packages that are missing. Groups: game (always), test, ci, fuzz.
set -euo pipefail

game=(
  g++ cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev
  libstb-dev libfreetype-dev libjsoncpp-dev zlib1g-dev libexpat1-dev libcurl4-openssl-dev
  ca-certificates libbox2d-dev libcli11-dev default-jdk-headless libgtest-dev libgmock-dev
  python3 python3-pil python3-numpy python3-mido python3-fonttools
  librsvg2-bin fluidsynth fluid-soundfont-gm vorbis-tools
  fonts-cabin fonts-lxgw-wenkai
)
test=(xvfb xauth xdotool x11-utils xfonts-75dpi tiled)
ci=(black clang-format clang-tidy g++-aarch64-linux-gnu qemu-user e2fsprogs util-linux mount)
fuzz=(clang-14 libclang-rt-14-dev llvm-14)

wanted=("${game[@]}")
for group in "$@"; do
  case $group in
    test) wanted+=("${test[@]}") ;;
    ci) wanted+=("${test[@]}" "${ci[@]}") ;;
    fuzz) wanted+=("${fuzz[@]}") ;;
    *) echo "setup: unknown group '$group' (test, ci or fuzz)" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${wanted[@]}"; do
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
