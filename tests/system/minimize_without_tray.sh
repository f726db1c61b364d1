#!/usr/bin/env bash
# Under a window manager with no notification area (Openbox), Minimize cannot hide the game to a
# tray: the window is minimized as any other, and the player brings it back from there.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/desktop.sh"

wm_state() { xprop -id "$MAIN" WM_STATE 2>/dev/null | grep -o 'window state: [A-Za-z]*' || true; }
iconic() { [ "$(wm_state)" = "window state: Iconic" ] && xprop -id "$MAIN" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
normal() { [ "$(wm_state)" = "window state: Normal" ] && window_viewable "$MAIN"; }

start_display
start_wm openbox
start_game
wait_until 5 normal || fail "the game's window is not a normal window: $(wm_state)"
find_tray_icon && fail "an icon shown with no notification area to hold it"

click_in "$MAIN" 248 20
wait_until 5 iconic || fail "Minimize did not leave a minimized window the player can reach: $(wm_state)"

xdotool windowactivate "$MAIN" 2>/dev/null || true
wait_until 5 normal || fail "the minimized window did not come back: $(wm_state)"
echo "with no notification area the window was minimized and came back"
