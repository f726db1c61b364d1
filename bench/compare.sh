#!/usr/bin/env bash
# compare.sh [BUILD_DIR]
#
# Measures the game against the least a Qt program can do to show a window of the same size
# (bench/minimal: a frameless 289 by 370 window painting one rectangle), on a private Xvfb
# display, and prints each figure as a ratio to the minimal program's:
#
#   start-up   from starting the program to the first painted frame of its window: first_frame
#              starts it, waits for its first window to be mapped (found by _NET_WM_PID) and then
#              reads the window's pixels every millisecond until one is not black (the display's
#              root is black and there is no window manager, so an unpainted window reads black)
#   start CPU  the CPU time of all the program's threads, ended ones included, by that frame
#              (/proc/PID/stat, in ticks of 10 ms)
#   memory     VmRSS from /proc/PID/status two seconds after that frame
#   idle CPU   CPU time of all the program's threads over the following ten seconds, from the
#              scheduler's count in nanoseconds (/proc/PID/task/*/schedstat), as a share of one
#              core; bench/idle.sh measures it longer after start-up, against a blinking yardstick
#
# The two programs take turns, RUNS times each (default 9) after one warm-up run of each that is
# not counted, so both meet the same file cache and the same load; each figure is given as median,
# minimum and maximum, and ratios are of the medians. The game runs every time from a fresh
# temporary copy of its game folder, so nothing of the developer's own Tumblor.ini is read or
# written: the warm-up run starts from the folder as built, without a settings file, and is the
# game's first start (its time is shown apart, since it also writes the new settings file); every
# measured run starts from a copy that holds the settings file that first start wrote.
#
# Targets: start-up at most 1.2 times the minimal program's, memory at most 1.3 times, idle CPU
# under 0.05 % of one core (5 ms in 10 s); the start's CPU is shown as a ratio, with no target.
# Exits 1 when a target is missed.
# WM=PROGRAM puts that window manager on the display first: WM=icewm gives a desktop with a
# notification area, where the game docks its tray icon.
# Needs: the system tests' desktop tools (scripts/setup installs them); the targets
# tumblor, minimal_window and first_frame.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/bench/common.sh"
setUpRun "${1:-}"
runs=${RUNS:-9}

# measure DIR PROGRAM: prints "frame_ms rss_kib cpu_percent start_cpu_ms"
measure() {
  local pid frame startCpu rss t0 t1 c0 c1
  startProgram "$1" "$2"
  pid=$running
  frame=$(sed -n 's/.*frame_ms=\([0-9.]*\).*/\1/p' <<<"$probed")
  startCpu=$(sed -n 's/.*cpu_ms=\([0-9.]*\).*/\1/p' <<<"$probed")
  sleep 2
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  t0=$(date +%s%N) c0=$(cpuNs "$pid")
  sleep 10
  t1=$(date +%s%N) c1=$(cpuNs "$pid")
  stopProgram "$pid"
  running=
  awk -v f="$frame" -v r="$rss" -v dc=$((c1 - c0)) -v dt=$((t1 - t0)) -v sc="$startCpu" \
    'BEGIN { printf "%s %s %.4f %s\n", f, r, 100 * dc / dt, sc }'
}

template=$work/game.template
cp -r "$game_dir" "$template"
rm -f "$template/Tumblor.ini"
freshGameCopy() {
  cp -r "$template" "$work/game.$1"
  echo "$work/game.$1"
}

echo "Tumblor against a minimal Qt window on Xvfb $DISPLAY (800x600x24): $runs runs each," \
  "$(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC')"
first=$(measure "$(freshGameCopy first)" ./tumblor)
cp "$work/game.first/Tumblor.ini" "$template/" 2>/dev/null ||
  echo "note: the first start wrote no settings file"
measure "$(dirname "$minimal")" ./minimal_window >/dev/null
echo "warm-up, the game's first start: ${first%% *} ms to the first frame"
for i in $(seq 1 "$runs"); do
  measure "$(freshGameCopy "$i")" ./tumblor >>"$work/game.txt"
  measure "$(dirname "$minimal")" ./minimal_window >>"$work/minimal.txt"
  echo "run $i of $runs: game $(tail -n 1 "$work/game.txt"), minimal $(tail -n 1 "$work/minimal.txt")" \
    "(ms KiB %)"
done

missed=0
# report LABEL COLUMN SCALE RATIO_TARGET ABSOLUTE_TARGET (0 where a figure has none)
report() {
  local g m
  g=($(stats "$work/game.txt" "$2" "$3"))
  m=($(stats "$work/minimal.txt" "$2" "$3"))
  awk -v l="$1" -v g0="${g[0]}" -v g1="${g[1]}" -v g2="${g[2]}" -v m0="${m[0]}" -v m1="${m[1]}" \
    -v m2="${m[2]}" -v rt="$4" -v at="$5" 'BEGIN {
      ratio = m0 > 0 ? sprintf("%6.2fx", g0 / m0) : "     -"
      ok = (rt == 0 || (m0 > 0 && g0 / m0 <= rt)) && (at == 0 || g0 < at)
      target = rt > 0 ? sprintf("ratio <= %s", rt) : at > 0 ? sprintf("game < %s", at) : "-"
      printf "%-28s %9.2f %9.2f %9.2f   %9.2f %9.2f %9.2f   %s   %-13s %s\n",
        l, g0, g1, g2, m0, m1, m2, ratio, target, target == "-" ? "" : ok ? "met" : "MISSED"
      exit ok ? 0 : 1 }' || missed=1
}

echo
printf "%-28s %9s %9s %9s   %9s %9s %9s   %7s   %s\n" "" "game" "min" "max" "minimal" "min" \
  "max" "ratio" "target"
report "start-up to first frame, ms" 1 1 1.2 0
report "CPU to the first frame, ms" 4 1 0 0
report "resident memory, MiB" 2 1024 1.3 0
report "idle CPU, % of one core" 3 1 0 0.05
echo "(idle CPU: bench/idle.sh measures it against a window blinking on the message's schedule)"
exit $missed
