#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time (default 45 s): the scene
# loader's, seeded with the real scene and template files; the progress store's reader, seeded
# with a progress file the game writes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-45}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
corpus=$(mktemp -d)
prefs=$(mktemp -d)
trap 'rm -rf "$corpus" "$prefs"' EXIT
ASAN_OPTIONS=detect_leaks=1 ./build/fuzz/tests/fuzz/scene_loader_fuzz -max_total_time="$seconds" \
  -print_final_stats=1 "$corpus" content/scenes content/templates 2>&1 | tail -n 12

# The progress file of a short run: money from a coins video, sound switched off.
mkdir "$prefs/corpus" "$prefs/seeds"
cat >"$prefs/progress.script" <<'SCRIPT'
ads video ready
wait 2.1
tap Canvas/SettingsButton
wait 0.5
tap Canvas/SettingsPanel/AnimationHolder/Body/ButtonsHolder/Switches/SoundButton
tap Canvas/SettingsPanel/AnimationHolder/Body/ButtonsHolder/CloseButton
wait 1.4
tap Canvas/TopBar/CoinsVideoButton
wait 0.5
ads outcome finish
tap Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes
wait 0.2
expect pref MoneyAmount 100
expect pref SoundOn 0
SCRIPT
./build/fuzz/bistro --headless --prefs "$prefs/seeds/progress.db" --script "$prefs/progress.script" \
  >/dev/null
ASAN_OPTIONS=detect_leaks=1 ./build/fuzz/tests/fuzz/preference_table_fuzz \
  -max_total_time="$seconds" -print_final_stats=1 "$prefs/corpus" "$prefs/seeds" 2>&1 | tail -n 12
