#!/usr/bin/env bash
# wakeups.sh [BUILD_DIR] [OTHER_GAME_DIR]
#
# How often the game wakes in each state a player leaves it in: the sum over all its threads of
# the kernel's count of voluntary context switches (/proc/PID/task/*/status,
# voluntary_ctxt_switches: each time a thread went to sleep waiting for something, so each time
# it was woken) over SECONDS (default 10), after SETTLE seconds (default 3) in that state. A CPU
# figure moves with the machine's load; this count does not, and every wake-up costs about
# 0.2 ms of CPU on this kind of machine whatever it does (see README.md).
#
# One game, on a private Xvfb with a window manager (WM, default icewm: its task bar has a
# notification area for the tray icon), is taken through the states in turn:
#   idle        the first screen, "Press F2 to Start" blinking
#   tray        hidden to the tray by its Minimize button
#   minimized   minimized by the window manager (unmapped, iconic)
#   covered     visible, but wholly covered by another window (the minimal window, moved over it)
#   playing     in play at the easy speed, the message hidden (F2)
#   paused      paused (F3), "Game Paused" blinking
# and the "needed" column says what those states call for: the blink's two changes of colour per
# BlinkBrightPeriod + BlinkDimPeriod, the fall's one tick per EasyFallPeriod (app/gamestate.h; a
# tick that moves the piece also paints it, in the same wake-up), and nothing at all for a window
# nobody sees (at most 3, for what the window system or the kernel may send). The game runs from a
# fresh copy of its folder with the sound on, without a sound server (the client's autospawn
# off): a sound it plays goes to a sound system that is not there, as on a desktop without one.
# Run under the sound test's private server, `tests/system/soundrecorder.py -q -- bench/wakeups.sh`,
# the sounds are played and heard.
#
# RUNS (default 3) games, each through every state, taking turns with OTHER_GAME_DIR, a game folder
# of another build (say, of the commit before), when given; figures are medians with minimum and
# maximum. Each run's line also names the threads that woke, with their counts.
# Needs: the system tests' desktop tools (scripts/setup installs them); the targets tumblor,
# minimal_window and first_frame.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/bench/common.sh"
WM=${WM:-icewm}
setUpRun "${1:-}"
runs=${RUNS:-3} seconds=${SECONDS_MEASURED:-10} settle=${SETTLE:-3}
other_dir=${2:+$(readlink -f "$2")}
states=(idle tray minimized covered playing paused)

# The sound system's client would start a sound server of its own, which would outlive us.
printf 'autospawn = no\n' >"$work/pulse-client.conf"
export PULSE_CLIENTCONFIG=$work/pulse-client.conf

# The periods the needed column is worked out from, as the game's source sets them.
period() { sed -n "s/.*constexpr int $1 = \([0-9]*\);.*/\1/p" "$repo/app/gamestate.h"; }
fall=$(period EasyFallPeriod) bright=$(period BlinkBrightPeriod) dim=$(period BlinkDimPeriod)
[ -n "$fall" ] && [ -n "$bright" ] && [ -n "$dim" ] || { echo "periods not found in app/gamestate.h" >&2; exit 2; }
blinkNeeded=$(awk -v s="$seconds" -v b="$bright" -v d="$dim" 'BEGIN { printf "%.0f", 2 * s * 1000 / (b + d) }')
fallNeeded=$(awk -v s="$seconds" -v f="$fall" 'BEGIN { printf "%.0f", s * 1000 / f }')
declare -A needed=([idle]=$blinkNeeded [tray]="0 (<=3)" [minimized]="0 (<=3)" [covered]="0 (<=3)"
  [playing]=$fallNeeded [paused]=$blinkNeeded)

# measure STATE: appends the wake-ups of the game (running) over the span to STATE.NAME.txt, and
# the threads that woke to the run's line
measure() {
  local before after
  sleep "$settle"
  before=$(thread_wakeups "$running")
  sleep "$seconds"
  after=$(thread_wakeups "$running")
  wakeups_between "$before" "$after" >"$work/last.txt"
  cut -d' ' -f1 "$work/last.txt" >>"$work/$1.$name.txt"
  line="$line $1=$(awk '{ printf "%s", $1; for (i = 2; i <= NF; i++) printf "%s%s", (i == 2 ? "[" : ","), $i
                           if (NF > 1) printf "]" }' "$work/last.txt")"
}

hidden() { ! window_viewable "$MAIN"; }

# oneGame NAME DIR: a game from a fresh copy of DIR taken through every state
oneGame() {
  local copy=$work/$1.copy cover coverPid x y
  name=$1 line="$1:"
  rm -rf "$copy"
  cp -r "$2" "$copy"
  rm -f "$copy/Tumblor.ini"
  startProgram "$copy" ./tumblor
  MAIN=$(sed -n 's/.*window=\([0-9]*\).*/\1/p' <<<"$probed") GAME_PID=$running
  wait_until 10 find_tray_icon || { echo "no tray icon in $WM's notification area" >&2; exit 1; }
  focus_game
  measure idle

  click_in "$MAIN" 248 20  # the Minimize button
  wait_until 5 hidden || { echo "Minimize did not hide the window to the tray" >&2; exit 1; }
  measure tray
  xdotool mousemove --window "$TRAY_ICON" 8 8 click 1
  wait_until 5 window_viewable "$MAIN" || { echo "the tray icon did not bring the window back" >&2; exit 1; }

  xdotool windowminimize "$MAIN"
  wait_until 5 hidden || { echo "the window manager did not minimize the window" >&2; exit 1; }
  measure minimized
  focus_game

  # The minimal window is the game's size and frameless: moved onto the game, it covers it whole.
  (cd "$(dirname "$minimal")" && exec ./minimal_window) >>"$work/programs.log" 2>&1 &
  coverPid=$!
  cover=$(xdotool search --sync --onlyvisible --pid "$coverPid" | head -n 1)
  read -r x y < <(xwininfo -id "$MAIN" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
  xdotool windowmove --sync "$cover" "$x" "$y" windowraise "$cover"
  measure covered
  kill "$coverPid"
  wait "$coverPid" 2>/dev/null || true
  focus_game

  xdotool key F2
  measure playing
  xdotool key F3
  measure paused

  stopProgram "$running"
  running=
  echo "$line"
}

echo "Wake-ups (voluntary context switches of all threads) on Xvfb $DISPLAY with $WM:" \
  "$runs runs of ${seconds} s in each state after ${settle} s, $(nproc) cores," \
  "$(date -u '+%Y-%m-%d %H:%M UTC')"
for i in $(seq 1 "$runs"); do
  oneGame game "$game_dir"
  [ -n "$other_dir" ] && oneGame other "$other_dir"
done

echo
for f in game:"game" other:"game in ${other_dir:-}"; do
  [ -s "$work/idle.${f%%:*}.txt" ] || continue
  echo "${f#*:}"
  printf "  %-10s %22s   %s\n" "state" "wake-ups per ${seconds} s" "needed"
  for s in "${states[@]}"; do
    stats "$work/$s.${f%%:*}.txt" 1 1 | awk -v s="$s" -v n="${needed[$s]}" \
      '{ printf "  %-10s %6.0f (%4.0f to %4.0f)   %s\n", s, $1, $2, $3, n }'
  done
done
