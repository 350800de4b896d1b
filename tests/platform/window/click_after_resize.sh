#!/usr/bin/env bash
# Runs the window probe on a private X display: resizes its window to 1000 x 600, clicks at
# window pixel (350, 120), types "Az", F9 and Enter, and prints what the probe received.
set -euo pipefail
probe=$1

source "$(dirname "$0")/../../support/private_display.sh"

# The probe gives up by itself after thirty seconds; the timeout is for a probe that hangs.
timeout -k 2 40 "$probe" >"$work/out" 2>&1 &
program=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^WINDOW_PROBE$' | head -n 1)
for _ in $(seq 300); do
  grep -q '^ready' "$work/out" && break
  sleep 0.1
done
xdotool windowsize --sync "$window" 1000 600
# Without a window manager the keyboard follows the pointer, which the click puts there.
xdotool mousemove --window "$window" 350 120
xdotool click 1
xdotool type --delay 20 'Az'
xdotool key --delay 20 F9 Return

status=0
wait "$program" || status=$?
program=
grep -v "^ready" "$work/out" || true
exit "$status"
