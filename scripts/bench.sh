#!/usr/bin/env bash
# Runs the benchmarks (all, or those matching a filter) with the machine's
# load printed first.
#   scripts/bench.sh [build-dir] [benchmark filter]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${1:-$ROOT/build}"
FILTER="${2:-.}"
BENCH="$BUILD_DIR/moto_bench"
[ -x "$BENCH" ] || { echo "bench: no $BENCH (build first)" >&2; exit 2; }
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)  processors: $(nproc)"
exec "$BENCH" --benchmark_filter="$FILTER"
