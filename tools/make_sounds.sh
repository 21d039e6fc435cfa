#!/usr/bin/env bash
# Builds soundgen and rewrites every sound clip in content/sounds, then checks them. The clips
# come from fixed seeds, so running it again changes nothing unless a recipe changed.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug --target soundgen
build/debug/tools/soundgen/soundgen content/sounds
build/debug/tools/soundgen/soundgen --check content/sounds
