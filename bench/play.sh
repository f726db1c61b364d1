#!/usr/bin/env bash
# play.sh [BUILD_DIR] [OTHER_GAME_DIR]
#
# CPU while playing, of the game and of the X server that shows it: the game is started, F2
# starts a game, and xdotool holds the keys a player moves and turns a piece with (three steps
# left, three right, a turn, 40 ms apart) for about ten seconds, at the window's 1x and 3x sizes.
# Both programs' threads' CPU time is read from the scheduler's count in nanoseconds over those
# seconds. Each size runs RUNS times (default 5) in turns with OTHER_GAME_DIR, a game folder of
# another build (say, of the commit before), when given, for a before and after under the same
# load. Figures are milliseconds of CPU over the keys' span, median with minimum and maximum.
# SIZES="3" plays at those sizes only.
# Needs: the system tests' desktop tools (scripts/setup installs them); the targets
# tumblor and first_frame.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/bench/common.sh"
screen_size=1000x1200  # room for the window at 3x, 867 by 1110
# The keys reach the game by the pointer resting on it, which holds only with no window manager.
unset WM
setUpRun "${1:-}"
runs=${RUNS:-5} rounds=${ROUNDS:-35}
other_dir=${2:+$(readlink -f "$2")}

# play NAME DIR SIZE: one game at that size; appends "game_ms x_ms" to NAME.SIZE.txt
play() {
  local copy=$work/$1.copy g0 g1 x0 x1 window
  rm -rf "$copy"
  cp -r "$2" "$copy"
  printf '[Options]\nSize=%s\n' "$3" >"$copy/Tumblor.ini"
  startProgram "$copy" ./tumblor
  window=$(sed -n 's/.*window=\([0-9]*\).*/\1/p' <<<"$probed")
  xdotool mousemove --window "$window" 20 20
  sleep 1
  xdotool key F2
  sleep 0.5
  g0=$(cpuNs "$running") x0=$(cpuNs "$xpid")
  for _ in $(seq 1 "$rounds"); do xdotool key --delay 40 Left Left Left Right Right Right Up; done
  g1=$(cpuNs "$running") x1=$(cpuNs "$xpid")
  stopProgram "$running"
  running=
  echo "$(((g1 - g0) / 1000000)) $(((x1 - x0) / 1000000))" >>"$work/$1.$3.txt"
}

echo "CPU while playing on Xvfb $DISPLAY: $runs runs at each size, $rounds rounds of keys," \
  "$(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC')"
for size in ${SIZES:-1 3}; do
  for i in $(seq 1 "$runs"); do
    play game "$game_dir" "$size"
    [ -n "$other_dir" ] && play other "$other_dir" "$size"
    echo "size ${size}x, run $i of $runs, ms (game, X server): game $(tail -n 1 "$work/game.$size.txt")" \
      "${other_dir:+, other game $(tail -n 1 "$work/other.$size.txt")}"
  done
done

echo
printf "%-30s %26s %26s\n" "CPU ms, median (min to max)" "game" "X server"
for size in ${SIZES:-1 3}; do
  for f in game:"game" other:"game in ${other_dir:-}"; do
    [ -s "$work/${f%%:*}.$size.txt" ] || continue
    g=$(stats "$work/${f%%:*}.$size.txt" 1 1) x=$(stats "$work/${f%%:*}.$size.txt" 2 1)
    awk -v l="${f#*:}, ${size}x" -v g="$g" -v x="$x" 'BEGIN {
      split(g, a, " "); split(x, b, " ")
      printf "%-30s %8.0f (%5.0f to %5.0f) %8.0f (%5.0f to %5.0f)\n", l, a[1], a[2], a[3], b[1], b[2], b[3] }'
  done
done
