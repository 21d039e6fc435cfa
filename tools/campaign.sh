#!/usr/bin/env bash
# The whole game played headless by the model player (README: "The whole-game run"), from a new
# game to the last dish, one stretch of play per day over one fresh progress file, the game
# restarted between stretches with its clock a day on. Prints the table of the cookings and the
# run's line; exits 1 when the game stopped the player, a menu stays closed, a dish ends under
# 3 stars (best play) or 2 stars (with --jitter), or the run is not done within the days.
#   tools/campaign.sh [--jitter SEED] [--days N]
# The game is $BISTRO (default build/release/bistro, built when missing); the logs of the days
# are kept in $CAMPAIGN_LOGS when it is set.
set -euo pipefail
cd "$(dirname "$0")/.."
jitter=()
days=40
while [ $# -gt 0 ]; do
  case "$1" in
    --jitter) jitter=(--jitter "$2"); shift 2 ;;
    --days) days="$2"; shift 2 ;;
    *) echo "usage: tools/campaign.sh [--jitter SEED] [--days N]" >&2; exit 2 ;;
  esac
done
source tools/release_game.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
logs="${CAMPAIGN_LOGS:-$work}"
mkdir -p "$logs"

for day in $(seq 1 "$days"); do
  log="$logs/day$day.log"
  status=0
  "$bistro" --headless --content content --prefs "$work/progress.db" --campaign "$day" \
    "${jitter[@]}" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ] || grep -q '^campaign: every dish cooked' "$log"; then
    grep -E '^(campaign:|\|)' "$log" || tail -n 20 "$log"
    exit $((status == 0 ? 0 : 1))
  fi
done
grep -E '^(campaign:|\|)' "$log"
echo "campaign: not done within $days days"
exit 1
