#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: in a window when a
# display exists, otherwise headless for a short run. Extra arguments go to
# the game (see `moto --help`).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
bash "$ROOT/scripts/install-deps.sh"
BUILD_DIR="$ROOT/build"
MOTO_BUILD_BENCH=OFF bash "$ROOT/scripts/build.sh" "$BUILD_DIR"
if [ $# -gt 0 ]; then
  exec "$BUILD_DIR/moto" "$@"
elif [ -n "${DISPLAY:-}" ]; then
  exec "$BUILD_DIR/moto"
else
  echo "run-game: no display found, running headless (moto --headless --seconds 60)"
  exec "$BUILD_DIR/moto" --headless --seconds 60
fi
