#!/usr/bin/env bash
# Samples the race frame benchmark with perf and prints the functions that
# take the most time (self time, then with their callees).
#   scripts/bench-profile.sh [build-dir] [benchmark filter]
# Needs the profilers: scripts/install-deps.sh profile
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${1:-$ROOT/build}"
FILTER="${2:-^BM_RaceFrame/}"
BENCH="$BUILD_DIR/moto_bench"
[ -x "$BENCH" ] || { echo "bench-profile: no $BENCH (build first)" >&2; exit 2; }
command -v perf >/dev/null || { echo "bench-profile: no perf (scripts/install-deps.sh profile)" >&2; exit 2; }
OUT="$BUILD_DIR/perf-race.data"
perf record -F 2000 -g -o "$OUT" -- "$BENCH" --benchmark_filter="$FILTER" >/dev/null
perf report -i "$OUT" --no-children --percent-limit 0.8 --stdio -g none 2>/dev/null | grep -v '^$' | head -80
echo "---- with callees"
perf report -i "$OUT" --children --percent-limit 3 --stdio -g none 2>/dev/null | grep -v '^$' | head -60
