#!/usr/bin/env bash
# Plays the desktop program as a new player would, by mouse on a virtual display: the title's play button, the
# first level on the map, one shot, and back to the map; then the game starts again on what it saved.
# Usage: play-test.sh PROGRAM [OPTION...]
set -euo pipefail
kavo=$1
shift
work=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/share XDG_RUNTIME_DIR=$work

fail() {
  echo "FAILED: $*"
  cat output
  exit 1
}

mkfifo display
Xvfb -displayfd 3 -noreset -screen 0 1280x768x24 3>display 2>/dev/null &
export DISPLAY=:$(<display)

start() {
  "$kavo" "$@" >output 2>&1 &
  game=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Kavo$') || fail "no window"
}

# colour X Y: the window's pixel there as "R G B".
colour() {
  import -window "$window" "$work/screen.png"
  /usr/bin/convert "$work/screen.png" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]" info:
}

# wait_for WHAT X Y TEST: waits up to 30 s until the pixel's "r g b" passes the awk TEST.
wait_for() {
  local deadline=$((SECONDS + 30)) seen
  while ((SECONDS < deadline)); do
    seen=$(colour "$2" "$3")
    awk -v c="$seen" "BEGIN { split(c, p, \" \"); r = p[1]; g = p[2]; b = p[3]; exit !($4) }" && return 0
    sleep 0.5
  done
  cp "$work/screen.png" "${KAVO_SHOTS:-$work}/failed-$1.png" 2>/dev/null || true
  fail "no $1 (the pixel at $2,$3 is $seen)"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

orange='r > 180 && g > 70 && g < 150 && b < 90'
yellow='r > 200 && g > 160 && b < 90'
cloth='g > 110 && r < 80 && b < 120'
green='g > 150 && r < 140 && b < 120'

start "$@"
wait_for "play button" 640 498 "$orange"
click 640 498
wait_for "first level on the map" 150 205 "$yellow"
click 150 205
wait_for "table" 640 560 "$cloth"
sleep 1

# A full pull of the power bar strikes the cue ball; the level's heart is spent with it.
xdotool mousemove --window "$window" 32 260 mousedown 1
for y in $(seq 280 20 620); do xdotool mousemove --window "$window" 32 "$y"; done
xdotool mouseup 1
sleep 6
xdotool key --window "$window" Escape
wait_for "question on leaving" 520 527 "$green"
click 520 527
wait_for "map after the table" 150 205 "$yellow"
kill -s TERM "$game"
wait "$game" || fail "SIGTERM gave status $?"

saved=$(stat -c %Y share/kavo/infouser.dat)
start "$@"
wait_for "play button again" 640 498 "$orange"
kill -s TERM "$game"
wait "$game" || fail "the second start ended with status $?"
[[ -s share/kavo/infouser.dat && $(stat -c %Y share/kavo/infouser.dat) -ge $saved ]] || fail "the saved game is gone"
echo "played"
