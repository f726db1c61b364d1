#!/usr/bin/env bash
# The message's blink wakes the game only while someone can see it: counted by the kernel
# (voluntary context switches of all the game's threads) on a real X server with IceWM, the idle
# game wakes for the blink while its window shows, and hardly at all once it is hidden to the tray,
# minimized by the window manager or wholly covered by another window; in play, with the message
# hidden, only for the fall.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/desktop.sh"

# wakeups SECONDS: how often the game woke in that many seconds
wakeups() {
  local before after
  before=$(thread_wakeups "$GAME_PID")
  sleep "$1"
  after=$(thread_wakeups "$GAME_PID")
  set -- $(wakeups_between "$before" "$after")
  echo "$1"
}
# expect_wakeups WHAT MIN MAX: the game's wake-ups over 3 s, a second after it got to WHAT
expect_wakeups() {
  local n
  sleep 1
  n=$(wakeups 3)
  echo "$1: $n wake-ups in 3 s"
  [ "$n" -ge "$2" ] && [ "$n" -le "$3" ] || fail "$1: $n wake-ups in 3 s, expected $2 to $3"
}
hidden() { ! window_viewable "$MAIN"; }

# The sound system's client would start a sound server of its own, which would outlive the test.
client_conf=$(mktemp /tmp/tumblor-pulse.XXXXXX)
DESKTOP_DIRS+=("$client_conf")
echo 'autospawn = no' >"$client_conf"
export PULSE_CLIENTCONFIG=$client_conf

start_display
start_wm icewm
start_game
wait_until 15 find_tray_icon || fail "no tray icon in IceWM's notification area"
focus_game

# Two changes of colour each 750 ms: 8 in 3 s.
expect_wakeups "idle, the message blinking" 5 20

click_in "$MAIN" 248 20 # Minimize
wait_until 5 hidden || fail "Minimize did not hide the window to the tray"
expect_wakeups "hidden to the tray" 0 2
xdotool mousemove --window "$TRAY_ICON" 8 8 click 1
wait_until 5 window_viewable "$MAIN" || fail "the tray icon did not bring the window back"

xdotool windowminimize "$MAIN"
wait_until 5 hidden || fail "IceWM did not minimize the window"
expect_wakeups "minimized" 0 2
focus_game

# A window of the game's size moved onto it covers it whole; the X server says so, and the blink
# stops until the game is uncovered again.
(cd "$BUILD_DIR/bench" && exec ./minimal_window) >/dev/null 2>&1 &
cover_pid=$!
DESKTOP_PIDS+=("$cover_pid")
cover=$(xdotool search --sync --onlyvisible --pid "$cover_pid" | head -n 1)
read -r x y < <(xwininfo -id "$MAIN" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
xdotool windowmove --sync "$cover" "$x" "$y" windowraise "$cover"
expect_wakeups "wholly covered by another window" 0 2
kill "$cover_pid"
focus_game
expect_wakeups "uncovered again" 5 20

# One tick of the fall a second, each painting in the wake-up that steps the piece.
xdotool key F2
expect_wakeups "in play, the message hidden" 2 5
echo "the blink woke the game only while it could be seen"
