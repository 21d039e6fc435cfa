#!/usr/bin/env bash
# Installs what the build needs, builds the release game and opens it. Extra arguments go to
# the game, e.g. `tools/play.sh --headless --seconds 5`.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/bistro "$@"
