#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, but only those
# that are missing, so a machine that has everything is left alone (and needs no network).
set -euo pipefail

packages=(
  build-essential cmake pkgconf ninja-build
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev
  libfluidsynth-dev timgm6mb-soundfont zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
