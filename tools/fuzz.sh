#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time (default 45 s): the scene
# loader's seeded with the real scene and template files, the script parser's with the scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-45}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
ASAN_OPTIONS=detect_leaks=1 ./build/fuzz/tests/fuzz/scene_loader_fuzz -max_total_time="$seconds" \
  -print_final_stats=1 "$corpus" content/scenes content/templates 2>&1 | tail -n 12
mkdir "$corpus/scripts"
ASAN_OPTIONS=detect_leaks=1 ./build/fuzz/tests/fuzz/script_parser_fuzz -max_total_time="$seconds" \
  -print_final_stats=1 "$corpus/scripts" tests/scripts 2>&1 | tail -n 12
