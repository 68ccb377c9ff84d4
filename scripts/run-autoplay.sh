#!/usr/bin/env bash
# Plays every level of every mode headless with the automatic player and
# fails when any level crashed, hung, logged an error, produced a position
# that is not a number or left a stored state that does not match the run.
#   scripts/run-autoplay.sh [build-dir] [--sample N] [--seed N] [--jobs N]
# Builds the game first when the build directory has none. The levels' JSON
# lines and the win rate per mode go to standard output (and to
# <build-dir>/autoplay.jsonl).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="$ROOT/build"
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  BUILD_DIR="$1"
  shift
fi
# Levels played at once: --jobs, else MOTO_JOBS, else every core.
ARGS=(--autoplay-all --autoplay-hang 300)
while [ $# -gt 0 ]; do
  case "$1" in
    --sample) ARGS+=(--autoplay-sample "$2"); shift 2 ;;
    --seed) ARGS+=(--seed "$2"); shift 2 ;;
    --jobs) ARGS+=(--autoplay-jobs "$2"); shift 2 ;;
    *) echo "run-autoplay.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
if [ ! -x "$BUILD_DIR/moto" ]; then
  bash "$ROOT/scripts/build.sh" "$BUILD_DIR" >/dev/null
  cmake --build "$BUILD_DIR" --target moto -j "${MOTO_JOBS:-$(nproc)}" >/dev/null
fi
cd "$ROOT"
# The game's own log lines go to stderr; the report is standard output.
"$BUILD_DIR/moto" "${ARGS[@]}" 2>"$BUILD_DIR/autoplay.log" | tee "$BUILD_DIR/autoplay.jsonl"
