#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Whittle need.
# Idempotent and quiet when everything is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libglm-dev nlohmann-json3-dev libbullet-dev libstb-dev
    libgl1-mesa-dev libegl-dev libgl1-mesa-dri libegl-mesa0
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    fonts-dejavu-core xvfb xauth xdotool clang-format-14
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
