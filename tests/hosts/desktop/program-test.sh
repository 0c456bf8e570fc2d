#!/usr/bin/env bash
# Runs the desktop program as a player would, on a virtual display. Usage: program-test.sh PROGRAM
set -euo pipefail
kavo=$1
work=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/share XDG_RUNTIME_DIR=$work

fail() { echo "FAILED: $*"; cat output; exit 1; }

# ends_with STATUS TEXT [OPTION...]: a game that does not end is a failure, not a wait.
ends_with() {
  local status=0
  timeout 60 "$kavo" "${@:3}" >output 2>&1 || status=$?
  [[ $status == "$1" ]] && grep -q -e "$2" output || fail "kavo ${*:3} gave status $status"
}

# plays SIZE SIGNAL [OPTION...]: a window of that size opens and can be resized, and the signal is a clean end.
plays() {
  "$kavo" "${@:3}" >output 2>&1 &
  local game=$! window
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Kavo$') || fail "no window"
  xdotool getwindowgeometry "$window" | grep -q " $1\$" || fail "the window is not $1"
  xdotool windowsize --sync "$window" 700 700
  kill -s "$2" "$game"
  wait "$game" || fail "SIG$2 gave status $?"
  ! grep -qi 'ALSA' output || fail "the search for a sound card is not quiet"
}

ends_with 0 --data-dir --help
ends_with 2 --frobnicate --frobnicate
ends_with 2 WIDTHxHEIGHT --size 800
ends_with 2 WIDTHxHEIGHT --size 800x0
ends_with 2 'http or https' --service ftp://127.0.0.1
ends_with 1 'no display'

mkfifo display
Xvfb -displayfd 3 -noreset -screen 0 1280x768x24 3>display 2>/dev/null &
export DISPLAY=:$(<display)

ends_with 1 'cannot write' --data-dir /dev/null/kavo
plays 1280x768 TERM
[[ $(stat -c %a share/kavo) == 700 ]] || fail "the data directory is not private"
# The service's database holds every player's token; one that an earlier run left open to others is closed.
private_files() {
  [[ -f share/kavo/service.db && -z $(find share/kavo -type f ! -perm 600) ]] || fail "a data file is not private"
}
private_files
chmod 644 share/kavo/service.db
plays 1280x768 TERM
private_files
plays 800x480 INT --size 800x480 --data-dir elsewhere --offline
[[ -d elsewhere ]] || fail "--data-dir was not used"

# A second game on the same folder, however it is named, ends at once; a killed game does not keep it locked.
"$kavo" --offline --data-dir elsewhere >first 2>&1 &
first=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Kavo$' >/dev/null || fail "no first window"
ends_with 1 'already running in' --offline --data-dir "$work/elsewhere/"
ends_with 1 'already running in' --data-dir ./elsewhere
kill -s KILL "$first"
wait "$first" || true
plays 1280x768 TERM --offline --data-dir elsewhere

# Nor does a folder or a link in the lock's place keep the game from starting, and no file is made through the link.
mkdir spoilt spoilt/kavo.lock
plays 1280x768 TERM --offline --data-dir spoilt
[[ -d spoilt/kavo.lock.damaged ]] || fail "the folder in the lock's place was not set aside"
rm spoilt/kavo.lock && ln -s "$work/made-through-the-link" spoilt/kavo.lock
plays 1280x768 TERM --offline --data-dir spoilt
[[ ! -e made-through-the-link ]] || fail "the lock was made through a link"
