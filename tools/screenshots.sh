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
  if [ -z "${keep:-}" ]; then rm -rf "$work/run" && mkdir -p "$work/run"; fi
  (cd "$work/run" && "$game" --headless --prefs "$work/run/progress.db" "$@" \
    --script "$scripts/$script.script" >/dev/null)
  for picture in "$work"/run/*.png; do
    mv "$picture" "$gallery/$prefix$(basename "$picture")"
  done
}

# shot_after SEED SCRIPT PREFIX [GAME ARGUMENTS...]: as shot, over a progress file the script
# SEED stored first, before the game opens its scene (a setting switched on).
shot_after() {
  local seed="$1"
  shift
  rm -rf "$work/run" && mkdir -p "$work/run"
  (cd "$work/run" && "$game" --headless --prefs "$work/run/progress.db" \
    --script "$scripts/$seed.script" >/dev/null)
  keep=1 shot "$@"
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
# Each mini-game left-handed, its main control on the side a left thumb reaches.
shot_after left_handed_on left_handed "tap_at_the_right_time_" --scene TapAtTheRightTime \
  --dish "Fried Eggs"
shot_after left_handed_on left_handed "slice_" --scene SliceFood --dish "Buttered Toast"
shot_after left_handed_on left_handed "tap_when_its_done_" --scene TapWhenItsDone \
  --dish "Fried Eggs"
shot_after left_handed_on left_handed "touch_and_hold_" --scene TouchAndHold \
  --dish "Fish and Chips"
shot_after left_handed_on left_handed "mix_food_" --scene MixFood --dish Pancakes
shot_after left_handed_on left_handed "drag_the_ingredients_" --scene DragTheIngredients \
  --dish "Buttered Toast"
shot_after left_handed_on left_handed "kneading_" --scene Kneading --dish "Cheese Pizza"
shot_after left_handed_on left_handed "dress_the_base_" --scene DressTheBase --dish "Cheese Pizza"
# Larger text: the home screen, its settings panel and a dish screen.
shot_after larger_text_on home_settings "larger_text_"
shot_after larger_text_on restaurant_dish "larger_text_" --scene GroceriesAndRestaurant
# Fried Eggs cooked with assist: the wider zone, and the end screen's badge.
shot_after assist_on assisted_fried_eggs "assisted_" --scene TapAtTheRightTime --dish "Fried Eggs"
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
