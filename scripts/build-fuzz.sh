#!/usr/bin/env bash
# Builds the libFuzzer targets with Debian's clang (address and undefined-
# behaviour sanitizers on every library) into build-fuzz/.
#   scripts/build-fuzz.sh [build-dir]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
bash "$ROOT/scripts/install-deps.sh" fuzz
BUILD_DIR="${1:-$ROOT/build-fuzz}"
JOBS="${MOTO_JOBS:-$(nproc)}"
export CCACHE_DIR="${CCACHE_DIR:-$ROOT/.cache/ccache}"
GENERATOR=()
if command -v ninja >/dev/null 2>&1; then GENERATOR=(-G Ninja); fi
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD_DIR" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMOTO_FUZZ=ON -DMOTO_BUILD_TESTS=OFF -DMOTO_BUILD_BENCH=OFF
else
  cmake -S "$ROOT" -B "$BUILD_DIR" >/dev/null
fi
cmake --build "$BUILD_DIR" -j "$JOBS" --target fuzzers
