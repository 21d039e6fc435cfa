#!/usr/bin/env bash
# Installs what the build needs, builds the given preset (default: asan) and runs every test.
# The asan run also runs the fuzz targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-asan}"
./tools/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
build/"$preset"/bistro validate content
if [ "$preset" = asan ]; then ./tools/fuzz.sh 45; fi
./tools/web_test.sh  # the web version in a phone's browser
