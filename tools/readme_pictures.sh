#!/usr/bin/env bash
# Makes the README's pictures in docs/: those that show a moment of play by a script of
# tools/readme (some after test scripts that bring the progress there), the others taken from
# the gallery, which it makes first with tools/screenshots.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/screenshots.sh
source tools/picture_run.sh
docs="$PWD/docs"

# run SCRIPT [GAME ARGUMENTS...]: plays the script over the progress file of this picture.
run() {
  local script="$1"
  shift
  (cd "$work/run" && env "${environment[@]}" "$game" --headless --prefs "$work/run/progress.db" "$@" \
    --script "$script" >/dev/null)
}

# shot NAME [GAME ARGUMENTS...]: docs/NAME.png by tools/readme/NAME.script over the progress
# the scripts in $before (from tests/scripts) left.
before=()
environment=()
shot() {
  local name="$1"
  shift
  rm -rf "$work/run" && mkdir -p "$work/run"
  for script in "${before[@]}"; do run "$PWD/tests/scripts/$script.script" "$@"; done
  run "$PWD/tools/readme/$name.script" "$@"
  mv "$work/run/$name.png" "$docs/$name.png"
  before=()
}

shot dialog
before=(daily_calendar_01_first_start daily_calendar_02_after_23_hours
  daily_calendar_03_after_24_hours daily_calendar_04_next_day daily_calendar_05_day_2)
environment=(LC_ALL=en_US.UTF-8)  # as the calendar's tests run
shot daily
environment=()
shot tap_at_the_right_time --scene TapAtTheRightTime --dish "Fried Eggs"
shot slice --scene SliceFood --dish "Buttered Toast"
shot tap_when_its_done --scene TapWhenItsDone --dish "Fried Eggs"
shot touch_and_hold --scene TouchAndHold --dish Pancakes
shot kneading --scene Kneading --dish "Cheese Pizza"
before=(mix_food_01_first_visit)
shot mix_food --scene MixFood --dish Pancakes --seed 20261222
shot end_screen_finished --scene EndGameScreen --dish Pancakes --grades 5,4,3
shot drag_the_ingredients --scene DragTheIngredients --dish "Cheese Pizza"
rm -rf "$work/run" && mkdir -p "$work/run"
run "$PWD/tests/scripts/dress_the_base_01_dress.script" --scene DressTheBase --dish "Cheese Pizza"
mv "$work/run/dress_the_base.png" "$docs/dress_the_base.png"

# The pictures the gallery holds too.
gallery="$docs/gallery"
cp "$gallery/home.png" "$docs/home.png"
cp "$gallery/home_settings.png" "$docs/settings.png"
cp "$gallery/home_rate_prompt.png" "$docs/rate.png"
cp "$gallery/slice_first_visit.png" "$docs/tutorial.png"
cp "$gallery/failed_end_screen.png" "$docs/end_screen_failed.png"
cp "$gallery/finished_end_screen_continue.png" "$docs/end_screen_continue.png"
cp "$gallery/restaurant_tutorial_gift.png" "$docs/restaurant_tutorial.png"
cp "$gallery/restaurant_front.png" "$docs/restaurant.png"
cp "$gallery/restaurant_picker.png" "$docs/restaurant_picker.png"
cp "$gallery/restaurant_menu.png" "$docs/restaurant_menu.png"
cp "$gallery/restaurant_dish.png" "$docs/restaurant_dish.png"
cp "$gallery/practice_phases.png" "$docs/restaurant_practice.png"
cp "$gallery/practice_panel.png" "$docs/practice_panel.png"
cp "$gallery/restaurant_shop_groceries.png" "$docs/restaurant_groceries.png"
cp "$gallery/restaurant_shop_appliances.png" "$docs/restaurant_appliances.png"
