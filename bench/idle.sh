#!/usr/bin/env bash
# idle.sh [BUILD_DIR] [OTHER_GAME_DIR]
#
# CPU the game takes while it waits on its first screen with "Press F2 to Start" blinking, against
# three yardsticks on the same private Xvfb: the minimal window doing nothing at all; the minimal
# window woken on the blink's own schedule (500 ms, then 250 ms, and so on) to repaint a small
# rectangle in one of two colours, the least a program can do to blink something; and the minimal
# window woken on that schedule to do nothing, what the wake-ups alone cost.
#
# Each program is started by first_frame, left SETTLE seconds (default 3) for its start-up to end
# (the game builds windows and ends its font thread in that time), then its threads' CPU time is
# read from the scheduler's count in nanoseconds over SECONDS (default 10). The programs take
# turns, RUNS times each (default 9), after one warm-up run of each; figures are milliseconds of
# CPU per ten seconds, median with minimum and maximum, and the game's ratio to the blinking
# yardstick's median. OTHER_GAME_DIR, a game folder of another build (say, of the commit before),
# is measured in the same turns, for a before and after under the same load.
#
# Target: the game's median at most 5 ms per ten seconds (0.05 % of one core). Exits 1 when missed.
# Needs: the system tests' desktop tools (scripts/setup installs them); the targets
# tumblor, minimal_window and first_frame.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/bench/common.sh"
setUpRun "${1:-}"
runs=${RUNS:-9} seconds=${SECONDS_MEASURED:-10} settle=${SETTLE:-3}
other_dir=${2:+$(readlink -f "$2")}

# measure DIR PROGRAM [ARGUMENT...]: prints "cpu_ms_per_10s threads"
measure() {
  local pid t0 t1 c0 c1 threads
  startProgram "$@"
  pid=$running
  sleep "$settle"
  threads=$(threadCount "$pid")
  t0=$(date +%s%N) c0=$(cpuNs "$pid")
  sleep "$seconds"
  t1=$(date +%s%N) c1=$(cpuNs "$pid")
  stopProgram "$pid"
  running=
  awk -v dc=$((c1 - c0)) -v dt=$((t1 - t0)) -v n="$threads" \
    'BEGIN { printf "%.3f %d\n", dc / 1e6 * 1e10 / dt, n }'
}

# The game from a fresh copy of its folder each time, with the settings its first start wrote.
# freshGameCopy NAME RUN
freshGameCopy() {
  cp -r "$work/$1.template" "$work/$1.$2"
  echo "$work/$1.$2"
}
# firstStart NAME DIR: the warm-up run, the game's first start, writes the settings every later
# run starts with
firstStart() {
  cp -r "$2" "$work/$1.template"
  rm -f "$work/$1.template/Tumblor.ini"
  measure "$(freshGameCopy "$1" first)" ./tumblor >/dev/null
  cp "$work/$1.first/Tumblor.ini" "$work/$1.template/" 2>/dev/null || true
}

echo "Idle CPU on Xvfb $DISPLAY: $runs runs of ${seconds} s each after ${settle} s," \
  "$(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC')"
firstStart game "$game_dir"
[ -n "$other_dir" ] && firstStart other "$other_dir"
measure "$(dirname "$minimal")" ./minimal_window --blink >/dev/null
for i in $(seq 1 "$runs"); do
  measure "$(freshGameCopy game "$i")" ./tumblor >>"$work/game.txt"
  [ -n "$other_dir" ] && measure "$(freshGameCopy other "$i")" ./tumblor >>"$work/other.txt"
  measure "$(dirname "$minimal")" ./minimal_window >>"$work/still.txt"
  measure "$(dirname "$minimal")" ./minimal_window --blink >>"$work/blink.txt"
  measure "$(dirname "$minimal")" ./minimal_window --wake >>"$work/wake.txt"
  echo "run $i of $runs, ms per 10 s (threads): game $(tail -n 1 "$work/game.txt")," \
    "${other_dir:+other game $(tail -n 1 "$work/other.txt"), }minimal $(tail -n 1 "$work/still.txt")," \
    "minimal blinking $(tail -n 1 "$work/blink.txt"), minimal woken $(tail -n 1 "$work/wake.txt")"
done

echo
printf "%-34s %8s %8s %8s   %s\n" "CPU, ms per 10 s" median min max "/ minimal blinking"
b=$(stats "$work/blink.txt" 1 1)
for f in game:"game" other:"game in $other_dir" still:"minimal window" \
  blink:"minimal window, blinking" wake:"minimal window, woken only"; do
  [ -s "$work/${f%%:*}.txt" ] || continue
  stats "$work/${f%%:*}.txt" 1 1 | awk -v l="${f#*:}" -v b="${b%% *}" '{
    printf "%-34s %8.2f %8.2f %8.2f   %s\n", l, $1, $2, $3, (b > 0 ? sprintf("%.2f", $1 / b) : "-") }'
done
g=$(stats "$work/game.txt" 1 1)
awk -v g="${g%% *}" 'BEGIN {
  printf "game: %.3f %% of one core, target at most 0.05 %%: %s\n", g / 100, (g <= 5 ? "met" : "MISSED")
  exit g <= 5 ? 0 : 1 }'
