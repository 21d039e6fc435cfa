#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while the player acts, KILLS times (default
# 1000), and after each kill checks the progress file: SQLite's integrity check, the action's
# rule (what one action changes is stored all together, or none of it), and a restart of the
# game on the file that finds every value in it. The kills go round the actions below; each
# run plays its action's script over a copy of the progress file made for it at the start:
#   settings         sound and music switched 101 times each (a save each), then a coins video
#   shop_groceries   300 packs of butter bought in the shop
#   shop_appliances  every appliance bought in the shop
#   dish_purchases   the knife and packs of bread and butter bought on a dish's screen
#   free_groceries   the free-groceries video on a dish's screen
#   cooking_take     Fried Eggs made, cooked through its two phases, its reward taken
#   cooking_doubled  the same, its reward doubled by a video
#   practice         Fried Eggs' first phase practised through its tutorial, again, and back
#   daily_gift       the next day's gift offered and taken
#   tutorial_gift    the restaurant tutorial's gift claimed
# Prints one summary line; exits 1 when any check failed. The game is $BISTRO (default
# build/release/bistro, built when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-1000}"
source tools/release_game.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$bistro" "$work/bistro"  # a rebuild while this runs does not change the game under test
game=("$work/bistro" --headless --content content)
db="$work/progress.db"
actions=(settings shop_groceries shop_appliances dish_purchases free_groceries cooking_take
  cooking_doubled practice daily_gift tutorial_gift)

# --- The scripts -----------------------------------------------------------------------------
# Every action's progress file is made by its seed script over an empty file; its runs play its
# play script. The home screen's runs keep one moment on the clock, with the day's gift taken
# and the rate prompt declined in the seed, so no popup covers it; the restaurant's runs open
# the restaurant on its own with its tutorial done, unless the tutorial is what they look at.
moment="clock set 2026-12-01T09:00:00"
home_seed() {
  echo "$moment"
  echo "wait 2.7"
  echo "tap Canvas/PopUps/PopUpDailyReward/Holder/TakeReward"
  echo "wait 1.4"
  echo "tap Canvas/HomeScreen/RateButtonHolder/RateButton"
  echo "wait 0.5"
  echo "tap Canvas/PopUps/PopUpRate/AnimationHolder/Body/ButtonsHolder/ButtonNoThanks"
  echo "wait 1.4"
}
restaurant_seed() {
  echo "pref set TutorialDone AA"
  echo "pref set MoneyAmount 100000"
}
shop=Canvas/GroceriesAndAppliancesShopScreen/GroceriesOrAppliances
dish=Canvas/DishInformationScreen
popup_yes=Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes
open_dish() {  # the dish at that place of the first menu
  echo "tap Canvas/BuildingsScreen/MenusButton"
  echo "wait 0.6"
  echo "tap \"Canvas/MenuPicker/MenusHolder/Content/#0/MenuUnlocked/MenuHolder/Scroll View/Viewport/Content/#$1\""
  echo "wait 0.1"
}

settings_seed() { home_seed; }
settings_play() {
  local switches=Canvas/SettingsPanel/AnimationHolder/Body/ButtonsHolder
  echo "$moment"
  echo "ads video ready"
  echo "wait 2.1"
  echo "tap Canvas/SettingsButton"
  echo "wait 0.5"
  for _ in $(seq 101); do
    echo "tap $switches/Switches/SoundButton"
    echo "tap $switches/Switches/MusicButton"
  done
  echo "tap $switches/CloseButton"
  echo "wait 1.4"
  echo "tap Canvas/TopBar/CoinsVideoButton"
  echo "wait 0.5"
  echo "ads outcome finish"
  echo "tap $popup_yes"
  echo "wait 0.2"
}

shop_groceries_seed() { restaurant_seed; }
shop_groceries_play() {
  echo "wait 0.2"
  echo "tap Canvas/BuildingsScreen/ShopButton"
  echo "wait 0.1"
  for _ in $(seq 300); do
    echo "tap \"$shop/GroceriesHolder/Groceries/ScrollHolder/Scroll View/Viewport/Content/#2/BuyBtn\""
  done
}

shop_appliances_seed() { restaurant_seed; }
shop_appliances_play() {
  echo "wait 0.2"
  echo "tap Canvas/BuildingsScreen/ShopButton"
  echo "wait 0.3"
  echo "tap $shop/AppliancesHolder/NotSelected"
  echo "wait 0.1"
  for row in 0 1 2 3 4 5; do
    echo "tap $shop/AppliancesHolder/Appliances/ScrollHolder/Content/#$row/BuyBtn"
  done
}

# Buttered Toast with no bread or butter left: bread 10 coins for 4 (2 needed), butter 15 for
# 5 (1 needed), the knife 40.
dish_purchases_seed() {
  restaurant_seed
  echo "pref set BreadStock 0"
  echo "pref set ButterStock 0"
}
dish_purchases_play() {
  echo "wait 0.2"
  open_dish 0
  echo "tap $dish/DishHolder/Content/Row0/BuyHolder/CostHolder"
  echo "tap $dish/DishHolder/Content/Row1/BuyHolder/CostHolder"
  echo "tap $dish/DishHolder/Content/Row2/BuyHolder/CostHolder"
}

free_groceries_seed() { dish_purchases_seed; }
free_groceries_play() {
  echo "ads video ready"
  echo "ads outcome finish"
  echo "wait 0.2"
  open_dish 0
  echo "tap $dish/FreeGroceriesVideo"
  echo "wait 0.5"
  echo "tap $popup_yes"
  echo "wait 0.1"
}

# Fried Eggs (2 eggs, 1 butter; 45 coins for three stars) with its pan owned, both mini-games
# played at their goals through their first-visit tutorials.
cooking_seed() {
  restaurant_seed
  echo "pref set \"Frying PanUNLOCKED\" yes"
}
cooking_play() {
  echo "wait 0.2"
  open_dish 1
  echo "tap $dish/MakeBtn"
  echo "wait 1.9"
  echo "tap Canvas/PopUpTutorialTapAtTheRightTime/AnimationHolder/Body/ButtonExit"
  echo "frames 83"
  echo "tap Canvas/TapZone"
  echo "wait 3.8"
  echo "frames 83"
  echo "tap Canvas/TapZone"
  echo "wait 5.3"
  echo "expect scene TapWhenItsDone"
  echo "wait 1.2"
  echo "tap Canvas/PopUpTutorialTapWhenItsDone/AnimationHolder/Body/ButtonExit"
  echo "wait 3"
  echo "tap Canvas/TapZone"
  echo "wait 6.3"
  echo "expect scene EndGameScreen"
}
cooking_take_seed() { cooking_seed; }
cooking_take_play() {
  cooking_play
  echo "tap Canvas/DishFinished/Reward/TakeRewardButton"
  echo "wait 0.1"
}
cooking_doubled_seed() { cooking_seed; }
cooking_doubled_play() {
  echo "ads video ready"
  echo "ads outcome finish"
  cooking_play
  echo "tap Canvas/DishFinished/Reward/DoubleRewardButton"
  echo "wait 0.1"
}

# Fried Eggs' eggs practised from its dish screen: the list, the first phase through its
# first-visit tutorial, both eggs cracked at the goal, the panel's "Again", the phase once more,
# and back to the dish.
practice_seed() { cooking_seed; }
practice_play() {
  local panel=Canvas/PopUps/PopUpPractice/AnimationHolder/Body/ButtonsHolder
  echo "wait 0.2"
  open_dish 1
  echo "tap $dish/DishHolder/PracticeBtn"
  echo "wait 0.5"
  echo "tap Canvas/PopUps/PracticePhases/AnimationHolder/Body/Phases/#0/PracticeButton"
  echo "wait 1.9"
  echo "tap Canvas/PopUpTutorialTapAtTheRightTime/AnimationHolder/Body/ButtonExit"
  for run in 1 2; do
    echo "frames 83"
    echo "tap Canvas/TapZone"
    echo "wait 3.8"
    echo "frames 83"
    echo "tap Canvas/TapZone"
    echo "wait 4.3"
    echo "expect active $panel"
    if [ "$run" = 1 ]; then
      echo "tap $panel/ButtonAgain"
      echo "wait 1.3"
    fi
  done
  echo "tap $panel/ButtonBack"
  echo "wait 1.4"
  echo "expect scene GroceriesAndRestaurant"
}

# The first day's gift taken at the moment; the runs come 30 hours later, the next day, whose
# gift is 30 coins.
daily_gift_seed() { home_seed; }
daily_gift_play() {
  echo "clock set 2026-12-02T15:00:00"
  echo "wait 2.7"
  echo "tap Canvas/PopUps/PopUpDailyReward/Holder/TakeReward"
  echo "wait 0.1"
}

tutorial_gift_seed() { echo "wait 0.1"; }
tutorial_gift_play() {
  echo "wait 0.5"
  echo "tap Canvas/BuildingsScreen/Tutorial/1/ClaimButton"
  echo "wait 0.1"
}

# The options of each action's runs.
run_options() {
  case "$1" in
    settings | daily_gift) ;;
    *) echo "--scene GroceriesAndRestaurant" ;;
  esac
}

# --- Reading the file ------------------------------------------------------------------------
# Fills the named array with the file's rows: key -> "kind value".
read_rows() {
  declare -n into=$1
  into=()
  while IFS=$'\t' read -r key kind value; do
    into[$key]="$kind $value"
  done < <(sqlite3 -separator $'\t' "$2" 'SELECT key, kind, value FROM preferences')
}
# The whole number under the key in the named rows, or the default when there is none.
int_of() {
  declare -n rows=$1
  local row="${rows[$2]:-}"
  if [ -z "$row" ]; then echo "$3"; else echo "${row#int }"; fi
}
text_of() {
  declare -n rows=$1
  local row="${rows[$2]:-}"
  echo "${row#string }"
}
has() {
  declare -n rows=$1
  [ -n "${rows[$2]:-}" ]
}

# --- The rules, one per action: 0 when the file after the kill keeps it, else 1 with a reason.
# The values of the run's start are in `before`, those after the kill in `after`.
problem=""
fail() {
  problem="$*"
  return 1
}

settings_rule() {
  local key old new
  for key in $(printf '%s\n' "${!before[@]}" "${!after[@]}" | sort -u); do
    old="${before[$key]:-}" new="${after[$key]:-}"
    [ "$new" = "$old" ] && continue
    case "$key" in
      MoneyAmount) [ "$new" = "int $((${old#int } + 100))" ] ;;
      appStartedNumber) [ "$new" = "int $((${old#int } + 1))" ] ;;
      SoundOn | MusicOn) [ "$new" = "int 0" ] || [ "$new" = "int 1" ] ;;
      *) false ;;
    esac || fail "$key was '$old', is '$new'"
  done
}

# Coins + the price of everything bought stays the same. Each item: stock key, price, pack
# size and starting stock; or an UNLOCKED key and a price.
purchase_rule() {
  local spent=$(($(int_of before MoneyAmount 0) - $(int_of after MoneyAmount 0))) bought=0
  local item key price pack start added
  for item in "$@"; do
    IFS=: read -r key price pack start <<<"$item"
    if [ -n "$pack" ]; then
      added=$(($(int_of after "$key" "$start") - $(int_of before "$key" "$start")))
      [ $((added % pack)) -eq 0 ] || fail "$key grew by $added, not whole packs of $pack"
      bought=$((bought + added / pack * price))
    elif has after "$key" && ! has before "$key"; then
      bought=$((bought + price))
    fi
  done
  [ "$spent" -eq "$bought" ] || fail "$spent coins spent for $bought coins of goods"
}
shop_groceries_rule() { purchase_rule ButterStock:15:5:3; }
shop_appliances_rule() {
  purchase_rule KnifeUNLOCKED:40 "Frying PanUNLOCKED:60" "Mixing BowlUNLOCKED:50" \
    "Cooking PotUNLOCKED:150" BlenderUNLOCKED:200 OvenUNLOCKED:300
}
dish_purchases_rule() { purchase_rule KnifeUNLOCKED:40 BreadStock:10:4:4 ButterStock:15:5:3; }

# Every line of the dish gets its amount, or none does.
free_groceries_rule() {
  local bread=$(($(int_of after BreadStock 4) - $(int_of before BreadStock 4)))
  local butter=$(($(int_of after ButterStock 3) - $(int_of before ButterStock 3)))
  [ "$bread" -eq $((2 * butter)) ] && [ "$butter" -ge 0 ] && [ "$butter" -le 1 ] ||
    fail "bread grew by $bread and butter by $butter"
}

# The groceries are either spent with the cooking kept (at a phase, with the records of the
# phases before it) or with its result stored (the stars, the dish's stars, the reward owed or
# paid), or not spent, with nothing of the cooking stored. $1: 1 for a reward taken, 2 doubled.
cooking_rule() {
  local eggs=$(($(int_of before EggStock 6) - $(int_of after EggStock 6)))
  local butter=$(($(int_of before ButterStock 3) - $(int_of after ButterStock 3)))
  local stars=$(($(int_of after StarsAmount 0) - $(int_of before StarsAmount 0)))
  local dishStars=$(($(int_of after "Fried EggsStars" 0) - $(int_of before "Fried EggsStars" 0)))
  local coins=$(($(int_of after MoneyAmount 0) - $(int_of before MoneyAmount 0)))
  local owed
  owed=$(int_of after RewardNotTaken 0)
  [ "$stars" -eq "$dishStars" ] || fail "$stars stars stored for $dishStars of the dish"
  if [ "$eggs" -eq 0 ] && [ "$butter" -eq 0 ]; then
    ! has after CookingDish && [ "$dishStars" -eq 0 ] && [ "$coins" -eq 0 ] ||
      fail "nothing spent, but a cooking or its result stored"
    return
  fi
  [ "$eggs" -eq 2 ] && [ "$butter" -eq 1 ] || fail "$eggs eggs and $butter butter spent"
  if has after CookingDish; then
    local phase records expected=(0 2 3)
    phase=$(int_of after CookingPhase -1)
    records=$(text_of after CookingRecords)
    records=$(($(tr -cd ';' <<<"$records" | wc -c) + (${#records} > 0)))
    [ "$(text_of after CookingDish)" = "Fried Eggs" ] && [ "$dishStars" -eq 0 ] &&
      [ "$phase" -ge 0 ] && [ "$phase" -le 2 ] && [ "$records" -eq "${expected[$phase]}" ] ||
      fail "kept at phase $phase with $records records, $dishStars stars"
    return
  fi
  [ "$dishStars" -eq 3 ] || fail "groceries spent, but neither the cooking kept nor its result"
  [ "$((coins + $1 * owed))" -eq $(($1 * 45)) ] || fail "$coins coins paid and $owed owed"
}
cooking_take_rule() { cooking_rule 1; }
cooking_doubled_rule() { cooking_rule 2; }

# A practice stores nothing but its tutorial, seen once closed, and the menu the picker showed.
practice_rule() {
  local key old new
  for key in $(printf '%s\n' "${!before[@]}" "${!after[@]}" | sort -u); do
    old="${before[$key]:-}" new="${after[$key]:-}"
    [ "$new" = "$old" ] && continue
    case "$key" in
      TutorialTapAtTheRightTime) [ "$new" = "string CA" ] ;;
      Breakfast) [ "$new" = "string y" ] ;;
      *) false ;;
    esac || fail "$key was '$old', is '$new'"
  done
}

# The day and the time it was offered change together; its 30 coins only with them.
daily_gift_rule() {
  local day coins
  day=$(($(int_of after DRCurrentDay 0) - $(int_of before DRCurrentDay 0)))
  coins=$(($(int_of after MoneyAmount 0) - $(int_of before MoneyAmount 0)))
  local timeChanged=0
  [ "${after[DailyRewardClaimed]:-}" = "${before[DailyRewardClaimed]:-}" ] || timeChanged=1
  [ "$day" -eq "$timeChanged" ] && { [ "$coins" -eq 0 ] || [ "$coins" -eq $((30 * day)) ]; } ||
    fail "day moved by $day, time changed: $timeChanged, $coins coins paid"
}

# The gift's mark and its 200 coins are stored together.
tutorial_gift_rule() {
  local coins=$(($(int_of after MoneyAmount 0) - $(int_of before MoneyAmount 0)))
  local marked=0
  has after TutorialGiftClaimed && marked=1
  [ "$coins" -eq $((200 * marked)) ] || fail "$coins coins paid, gift marked: $marked"
}

# What each action's script has stored once it has run to its end, beside its rule.
done_check() {
  local coins=$(($(int_of after MoneyAmount 0) - $(int_of before MoneyAmount 0)))
  case "$1" in
    settings) [ "$coins" -eq 100 ] ;;
    shop_groceries) [ "$(int_of after ButterStock 3)" -eq 1503 ] ;;
    shop_appliances) [ "$coins" -eq -800 ] ;;
    dish_purchases) [ "$coins" -eq -65 ] ;;
    free_groceries) [ "$(int_of after BreadStock 0)" -eq 2 ] ;;
    cooking_take) [ "$coins" -eq 45 ] && ! has after RewardNotTaken ;;
    cooking_doubled) [ "$coins" -eq 90 ] && ! has after RewardNotTaken ;;
    practice) has after TutorialTapAtTheRightTime ;;
    daily_gift) [ "$coins" -eq 30 ] ;;
    tutorial_gift) [ "$coins" -eq 200 ] ;;
  esac && ! has after CookingDish && "${1}_rule"
}

# A script for the restart: the game must load exactly the values in the file.
restart_script() {
  local key
  for key in "${!after[@]}"; do
    echo "expect pref \"$key\" \"${after[$key]#* }\""
  done
}

# --- The runs --------------------------------------------------------------------------------
declare -A before=() after=()
now_ms() { echo $(($(date +%s%N) / 1000000)); }
declare -A run_ms=() killed=()
for action in "${actions[@]}"; do
  "${action}_seed" >"$work/$action.seed.script"
  "${action}_play" >"$work/$action.play.script"
  rm -f "$work/$action.db"*
  "${game[@]}" --prefs "$work/$action.db" --script "$work/$action.seed.script" \
    $(run_options "$action") >/dev/null
  cp "$work/$action.db" "$work/calibrate.db"
  start=$(now_ms)
  "${game[@]}" --prefs "$work/calibrate.db" --script "$work/$action.play.script" \
    $(run_options "$action") >"$work/run.log" 2>&1 ||
    { echo "$action: its script fails:" >&2 && tail -n 3 "$work/run.log" >&2 && exit 1; }
  run_ms[$action]=$(($(now_ms) - start))
  killed[$action]=0
  read_rows before "$work/$action.db"
  read_rows after "$work/calibrate.db"
  done_check "$action" || { echo "$action: its script did not store all it does: $problem" >&2 && exit 1; }
  rm -f "$work/calibrate.db"*
done

done_kills=0 corrupt=0 broken=0 failed_restarts=0 turn=0
while [ "$done_kills" -lt "$kills" ]; do
  action=${actions[$((turn % ${#actions[@]}))]}
  turn=$((turn + 1))
  rm -f "$db"*
  cp "$work/$action.db" "$db"
  read_rows before "$db"
  delay=$(((RANDOM * 32768 + RANDOM) % (run_ms[$action] * 9 / 10 + 1)))
  started=$(now_ms)
  "${game[@]}" --prefs "$db" --script "$work/$action.play.script" $(run_options "$action") \
    >"$work/run.log" 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  status=0
  { wait "$pid"; } 2>/dev/null || status=$?
  if [ "$status" -eq 0 ]; then  # the run ended first; later kills aim within its length
    run_ms[$action]=$(($(now_ms) - started))
    continue
  fi
  if [ "$status" -ne 137 ]; then
    failed_restarts=$((failed_restarts + 1))
    echo "$action: run exited with $status:" >&2 && tail -n 3 "$work/run.log" >&2
    continue
  fi
  done_kills=$((done_kills + 1))
  killed[$action]=$((killed[$action] + 1))

  if [ "$(sqlite3 "$db" 'PRAGMA integrity_check' 2>&1)" != ok ]; then
    corrupt=$((corrupt + 1))
    echo "kill $done_kills ($action): the store fails the integrity check" >&2
    cp "$db" "$work/corrupt-$done_kills.db"
    continue
  fi
  read_rows after "$db"
  if ! "${action}_rule"; then
    broken=$((broken + 1))
    echo "kill $done_kills ($action): $problem" >&2
  fi

  restart_script >"$work/restart.script"
  if ! "${game[@]}" --prefs "$db" --script "$work/restart.script" >"$work/restart.log" 2>&1 ||
    grep -q "error:" "$work/restart.log"; then
    failed_restarts=$((failed_restarts + 1))
    echo "kill $done_kills ($action): the restart failed:" >&2 && tail -n 3 "$work/restart.log" >&2
  fi
done

per_action=$(for action in "${actions[@]}"; do printf '%s %d, ' "$action" "${killed[$action]}"; done)
echo "kills: $done_kills (${per_action%, }), corrupt stores: $corrupt," \
  "actions stored in part: $broken, failed restarts: $failed_restarts"
[ $((corrupt + broken + failed_restarts)) -eq 0 ]
