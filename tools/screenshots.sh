#!/usr/bin/env bash
# Makes the gallery in docs/gallery: a picture of every scene and popup of the game, each taken
# headless from the real game by a script of tools/gallery over a fresh progress file, and a
# page that shows them all (docs/gallery/README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/picture_run.sh
gallery="$PWD/docs/gallery"
scripts="$PWD/tools/gallery"
rm -rf "$gallery" && mkdir -p "$gallery"

# shot SCRIPT PREFIX [GAME ARGUMENTS...]: runs the script in an empty folder and keeps every
# picture it took, its name led by PREFIX.
shot() {
  local script="$1" prefix="$2"
  shift 2
  rm -rf "$work/run" && mkdir -p "$work/run"
  (cd "$work/run" && "$game" --headless --prefs "$work/run/progress.db" "$@" \
    --script "$scripts/$script.script" >/dev/null)
  for picture in "$work"/run/*.png; do
    mv "$picture" "$gallery/$prefix$(basename "$picture")"
  done
}

shot home ""
shot home_settings ""
shot home_copies ""
shot restaurant "" --scene GroceriesAndRestaurant
shot end_screen_timeline "finished_end_screen_" --scene EndGameScreen --dish "Fried Rice" \
  --grades 5,5,4
shot end_screen_continue "finished_end_screen_" --scene EndGameScreen --dish "Fried Rice" \
  --grades 5,5,4
shot end_screen_row_reason "finished_end_screen_" --scene TapAtTheRightTime --dish "Fried Eggs"
shot restaurant_tutorial "restaurant_" --scene GroceriesAndRestaurant
shot practice "" --scene GroceriesAndRestaurant
shot end_screen "failed_" --scene EndGameScreen --dish "Cheese Pizza" --grades failed:5,3,1
shot mini_game "tap_at_the_right_time_" --scene TapAtTheRightTime --dish "Fried Eggs"
shot mini_game "slice_" --scene SliceFood --dish "Buttered Toast"
shot mini_game "tap_when_its_done_" --scene TapWhenItsDone --dish "Fried Eggs"
shot mini_game "touch_and_hold_" --scene TouchAndHold --dish "Fish and Chips"
shot mini_game "mix_food_" --scene MixFood --dish Pancakes
shot mini_game "drag_the_ingredients_" --scene DragTheIngredients --dish "Buttered Toast"
shot mini_game "kneading_" --scene Kneading --dish "Cheese Pizza"
shot mini_game "dress_the_base_" --scene DressTheBase --dish "Cheese Pizza"
# A grade of every mini-game on its toast, with what it came from under it.
shot tap_at_the_right_time_toast "tap_at_the_right_time_" --scene TapAtTheRightTime \
  --dish "Fried Eggs"
shot slice_toast "slice_" --scene SliceFood --dish "Buttered Toast"
shot tap_when_its_done_toast "tap_when_its_done_" --scene TapWhenItsDone --dish "Fried Eggs"
shot touch_and_hold_toast "touch_and_hold_" --scene TouchAndHold --dish "Fish and Chips"
shot mix_food_toast "mix_food_" --scene MixFood --dish Pancakes --seed 20261222
shot drag_the_ingredients_toast "drag_the_ingredients_" --scene DragTheIngredients \
  --dish "Buttered Toast"
shot kneading_toast "kneading_" --scene Kneading --dish "Cheese Pizza"
shot dress_the_base_toast "dress_the_base_" --scene DressTheBase --dish "Cheese Pizza"
# A phone taller than 9:16 (1080 × 2400 in canvas units), drawn at half its size.
shot tall_home "tall_" --size 540x1200
shot tall_restaurant "tall_" --scene GroceriesAndRestaurant --size 540x1200

{
  echo "# Gallery"
  echo
  echo "Every scene and popup of the game, made by \`tools/screenshots.sh\` from the real game."
  echo
  for picture in "$gallery"/*.png; do
    name="$(basename "$picture" .png)"
    echo "![${name//_/ }]($name.png)"
  done
} >"$gallery/README.md"
echo "$(ls "$gallery"/*.png | wc -l) pictures in docs/gallery"
