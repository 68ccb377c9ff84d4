#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need.
# Idempotent: apt-get update runs only when something is missing.
#   scripts/install-deps.sh [fuzz|profile]   ("fuzz" adds clang for the fuzz
#   targets, "profile" the profilers scripts/bench-profile.sh uses)
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git python3 python3-numpy
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev nlohmann-json3-dev libsqlite3-dev
  libcurl4-openssl-dev libssl-dev libcpp-httplib-dev
  libsdl2-dev libgl-dev libgl1-mesa-dri libegl-dev
  libfreetype-dev libfribidi-dev libglm-dev libpng-dev libjpeg62-turbo-dev libstb-dev
  libtinygltf-dev
  fonts-noto-core fonts-noto-cjk fonts-dejavu-core
  xvfb xauth tzdata
)
# Only the fuzz targets (scripts/build-fuzz.sh) need these.
if [ "${1:-}" = "fuzz" ]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi
if [ "${1:-}" = "profile" ]; then
  PACKAGES+=(linux-perf valgrind)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
