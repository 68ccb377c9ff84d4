#!/usr/bin/env bash
# Whole-process figures of the headless game, each with the machine's load
# and divided by the reference workload of the benchmark binary measured in
# the same run:
#   - start-up: the process from launch through the splash to its start page
#     (600 frames of the virtual clock) and out again;
#   - when the game has the automatic player: one level played from the
#     splash through the home page, its run and its end panel back home, and
#     a whole `--autoplay-all`, with its peak memory.
#   scripts/bench-process.sh [build-dir]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${1:-$ROOT/build}"
MOTO="$BUILD_DIR/moto"
BENCH="$BUILD_DIR/moto_bench"
[ -x "$MOTO" ] || { echo "bench-process: no $MOTO (build first)" >&2; exit 2; }
DATA="$(mktemp -d)"
trap 'rm -rf "$DATA"' EXIT

REF_US=""
if [ -x "$BENCH" ]; then
  REF_US="$("$BENCH" --benchmark_filter='^BM_ReferenceWorkload/' --benchmark_format=json 2>/dev/null |
    python3 -c 'import json,sys; r=json.load(sys.stdin)["benchmarks"]; print("%.1f" % min(b["real_time"] for b in r))')"
fi

# Runs the game with the given flags in a fresh data folder and prints one
# line: wall and processor seconds, peak resident memory, load, and the
# processor time divided by the reference.
measure() {
  local name="$1"; shift
  rm -rf "$DATA/$name"; mkdir -p "$DATA/$name"
  python3 - "$name" "$REF_US" "$MOTO" --data-dir "$DATA/$name" "$@" <<'PY'
import os, resource, subprocess, sys, time
name, ref_us, cmd = sys.argv[1], sys.argv[2], sys.argv[3:]
start = time.monotonic()
proc = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
wall = time.monotonic() - start
use = resource.getrusage(resource.RUSAGE_CHILDREN)
cpu = use.ru_utime + use.ru_stime
load = os.getloadavg()[0]
ratio = "%.0f" % (cpu * 1e6 / float(ref_us)) if ref_us else "n/a"
print("%-22s exit %d  wall %.2f s  cpu %.2f s  peak rss %.1f MiB  load %.2f  cpu/ref %s" %
      (name, proc.returncode, wall, cpu, use.ru_maxrss / 1024.0, load, ratio))
if proc.returncode != 0:
    sys.stderr.write(proc.stderr.decode(errors="replace")[-2000:])
PY
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)  processors: $(nproc)"
echo "reference workload: ${REF_US:-n/a} µs"
measure startup --headless --frames 600
# A build without the automatic player refuses its flags as a bad command line.
if "$MOTO" --headless --autoplay --level 101 --frames 1 --data-dir "$DATA/probe" >/dev/null 2>&1 ||
   [ $? -ne 2 ]; then
  measure autoplay-101 --headless --autoplay --level 101 --seed 1
  measure autoplay-all --headless --autoplay-all --seed 1
else
  echo "(this build has no automatic player: no level or --autoplay-all run)"
fi
