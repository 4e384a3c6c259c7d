#!/usr/bin/env bash
# Unpacks Debian's arm64 libraries into build/arm64-sysroot, for the arm64 preset to build against
# and for qemu to run on. It keeps a package list of its own, so the machine's stays as it is.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

packages=(
  libc6-dev libstdc++6 libgles-dev libegl-dev libglm-dev libstb-dev libfreetype-dev libjsoncpp-dev
  zlib1g-dev libexpat1-dev libcurl4-openssl-dev libbox2d-dev libcli11-dev
)
sysroot=$PWD/build/arm64-sysroot
[[ $(cat "$sysroot/packages" 2>/dev/null) != "${packages[*]}" ]] || exit 0

state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
mkdir -p "$state"/{lists,archives}/partial
touch "$state/status"
apt=(apt-get -qq -o APT::Architecture=arm64 -o APT::Architectures=arm64 -o APT::Sandbox::User="$(id -un)"
  -o Dir::State="$state" -o Dir::State::status="$state/status" -o Dir::Cache="$state" -o Debug::NoLocking=1)
"${apt[@]}" update
"${apt[@]}" install -y --download-only --no-install-recommends "${packages[@]}" >/dev/null

rm -rf "$sysroot"
mkdir -p "$sysroot"
printf '%s\0' "$state"/archives/*.deb | xargs -0 -I{} dpkg-deb --extract {} "$sysroot"
# An absolute link would lead out of the sysroot, to this machine's own files.
find "$sysroot" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
  ln -sfnr "$sysroot$(readlink "$link")" "$link"
done
echo "${packages[*]}" >"$sysroot/packages"
