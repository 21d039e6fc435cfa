#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time (default 45 s), seeded
# with the real files it reads: the scene loader's with the scenes and templates, the catalogue
# reader's with the catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-45}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
ASAN_OPTIONS=detect_leaks=1 ./build/fuzz/tests/fuzz/scene_loader_fuzz -max_total_time="$seconds" \
  -print_final_stats=1 "$corpus" content/scenes content/templates 2>&1 | tail -n 12
catalogue=$(mktemp -d)
trap 'rm -rf "$corpus" "$catalogue"' EXIT
cp content/catalogue.json "$catalogue"
ASAN_OPTIONS=detect_leaks=1 ./build/fuzz/tests/fuzz/catalogue_fuzz -max_total_time="$seconds" \
  -print_final_stats=1 "$catalogue" 2>&1 | tail -n 12
