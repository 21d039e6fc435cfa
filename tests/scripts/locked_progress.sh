#!/usr/bin/env bash
# Another process holds the progress file's write lock (BEGIN EXCLUSIVE in WAL mode, from the
# sqlite3 shell) while the game starts: the game stops with exit code 2, says why, and leaves
# the file as it was; so do `bistro export` and `bistro import`. Usage: locked_progress.sh BISTRO
set -euo pipefail
bistro=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
db="$work/progress.db"

"$bistro" --headless --seconds 0 --prefs "$db" >/dev/null  # the game's own file, in WAL mode
[ "$(sqlite3 "$db" "PRAGMA journal_mode")" = wal ]
"$bistro" --prefs "$db" export "$work/copy.json" >/dev/null

coproc holder { sqlite3 "$db"; }
holder_pid=$holder_PID  # bash unsets holder_PID as soon as the holder ends
echo "BEGIN EXCLUSIVE; SELECT 'locked';" >&"${holder[1]}"
read -r answer <&"${holder[0]}"
[ "$answer" = locked ]
before=$(cat "$db" "$db-wal" | sha256sum)

status=0
"$bistro" --headless --seconds 1 --prefs "$db" >"$work/out" 2>"$work/err" || status=$?
for command in "export $work/new.json" "import $work/copy.json"; do
  code=0
  # shellcheck disable=SC2086 # the command and its file, as two words
  "$bistro" --prefs "$db" $command >/dev/null 2>"$work/command-err" || code=$?
  [ "$code" -eq 2 ] || { echo "$command exited $code, not 2"; cat "$work/command-err"; exit 1; }
  grep -q "is in use by another process" "$work/command-err"
done
after=$(cat "$db" "$db-wal" | sha256sum)

echo "ROLLBACK;" >&"${holder[1]}"
exec {holder[1]}>&-
wait "$holder_pid" || true
cat "$work/err"
[ "$status" -eq 2 ] || { echo "exit code $status, not 2"; exit 1; }
grep -q "is in use by another process" "$work/err"
[ "$after" = "$before" ] || { echo "the file changed"; exit 1; }
if grep -q "scene " "$work/out"; then echo "a scene loaded"; exit 1; fi
echo "refused, file untouched"
