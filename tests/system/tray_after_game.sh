#!/usr/bin/env bash
# A notification area that starts after the game (a panel started late at login, or started
# again) gets the game's icon, whose hint shows when the mouse rests on it; Minimize hides the
# window to the tray only while the icon is there, and leaves it in reach otherwise. A game started
# while the area is there gets its icon as well, even when its window starts out of view. IceWM's
# task bar holds the notification area here.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/desktop.sh"

# Minimize, then wait to see whether the window goes: a window that stays gives no sign.
minimize() { click_in "$MAIN" 248 20; }
stays_viewable() {
  wait_until 2 eval '! window_viewable "$MAIN"' && fail "$1"
  return 0
}
hides_and_comes_back() {
  minimize
  wait_until 5 eval '! window_viewable "$MAIN"' || fail "Minimize left the window up with the icon there"
  # A click counts when the button comes up, as everywhere else.
  xdotool mousemove --window "$TRAY_ICON" 12 12 mousedown 1
  wait_until 1 window_viewable "$MAIN" && fail "the window came back while the button was still down"
  xdotool mouseup 1
  wait_until 5 window_viewable "$MAIN" || fail "a click on the icon did not bring the window back"
}

start_display
start_game
find_tray_icon && fail "an icon shown with no notification area to hold it"
minimize
stays_viewable "Minimize hid the window with no notification area to bring it back from"

start_wm icewm
wait_until 15 find_tray_icon || fail "the icon never came to the notification area started after the game"

# The hint of the icon: the mouse rests on it.
xdotool mousemove --window "$TRAY_ICON" 6 6
sleep 0.1
xdotool mousemove --window "$TRAY_ICON" 12 12
wait_until 6 tooltip_shown || fail "no hint while the mouse rested on the tray icon"
xdotool mousemove --window "$MAIN" 150 200

hides_and_comes_back

# The panel goes: the icon with it, so Minimize keeps the window in reach.
stop_wm
minimize
stays_viewable "Minimize hid the window after the notification area had gone"

# And comes again: the icon is back, and the window hides to it once more.
start_wm icewm
wait_until 15 find_tray_icon || fail "the icon did not come back to the restarted notification area"
hides_and_comes_back

# A game started with the notification area already there docks its icon too, once its window
# has shown its first frame.
stop_game
start_game
wait_until 15 find_tray_icon || fail "no icon from a game started with the notification area there"
hides_and_comes_back

# A game whose window starts where it cannot be seen, on another workspace, never paints it: its
# icon comes all the same.
on_second_workspace() {
  mkdir -p "$1/.icewm"
  echo 'tumblor.workspace: 1' >"$1/.icewm/winoptions"
}
stop_game
stop_wm
start_wm icewm on_second_workspace
MAIN=''
launch_game
wait_until 10 find_tray_icon || fail "no icon from a game whose window was never in view"
find_main_window && fail "the window was in view, so this proves nothing"
echo "the icon came with each notification area and to a window never in view, showed its hint," \
  "brought the window back when the button came up, and Minimize used it only while it was there"
