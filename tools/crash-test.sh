#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it saves progress, KILLS times (default
# 1000), and after each kill checks the progress file: SQLite's integrity check, every key
# holding its value from before the run or one the run wrote, and a restart of the game on it
# that finds those values. Prints one summary line; exits 1 when any check failed.
# The game is $BISTRO (default build/release/bistro, built when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-1000}"
bistro="${BISTRO:-build/release/bistro}"
if [ ! -x "$bistro" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target bistro >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$bistro" "$work/bistro"  # a rebuild while this runs does not change the game under test
game=("$work/bistro" --headless --content content)
db="$work/progress.db"

# The file starts with the day's gift taken and the rate prompt declined, all at one moment on
# the clock the runs keep, so no popup covers the home screen in the runs.
moment="clock set 2026-12-01T09:00:00"
cat >"$work/seed.script" <<SCRIPT
$moment
wait 2.7
tap Canvas/PopUps/PopUpDailyReward/Holder/TakeReward
wait 1.4
tap Canvas/HomeScreen/RateButtonHolder/RateButton
wait 0.5
tap Canvas/PopUps/PopUpRate/AnimationHolder/Body/ButtonsHolder/ButtonNoThanks
wait 1.4
SCRIPT

# Each run toggles sound and music 101 times each (a save per tap), then watches a coins
# video, which pays 100 coins once (one more save).
switches=Canvas/SettingsPanel/AnimationHolder/Body/ButtonsHolder
{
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
  echo "tap Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes"
  echo "wait 0.2"
} >"$work/play.script"

# Fills the named array with the file's rows: key -> "kind value".
read_rows() {
  declare -n into=$1
  into=()
  while read -r key kind value; do
    into[$key]="$kind $value"
  done < <(sqlite3 -separator ' ' "$db" 'SELECT key, kind, value FROM preferences')
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Whether the key's value after a kill is its value before the run or one the run could have
# written ("" stands for no row).
old_or_new() {
  local key=$1 old=$2 new=$3
  [ "$new" = "$old" ] && return 0
  case "$key" in
    MoneyAmount) [ "$new" = "int $((${old#int } + 100))" ] ;;
    appStartedNumber) [ "$new" = "int $((${old#int } + 1))" ] ;;
    SoundOn | MusicOn) [ "$new" = "int 0" ] || [ "$new" = "int 1" ] ;;
    *) return 1 ;;
  esac
}

# A script for the restart: the game must load exactly the values in the file.
write_restart_script() {
  declare -n values=$1
  for key in MoneyAmount SoundOn MusicOn; do
    if [ -n "${values[$key]:-}" ]; then
      echo "expect pref $key ${values[$key]#int }"
    else
      echo "expect nopref $key"
    fi
  done
}

"${game[@]}" --prefs "$db" --script "$work/seed.script" >/dev/null
cp "$db" "$work/calibrate.db"
start=$(now_ms)
"${game[@]}" --prefs "$work/calibrate.db" --script "$work/play.script" >/dev/null
run_ms=$(($(now_ms) - start))

declare -A before=() after=()
read_rows before
done_kills=0 corrupt=0 outside=0 failed_restarts=0
while [ "$done_kills" -lt "$kills" ]; do
  delay=$(((RANDOM * 32768 + RANDOM) % (run_ms * 9 / 10 + 1)))
  started=$(now_ms)
  "${game[@]}" --prefs "$db" --script "$work/play.script" >"$work/run.log" 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  status=0
  { wait "$pid"; } 2>/dev/null || status=$?
  if [ "$status" -eq 0 ]; then  # the run ended first; later kills aim within its length
    run_ms=$(($(now_ms) - started))
    read_rows before
    continue
  fi
  if [ "$status" -ne 137 ]; then
    failed_restarts=$((failed_restarts + 1))
    echo "run exited with $status:" >&2 && tail -n 3 "$work/run.log" >&2
    continue
  fi
  done_kills=$((done_kills + 1))

  if [ "$(sqlite3 "$db" 'PRAGMA integrity_check' 2>&1)" != ok ]; then
    corrupt=$((corrupt + 1))
    echo "kill $done_kills: the store fails the integrity check" >&2
    cp "$db" "$work/corrupt-$done_kills.db"
    continue
  fi
  read_rows after
  for key in $(printf '%s\n' "${!before[@]}" "${!after[@]}" | sort -u); do
    if ! old_or_new "$key" "${before[$key]:-}" "${after[$key]:-}"; then
      outside=$((outside + 1))
      echo "kill $done_kills: $key was '${before[$key]:-}', is '${after[$key]:-}'" >&2
    fi
  done

  write_restart_script after >"$work/restart.script"
  if ! "${game[@]}" --prefs "$db" --script "$work/restart.script" >"$work/restart.log" 2>&1 ||
    grep -q "error:" "$work/restart.log"; then
    failed_restarts=$((failed_restarts + 1))
    echo "kill $done_kills: the restart failed:" >&2 && tail -n 3 "$work/restart.log" >&2
  fi
  read_rows before
done

echo "kills: $done_kills, corrupt stores: $corrupt, values outside old-or-new: $outside," \
  "failed restarts: $failed_restarts"
[ $((corrupt + outside + failed_restarts)) -eq 0 ]
