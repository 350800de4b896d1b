#!/usr/bin/env bash
# Runs the editor in its window on a private X display, in folder $2 that holds the data base
# MAP, its plot control file and the configuration set: opens MAP, resizes the window to
# 1000 x 600, selects the entry under window pixel ($3, $4), accepts it and deletes it, and
# leaves. With ORV_SCREENSHOTS set, saves a picture of the window before the click there.
set -euo pipefail
editor=$1
folder=$2
x=$3
y=$4

work=$(mktemp -d)
xvfb=
program=
cleanup() {
  [[ -n $program ]] && kill "$program" 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' TERM INT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"

cd "$folder"
ORV_DISPLAY=window ORVFILES="$folder/config" timeout -k 2 90 "$editor" MAP >"$work/out" 2>&1 &
program=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^ORVREVISE$' | head -n 1)
# Without a window manager the keyboard follows the pointer.
xdotool mousemove --window "$window" 500 300
# Each step waits long enough for the editor to reach its next question, even on a busy
# machine: a click that arrives before the pointing starts is forgotten, as a mouse's is.
pause() { sleep 1.5; }
pause
xdotool key space; pause               # the data base screen
xdotool key Return; pause              # the plot control file offered
xdotool key Return; pause              # go on at this map size
xdotool windowsize --sync "$window" 1000 600; pause
xdotool mousemove --window "$window" 500 300
xdotool key a; pause                   # A=SELECT
xdotool key Return; pause              # all codes
xdotool mousemove --window "$window" "$x" "$y"; pause
if [[ -n ${ORV_SCREENSHOTS:-} ]] && command -v import >/dev/null; then
  import -window "$window" "$ORV_SCREENSHOTS/before-click.png" || true
fi
xdotool click 1; pause
xdotool key c; pause                   # accept the entry offered
xdotool key d; pause                   # D=DELETE
xdotool key a; pause                   # the whole entry
if [[ -n ${ORV_SCREENSHOTS:-} ]] && command -v import >/dev/null; then
  import -window "$window" "$ORV_SCREENSHOTS/after-delete.png" || true
fi
xdotool key x; pause                   # leave the main loop
xdotool key Return                     # no other data base

status=0
wait "$program" || status=$?
program=
cat "$work/out"
exit "$status"
