#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time (default 45 s), seeded
# with the real files it reads: the scene loader's with the scenes and templates, the script
# parser's with the test scripts, the catalogue reader's with the catalogue, and the progress
# store's reader with a progress file the game writes, and the check of a progress copy with a
# copy of it; the software drawing's starts from nothing, its bytes being sizes, turns and
# places.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-45}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# fuzz TARGET SEED_DIR...: one target for the bounded time, on a fresh corpus of its own.
fuzz() {
  local target=$1
  shift
  local corpus
  corpus=$(mktemp -d -p "$work")
  echo "fuzzing $target for $seconds s"
  ASAN_OPTIONS=detect_leaks=1 "./build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" \
    -print_final_stats=1 "$corpus" "$@" 2>&1 | tail -n 12
}

mkdir "$work/catalogue" "$work/progress" "$work/copy"
cp content/catalogue.json "$work/catalogue"
./build/fuzz/bistro --headless --prefs "$work/progress/progress.db" \
  --script tests/fuzz/progress_seed.script >/dev/null
./build/fuzz/bistro --prefs "$work/progress/progress.db" export "$work/copy/copy.json" >/dev/null

fuzz scene_loader_fuzz content/scenes content/templates
fuzz script_parser_fuzz tests/scripts
fuzz catalogue_fuzz "$work/catalogue"
fuzz preference_table_fuzz "$work/progress"
fuzz progress_copy_fuzz "$work/copy"
fuzz software_drawing_fuzz
