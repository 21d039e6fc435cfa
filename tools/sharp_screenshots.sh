#!/usr/bin/env bash
# Pictures of four screens at a phone's full resolution and at the default headless size, in
# docs/sharp (<screen>_1080.png and <screen>_540.png), to see that every picture is sharp at
# both: the home screen, the slicing game in mid-play, a dish screen and the end screen.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/picture_run.sh
scripts="$PWD/tools/sharp"
pictures="$PWD/docs/sharp"
mkdir -p "$pictures"

# shot SCRIPT [GAME ARGUMENTS...]: the script's picture at both sizes, over a fresh progress file.
shot() {
  local script="$1"
  shift
  for size in 1080x1920 540x960; do
    rm -rf "$work/run" && mkdir -p "$work/run"
    (cd "$work/run" && "$game" --headless --size "$size" --prefs "$work/run/progress.db" "$@" \
      --script "$scripts/$script.script" >/dev/null)
    mv "$work/run/$script.png" "$pictures/${script}_${size%%x*}.png"
  done
}

shot home
shot slice --scene SliceFood --dish "Buttered Toast"
shot dish --scene GroceriesAndRestaurant
shot end_screen --scene EndGameScreen --dish "Fried Rice" --grades 5,5,4
