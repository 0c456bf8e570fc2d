#!/usr/bin/env bash
# Starts the desktop program as a player does, several times, and reports how long each start takes to show its
# first frame and how much memory the program holds once it has settled. The first start is a new player's,
# the others a returning one's. Usage: bench/start-up.sh [PROGRAM] [STARTS] [SECONDS SETTLED]
# It shows the window on $DISPLAY, or on a virtual display of its own when there is none.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kavo=${1:-$root/build/bin/kavo}
starts=${2:-5}
settled=${3:-5}
work=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "start-up: $*" >&2; exit 1; }

# As the program itself is, when not asked for its log.
export ALSOFT_LOGLEVEL=0

if [[ -z ${DISPLAY:-} ]]; then
  mkfifo "$work/display"
  Xvfb -displayfd 3 -noreset -screen 0 1280x768x24 3>"$work/display" 2>/dev/null &
  export DISPLAY=:$(<"$work/display")
fi

# Notes the moment the program says its first frame is on the screen.
stamp_first_frame() {
  while IFS= read -r line; do
    [[ $line == *"First frame shown"* ]] && echo "$EPOCHREALTIME" >"$work/shown"
  done
}

# status_kb FIELD PID: a line of /proc/PID/status, in kB.
status_kb() { awk -v field="$1:" '$1 == field { print $2 }' "/proc/$2/status"; }

for ((run = 1; run <= starts; run++)); do
  rm -f "$work/shown"
  started=$EPOCHREALTIME
  "$kavo" --verbose --data-dir "$work/data" 2> >(stamp_first_frame) &
  game=$!
  for ((waited = 0; waited < 3000; waited++)); do
    [[ -s $work/shown ]] && break
    sleep 0.01
  done
  [[ -s $work/shown ]] || fail "no first frame in 30 s"
  sleep "$settled"
  resident=$(status_kb VmRSS "$game")
  peak=$(status_kb VmHWM "$game")
  kill -TERM "$game"
  wait "$game" || fail "the program ended with status $?"
  awk -v run="$run" -v from="$started" -v to="$(<"$work/shown")" -v rss="$resident" -v peak="$peak" \
    'BEGIN { printf "start %d: first frame after %.0f ms, resident %.0f MB (at most %.0f MB)\n",
             run, (to - from) * 1000, rss / 1024, peak / 1024 }'
done
