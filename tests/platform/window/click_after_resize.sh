#!/usr/bin/env bash
# Runs the window probe on a private X display: resizes its window to 1000 x 600, clicks at
# window pixel (350, 120), types "Az", F9 and Enter, and prints what the probe received.
set -euo pipefail
probe=$1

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

# Xvfb picks a free display number and writes it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

# The system's window libraries (D-Bus, GL) keep allocations until the process ends, which the
# leak checker of a sanitized build cannot tell from a leak; the rest of the checks stay on.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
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
