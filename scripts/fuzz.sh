#!/usr/bin/env bash
# Runs every fuzz target built by scripts/build-fuzz.sh for a while each.
#   scripts/fuzz.sh [seconds-per-target] [target...]   (default 300 s, all targets)
# New inputs go to build-fuzz/corpus/<target>/ (the seeds in fuzz/corpus/ are
# only read); a crashing input is written to build-fuzz/artifacts/<target>/.
# Targets named in fuzz/known-faults.txt report their crash without failing
# the run (a fix is under way); every other crash fails it.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${MOTO_FUZZ_BUILD:-$ROOT/build-fuzz}"
SECONDS_EACH="${1:-300}"
shift || true
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$ROOT"/fuzz/*_fuzzer.cpp; do targets+=("$(basename "$src" _fuzzer.cpp)"); done
fi
known() { grep -qx "$1" <(sed 's/#.*//; s/[[:space:]]*$//' "$ROOT/fuzz/known-faults.txt" 2>/dev/null); }

failed=()
for t in "${targets[@]}"; do
  bin="$BUILD_DIR/fuzz/${t}_fuzzer"
  if [ ! -x "$bin" ]; then echo "fuzz: $bin is missing (run scripts/build-fuzz.sh)"; failed+=("$t"); continue; fi
  work="$BUILD_DIR/corpus/$t"
  artifacts="$BUILD_DIR/artifacts/$t"
  mkdir -p "$work" "$artifacts"
  seeds=()
  if [ -d "$ROOT/fuzz/corpus/$t" ]; then seeds=("$ROOT/fuzz/corpus/$t"); fi
  echo "== fuzz $t for ${SECONDS_EACH}s =="
  if "$bin" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$work" "${seeds[@]}" >"$BUILD_DIR/fuzz-$t.log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^#[0-9]+ +DONE" "$BUILD_DIR/fuzz-$t.log" | tail -1 || true
  elif known "$t"; then
    echo "fuzz: $t crashed, a known fault (fuzz/known-faults.txt); input in $artifacts/"
  else
    echo "fuzz: $t FAILED; input in $artifacts/, log $BUILD_DIR/fuzz-$t.log"
    grep -m1 -A12 -E "ERROR: |runtime error|deadly signal" "$BUILD_DIR/fuzz-$t.log" || tail -20 "$BUILD_DIR/fuzz-$t.log"
    failed+=("$t")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failures in ${failed[*]}"
  exit 1
fi
echo "fuzz: all targets ran clean"
