#!/usr/bin/env bash
# latency.sh [BUILD_DIR] [OTHER_GAME_DIR]
#
# How long a key takes to reach the screen: key_latency sends a key through the X server's XTEST
# extension and times it to the first DAMAGE the window reports, TRIALS times (default 60) with a
# pause between (PAUSE_MS, default 200), and gives the median and the 90th percentile. Measured in
# play (F2 first), Left and Right in turn so that the piece moves and the well repaints, on the
# game at 1x and with the desktop scaled by QT_SCALE_FACTOR=3 (the window then 867 by 1110 device
# pixels), and on the minimal window with --keys, which repaints a rectangle of the message's size
# at each press, the least a Qt program does to answer a key, at the same two scales.
#
# Each program is started by first_frame on a private Xvfb big enough for the scaled window, with
# no window manager (the keys go to the window under the pointer), and left SETTLE seconds
# (default 2) before the trials. OTHER_GAME_DIR, a game folder of another build, is measured the
# same way after it. Figures are milliseconds, and move with the machine's load.
# Needs: the system tests' desktop tools (scripts/setup installs them); the targets tumblor,
# minimal_window, first_frame and key_latency (built where libxdamage-dev and libxtst-dev are
# installed).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/bench/common.sh"
screen_size=1000x1200 # room for the window scaled 3 times, 867 by 1110
unset WM
setUpRun "${1:-}"
trials=${TRIALS:-60} pause=${PAUSE_MS:-200} settle=${SETTLE:-2}
other_dir=${2:+$(readlink -f "$2")}
latency=$build/bench/key_latency
[ -x "$latency" ] || { echo "missing $latency: build the target key_latency" >&2; exit 2; }

# The sound system's client would start a sound server of its own, which would outlive us.
printf 'autospawn = no\n' >"$work/pulse-client.conf"
export PULSE_CLIENTCONFIG=$work/pulse-client.conf

# probe LABEL SCALE DIR PROGRAM [ARGUMENT...]: starts the program scaled, F2 if it is the game,
# and prints LABEL with key_latency's figures
probe() {
  local label=$1 scale=$2 window result
  shift 2
  QT_SCALE_FACTOR=$scale startProgram "$@"
  window=$(sed -n 's/.*window=\([0-9]*\).*/\1/p' <<<"$probed")
  xdotool mousemove --window "$window" 20 20
  sleep "$settle"
  [ "$2" = ./tumblor ] && xdotool key F2 && sleep 0.5
  result=$("$latency" "$window" "$trials" "$pause") || true
  stopProgram "$running"
  running=
  printf "%-32s %s\n" "$label" "${result:-failed}"
}

# game LABEL DIR: the game from a fresh copy of DIR, its window at its 1x size
game() {
  local copy=$work/game.copy scale
  for scale in 1 3; do
    rm -rf "$copy"
    cp -r "$2" "$copy"
    printf '[Options]\nSize=1\n' >"$copy/Tumblor.ini"
    probe "$1, scale $scale" "$scale" "$copy" ./tumblor
  done
}

echo "Key to pixels on Xvfb $DISPLAY ($screen_size): $trials trials, ${pause} ms apart," \
  "$(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC')"
game game "$game_dir"
[ -n "$other_dir" ] && game "game in $other_dir" "$other_dir"
for scale in 1 3; do
  probe "minimal window, scale $scale" "$scale" "$(dirname "$minimal")" ./minimal_window --keys
done
