#!/usr/bin/env bash
# Runs the editor in its window on a private X display, in folder $2 that holds the data base
# MAP, its plot control file and the configuration set: opens MAP, resizes the window to
# 1000 x 600, selects the entry under window pixel ($3, $4), accepts it and deletes it, and
# leaves. With a fifth argument "grid", a grid of step 3 is drawn first, its step typed wrong
# once. With ORV_SCREENSHOTS set, saves a picture of the window before the click there.
set -euo pipefail
editor=$1
folder=$2
x=$3
y=$4
grid=${5:-}

source "$(dirname "$0")/../../support/private_display.sh"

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
if [[ $grid == grid ]]; then
  xdotool key g; pause                 # G=DRW.GRD
  xdotool type x; xdotool key Return; pause  # not a number: asked again
  xdotool type 3; xdotool key Return; pause
fi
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
