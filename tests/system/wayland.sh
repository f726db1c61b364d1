#!/usr/bin/env bash
# The game as a Wayland client of a real compositor (Weston), seen from outside through the
# compositor's own screenshots.
#
# First on a headless Weston: the game starts, shows its skin as it does on X, writes its settings
# file, and ends at once on SIGTERM; with no compositor to reach it says the no-display line.
# Then on a Weston that draws into a private X display, where the X server's input reaches the
# compositor as its seat's keyboard and mouse: the keys reach the game and it saves, the title
# strip drags the window through the compositor's move, Minimize asks the compositor to minimize
# the window (there is no notification area on Weston) rather than hiding it, and the exit question
# is a real dialog answered by a key.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/desktop.sh"
need_command weston weston-screenshooter convert compare timeout

plugin_found=false
for p in /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so; do
  [ -e "$p" ] && plugin_found=true
done
$plugin_found || skip_or_fail "Qt's Wayland platform is missing (qt6-wayland)"

BACKGROUND="#204060"
WANT_SIZE=289x370

# start_weston NAME BACKEND-OPTION...: a compositor of its own, with a runtime folder of its own
# (mode 0700, as Weston demands) and its own socket; sets WL_RUNTIME and WL_SOCKET. The debug
# option lets any client take screenshots; the desktop shows only a plain background.
start_weston() {
  local name=$1
  shift
  WL_RUNTIME=$(mktemp -d /tmp/tumblor-wayland.XXXXXX)
  chmod 700 "$WL_RUNTIME"
  DESKTOP_DIRS+=("$WL_RUNTIME")
  WL_SOCKET="tumblor-$$-$name"
  printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff%s\npanel-position=none\nlocking=false\n' \
    "${BACKGROUND#\#}" >"$WL_RUNTIME/weston.ini"
  XDG_RUNTIME_DIR=$WL_RUNTIME weston --socket="$WL_SOCKET" --config="$WL_RUNTIME/weston.ini" \
    --use-pixman --debug --width=640 --height=480 "$@" >"$WL_RUNTIME/weston.log" 2>&1 &
  DESKTOP_PIDS+=($!)
  wait_until 20 desktop_drawn || { cat "$WL_RUNTIME/weston.log" >&2; fail "Weston ($name) did not start"; }
}

# shoot OUT.png: the compositor's own picture of its output.
shoot() {
  local dir="$WL_RUNTIME/shots"
  rm -rf "$dir" && mkdir "$dir"
  (cd "$dir" && XDG_RUNTIME_DIR=$WL_RUNTIME WAYLAND_DISPLAY=$WL_SOCKET timeout 10 weston-screenshooter) \
    >/dev/null 2>&1 || return 1
  mv "$dir"/*.png "$1" 2>/dev/null
}

# The place of everything on the screen that is not the background: WxH+X+Y. The mouse pointer,
# which the compositor draws into its screenshots, is kept in the top left corner and left out.
drawn_box() {
  convert "$1" -fill "$BACKGROUND" -draw 'rectangle 0,0 31,31' -bordercolor "$BACKGROUND" -border 1 \
    -format '%@' info: 2>/dev/null
}

desktop_drawn() {
  shoot "$WL_RUNTIME/desktop.png" || return 1
  [ "$(convert "$WL_RUNTIME/desktop.png" -format '%[pixel:p{600,40}]' info:)" = "srgb(32,64,96)" ]
}

# The game's window on the screen; sets BOX (its place, +1 for the border drawn_box adds).
window_shown() {
  shoot "$WL_RUNTIME/now.png" || return 1
  BOX=$(drawn_box "$WL_RUNTIME/now.png")
  [ "${BOX%%+*}" = "$WANT_SIZE" ]
}
window_gone() { shoot "$WL_RUNTIME/now.png" && [ "$(drawn_box "$WL_RUNTIME/now.png" | cut -d+ -f1)" = "0x0" ]; }
box_x() { local r=${BOX#*+}; echo $((${r%+*} - 1)); }
box_y() { echo $((${BOX##*+} - 1)); }

# launch_wayland_game [ENV...]: the game from a fresh folder, a client of the current Weston only;
# its output goes to output.log there, or to the file GAME_LOG names.
launch_wayland_game() {
  GAME_COPY=$(fresh_game_copy)
  DESKTOP_DIRS+=("$GAME_COPY")
  (cd "$GAME_COPY" && exec env -u DISPLAY XDG_RUNTIME_DIR="$WL_RUNTIME" WAYLAND_DISPLAY="$WL_SOCKET" \
    QT_QPA_PLATFORM=wayland "$@" ./tumblor) >"$GAME_COPY/${GAME_LOG:-output.log}" 2>&1 &
  GAME_PID=$!
  DESKTOP_PIDS+=("$GAME_PID")
}

settings_written() { grep -q '^Sound=On' "$GAME_COPY/Tumblor.ini" 2>/dev/null; }

# --- A headless compositor ---------------------------------------------------------------------
start_weston headless --backend=headless-backend.so
launch_wayland_game
wait_until 20 window_shown || fail "no window of $WANT_SIZE on Weston (the screen shows ${BOX:-nothing})"
wait_until 10 settings_written || fail "the settings file was not written at start"
# Placing itself in the middle of the screen is a wish a Wayland compositor does not hear; the
# game must take that quietly.
[ ! -s "$GAME_COPY/output.log" ] || fail "the game complained on Wayland"
echo "headless Weston: the window is on the screen at $(box_x),$(box_y), the settings file is written, nothing complained"

# The skin below the title strip, as X shows it. The strip itself follows the focus, which a
# compositor with no seat gives to nobody; the status line follows the mouse, and the message
# panel blinks.
skin() {
  convert "$1" -crop "289x305+$2+$(($3 + 33))" +repage -fill black -draw 'rectangle 180,147 265,178' "$4"
}
wl_game=$GAME_COPY wl_pid=$GAME_PID wl_x=$(box_x) wl_y=$(box_y)
start_display
start_game
read -r on_x_x on_x_y < <(xwininfo -id "$MAIN" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
# Both screens taken again until they agree: the first frames may still be on their way.
same_skin() {
  shoot "$WL_RUNTIME/wayland.png" && skin "$WL_RUNTIME/wayland.png" "$wl_x" "$wl_y" "$WL_RUNTIME/wayland-skin.png" &&
    import -window root "$GAME_COPY/x.png" && skin "$GAME_COPY/x.png" "$on_x_x" "$on_x_y" "$GAME_COPY/x-skin.png" || return 1
  differing=$(compare -metric AE "$WL_RUNTIME/wayland-skin.png" "$GAME_COPY/x-skin.png" "$WL_RUNTIME/differences.png" 2>&1)
  [ "$differing" = "0" ]
}
wait_until 10 same_skin || {
  convert "$WL_RUNTIME/wayland-skin.png" "$GAME_COPY/x-skin.png" +append /tmp/tumblor-wayland-failed.png
  cp "$WL_RUNTIME/differences.png" /tmp/tumblor-wayland-differences.png
  fail "below its title strip the window on Wayland differs from X in $differing pixels (the two kept side by side as /tmp/tumblor-wayland-failed.png, the differences as /tmp/tumblor-wayland-differences.png)"
}
stop_game
echo "headless Weston: the skin shows as on X"

GAME_COPY=$wl_game GAME_PID=$wl_pid
ini_before=$(md5sum <"$GAME_COPY/Tumblor.ini")
kill -TERM "$GAME_PID"
status=0
timeout 5 tail --pid="$GAME_PID" -f /dev/null || fail "the game did not end on SIGTERM"
wait "$GAME_PID" 2>/dev/null || status=$?
# Ended by the signal itself, or on its own after it; never by a crash on the way out.
[ "$status" -eq 143 ] || [ "$status" -eq 0 ] || fail "on SIGTERM the game ended with status $status"
[ "$(md5sum <"$GAME_COPY/Tumblor.ini")" = "$ini_before" ] || fail "SIGTERM changed the settings file"
echo "headless Weston: SIGTERM ended the game at once, the settings file intact"

# A compositor that is not there: the one line, status 1.
want="Tumblor needs a graphical desktop: no display could be opened"
status=0
(cd "$GAME_COPY" && exec env -u DISPLAY XDG_RUNTIME_DIR="$WL_RUNTIME" WAYLAND_DISPLAY=tumblor-nobody \
  QT_QPA_PLATFORM=wayland timeout -s KILL 30 ./tumblor) >"$GAME_COPY/out.log" 2>"$GAME_COPY/err.log" || status=$?
if [ "$status" -ne 1 ] || [ "$(cat "$GAME_COPY/err.log")" != "$want" ]; then
  cat "$GAME_COPY/err.log" >&2
  fail "with no compositor the game ended with status $status"
fi
echo "no compositor: one line, status 1"

# --- A compositor with a seat ------------------------------------------------------------------
# Weston draws into a window on the private X display and takes that display's keyboard and mouse
# as its seat: what xdotool types there reaches the game only through the compositor.
start_weston seat --backend=x11-backend.so
park_pointer() { xdotool mousemove 0 0; }
park_pointer
# The client's side of the protocol, to see which requests the game made of the compositor.
GAME_LOG=protocol.log launch_wayland_game WAYLAND_DEBUG=client
wait_until 20 window_shown || fail "no window of $WANT_SIZE on Weston with a seat (the screen shows ${BOX:-nothing})"
x=$(box_x) y=$(box_y)

wait_until 10 settings_written || fail "the settings file was not written at start"
xdotool key F4
sound_off() { grep -q '^Sound=Off' "$GAME_COPY/Tumblor.ini"; }
wait_until 5 sound_off || fail "F4 did not reach the game: the settings file still says $(grep '^Sound=' "$GAME_COPY/Tumblor.ini")"
echo "Weston with a seat: F4 reached the game, which saved its settings"

board() { convert "$WL_RUNTIME/now.png" -crop "140x290+$((x + 10))+$((y + 36))" +repage "$1"; }
shoot "$WL_RUNTIME/now.png" && board "$WL_RUNTIME/board-before.png"
xdotool key F2
board_changed() {
  shoot "$WL_RUNTIME/now.png" && board "$WL_RUNTIME/board-now.png" &&
    [ "$(compare -metric AE "$WL_RUNTIME/board-before.png" "$WL_RUNTIME/board-now.png" null: 2>&1)" != "0" ]
}
wait_until 10 board_changed || fail "F2 started no game on the board"
echo "Weston with a seat: F2 started a game"

# The title strip dragged: only the compositor can move a Wayland window, and it moves it by as
# much as the mouse moved while the button was down.
to_x=30 to_y=40
[ "$x" -lt 150 ] && to_x=320
move_requested() { grep -q 'xdg_toplevel@[0-9]*\.move(' "$GAME_COPY/protocol.log"; }
xdotool mousemove $((x + 150)) $((y + 20)) mousedown 1
wait_until 5 move_requested || { xdotool mouseup 1; fail "the title strip asked the compositor for no move"; }
xdotool mousemove $((x + 150 + (to_x - x) / 2)) $((y + 20 + (to_y - y) / 2))
xdotool mousemove $((to_x + 150)) $((to_y + 20)) mouseup 1
park_pointer
window_at() { window_shown && [ "$(box_x)" = "$1" ] && [ "$(box_y)" = "$2" ]; }
wait_until 5 window_at "$to_x" "$to_y" || fail "dragged from $x,$y towards $to_x,$to_y the window is at ${BOX:-nowhere}"
echo "Weston with a seat: the title strip moved the window from $x,$y to $to_x,$to_y through the compositor"
x=$to_x y=$to_y

# No notification area here: Minimize leaves the window with the compositor, minimized, and the
# compositor's window switcher brings it back where it was. A hidden window it could not find.
# Qt hears of the way back only from the compositor, so the second time is checked too.
for time in first second; do
  xdotool mousemove $((x + 248)) $((y + 20)) click 1
  park_pointer
  wait_until 5 window_gone || fail "Minimize the $time time left the window on the screen"
  xdotool key super+Tab
  wait_until 5 window_at "$x" "$y" ||
    fail "the window switcher did not bring the minimized window back the $time time (the screen shows ${BOX:-nothing})"
done
echo "Weston with a seat: Minimize minimized the window and the switcher brought it back, twice"

# The exit question is a window of its own that takes the keyboard: Return answers Yes.
xdotool key ctrl+q
question_asked() { grep -q 'set_title("Confirm")' "$GAME_COPY/protocol.log"; }
wait_until 5 question_asked || fail "Ctrl+Q showed no exit question"
xdotool key Return
wait_until 5 eval '! kill -0 "$GAME_PID" 2>/dev/null' || fail "Return did not answer the exit question"
status=0
wait "$GAME_PID" || status=$?
[ "$status" -eq 0 ] || fail "after the exit question the game ended with status $status"
echo "Weston with a seat: Ctrl+Q asked, Return answered Yes, the game ended with status 0"
complaints=$(grep -v '^\[' "$GAME_COPY/protocol.log" || true)
[ -z "$complaints" ] || fail "the game complained on Wayland: $complaints"
echo "Weston with a seat: nothing complained"
