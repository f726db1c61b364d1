# A private X desktop for the tests that need the real window system: a virtual display, a window
# manager, and the game on it, seen from outside with the X tools. Sourced after common.sh.
# Everything started here is stopped, and every folder made here removed, when the test ends.

DESKTOP_PIDS=()
DESKTOP_DIRS=()

now_ms() { date +%s%3N; }

# Stopped in the reverse order of their start, the display last; what has not gone within five
# seconds is killed.
stop_desktop() {
  local i pid deadline=$(($(now_ms) + 5000))
  for ((i = ${#DESKTOP_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${DESKTOP_PIDS[i]}" 2>/dev/null || true
  done
  for pid in "${DESKTOP_PIDS[@]}"; do
    while kill -0 "$pid" 2>/dev/null && [ "$(now_ms)" -lt "$deadline" ]; do sleep 0.05; done
    kill -9 "$pid" 2>/dev/null || true
  done
  if [ ${#DESKTOP_DIRS[@]} -gt 0 ]; then rm -rf "${DESKTOP_DIRS[@]}"; fi
}
trap stop_desktop EXIT

fail() {
  echo "FAILED: $*" >&2
  if [ -n "${GAME_COPY:-}" ] && [ -s "$GAME_COPY/output.log" ]; then
    echo "--- the game's output:" >&2
    cat "$GAME_COPY/output.log" >&2
  fi
  exit 1
}

# wait_until SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds, for SECONDS at most.
wait_until() {
  local deadline=$(($(now_ms) + $1 * 1000))
  shift
  until "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

display_answers() { xdpyinfo >/dev/null 2>&1; }

# A virtual display of its own, on a free display number, with any further server
# options given (the keyboard's repeat is set here: Xvfb ignores a later xset). The game runs on
# the X window system here, and finds no session bus: its tray icon is the one the X
# notification area docks.
start_display() {
  need_command Xvfb xdpyinfo xdotool xprop xwininfo import
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
  local dir pid
  dir=$(mktemp -d /tmp/tumblor-display.XXXXXX)
  DESKTOP_DIRS+=("$dir")
  # Xvfb picks a free display number itself and writes it down: two tests choosing at once could
  # otherwise both take one number, and one of them talk to the other's display.
  # -noreset: by default the server resets each time its last client leaves, and refuses every
  # connection while it does; a window manager started just after the check of the display below
  # failed to open it about one time in six.
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset "$@" 3>"$dir/number" >/dev/null 2>&1 &
  pid=$!
  DESKTOP_PIDS+=("$pid")
  wait_until 10 test -s "$dir/number" || fail "Xvfb did not start"
  export DISPLAY=:$(cat "$dir/number")
  wait_until 10 display_answers || fail "Xvfb on $DISPLAY does not answer"
}

wm_running() {
  local id
  id=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*') || return 1
  xwininfo -id "$id" >/dev/null 2>&1
}

# start_wm PROGRAM [PREPARE...]: a window manager with settings of its own, empty unless the
# command PREPARE, if given, has been run with their folder (its HOME); sets WM_PID.
start_wm() {
  local program=$1 home
  shift
  need_command "$program"
  home=$(mktemp -d /tmp/tumblor-wm.XXXXXX)
  DESKTOP_DIRS+=("$home")
  if [ $# -gt 0 ]; then "$@" "$home"; fi
  HOME=$home "$program" >"$home/output.log" 2>&1 &
  WM_PID=$!
  DESKTOP_PIDS+=("$WM_PID")
  wait_until 15 wm_running || fail "$program did not start"
}

stop_wm() {
  kill "$WM_PID" 2>/dev/null || true
  wait_until 5 eval '! wm_running' || fail "the window manager did not stop"
}

# The windows of the game, viewable or all, and their sizes.
game_windows() { xdotool search ${1:-} --pid "$GAME_PID" 2>/dev/null || true; }
window_size() { xwininfo -id "$1" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
window_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
window_type() { xprop -id "$1" -notype _NET_WM_WINDOW_TYPE 2>/dev/null; }

find_main_window() {
  local w
  for w in $(game_windows --onlyvisible); do
    [ "$(window_size "$w")" = "289x370" ] && MAIN=$w && return 0
  done
  return 1
}

# launch_game [PREPARE...]: the game from a fresh copy of its folder, after the command PREPARE,
# if given, has been run with that folder; sets GAME_COPY and GAME_PID.
launch_game() {
  GAME_COPY=$(fresh_game_copy)
  DESKTOP_DIRS+=("$GAME_COPY")
  if [ $# -gt 0 ]; then "$@" "$GAME_COPY"; fi
  (cd "$GAME_COPY" && exec ./tumblor) >"$GAME_COPY/output.log" 2>&1 &
  GAME_PID=$!
  DESKTOP_PIDS+=("$GAME_PID")
}

# The game launched, and its window on the screen; sets MAIN too.
start_game() {
  launch_game "$@"
  wait_until 20 find_main_window || fail "the game showed no window"
}

stop_game() {
  kill "$GAME_PID" 2>/dev/null || true
  wait_until 5 eval '! kill -0 "$GAME_PID" 2>/dev/null' || fail "the game did not end"
}

# thread_wakeups PID: "thread-id name count" for each thread of the process living now, the count
# being the kernel's of its voluntary context switches: each time it slept waiting for something,
# so each time it was woken.
thread_wakeups() {
  local d name count
  for d in /proc/"$1"/task/*; do
    name=$(tr ' ' _ 2>/dev/null <"$d/comm") || continue
    count=$(awk '/^voluntary_ctxt_switches:/ {print $2}' "$d/status" 2>/dev/null) || continue
    echo "${d##*/} $name $count"
  done
}

# wakeups_between BEFORE AFTER: from two readings of thread_wakeups, "TOTAL NAME:COUNT...": how
# often the process woke in between, and each thread name that woke with its share. A thread
# started in between counts from 0; one that ended takes its count with it.
wakeups_between() {
  awk 'NR == FNR { was[$1] = $3; next }
       { d = $3 - was[$1]; total += d; if (d > 0) by[$2] += d }
       END { line = total + 0 ""; for (n in by) line = line " " n ":" by[n]; print line }' \
    <(echo "$1") <(echo "$2")
}

# The game's icon in a notification area: a small viewable window of the game, docked there.
find_tray_icon() {
  local w size
  for w in $(game_windows --onlyvisible); do
    [ "$w" = "$MAIN" ] && continue
    window_type "$w" | grep -q TOOLTIP && continue
    size=$(window_size "$w") || continue
    [ "${size%x*}" -le 64 ] && [ "${size#*x}" -le 64 ] && TRAY_ICON=$w && return 0
  done
  return 1
}

# A viewable tooltip window of the game.
tooltip_shown() {
  local w
  for w in $(game_windows --onlyvisible); do
    window_type "$w" | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP && return 0
  done
  return 1
}

# A viewable dialog of the game; sets DIALOG.
find_dialog() {
  local w
  for w in $(game_windows --onlyvisible); do
    window_type "$w" | grep -q _NET_WM_WINDOW_TYPE_DIALOG && DIALOG=$w && return 0
  done
  return 1
}

no_dialog() { ! find_dialog; }

# Clicks at a place within a window of the game (the left button).
click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# The keyboard goes to the game's window, as the player's would.
focus_game() {
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1 || xdotool windowfocus --sync "$MAIN"
}

# A viewable window of that name, or nothing.
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }

# play_to_the_end WINDOW: a game started in WINDOW is played to its end by dropping every piece
# (Down drops it for points and Space lands it at once, so the well soon fills to the top), until
# the name box of a result that enters the table shows; sets NAME_BOX.
play_to_the_end() {
  local deadline=$((SECONDS + 90))
  NAME_BOX=
  while [ $SECONDS -lt $deadline ]; do
    NAME_BOX=$(window_named Classified)
    [ -n "$NAME_BOX" ] && return 0
    xdotool key --window "$1" Down space
    sleep 0.1
  done
  return 1
}
