#!/usr/bin/env bash
# Rebuilds every model of the game: each Blender script under
# assets-src/models/<dir>/<Name>.py is exported to assets/Models/<dir>/<Name>.glb.
# Installs Blender (and numpy for its glTF exporter) when missing.
#   scripts/make-models.sh            all models
#   scripts/make-models.sh Test/Figure  one model
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SRC="$ROOT/assets-src/models"
OUT="$ROOT/assets/Models"

if ! command -v blender >/dev/null 2>&1 || ! dpkg -s python3-numpy >/dev/null 2>&1; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends blender python3-numpy
fi

if [ $# -gt 0 ]; then
  scripts=()
  for name in "$@"; do scripts+=("$SRC/${name%.py}.py"); done
else
  mapfile -t scripts < <(cd "$SRC" && find . -mindepth 2 -name '*.py' | sort | sed "s#^\./#$SRC/#")
fi

for script in "${scripts[@]}"; do
  rel="${script#"$SRC"/}"
  target="$OUT/${rel%.py}.glb"
  mkdir -p "$(dirname "$target")"
  echo "make-models: ${rel} -> ${target#"$ROOT"/}"
  log="$(mktemp)"
  if ! blender -b --factory-startup -P "$script" -- "$target" >"$log" 2>&1 || [ ! -s "$target" ]; then
    cat "$log" >&2
    rm -f "$log"
    echo "make-models: ${rel} failed" >&2
    exit 1
  fi
  grep -E "Error|Traceback" "$log" | grep -v "Draco" >&2 || true
  rm -f "$log"
done
