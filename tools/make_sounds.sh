#!/usr/bin/env bash
# Builds soundgen, renders every sound clip as WAV into a scratch folder and checks them, then
# encodes each into content/sounds as MP3 (lame, mono VBR: its header carries the encoder's
# delay and padding, so SDL_mixer and the browsers play each clip at its exact length, loops
# without a gap). The clips come from fixed seeds, so running it again changes nothing unless
# a recipe changed.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug --target soundgen
rendered="$(mktemp -d)"
trap 'rm -rf "$rendered"' EXIT
build/debug/tools/soundgen/soundgen "$rendered"
build/debug/tools/soundgen/soundgen --check "$rendered"
rm -f content/sounds/*.wav content/sounds/*.mp3
for wav in "$rendered"/*.wav; do
  lame --quiet --noreplaygain -m m -V 5 "$wav" "content/sounds/$(basename "$wav" .wav).mp3"
done
du -cb content/sounds/*.mp3 | tail -1 | sed 's/total$/bytes of sound clips in content\/sounds/'
