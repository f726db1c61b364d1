#!/usr/bin/env bash
# The game's boxes carry their captions exactly as designed in the window manager's title bar
# (WM_NAME and _NET_WM_NAME), nothing added: the exit question, the about window, the high-score
# table from the menu, the rank box and table at the end of a game, and the error box.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/desktop.sh"

check_caption() {
  local want=$1 prop got
  wait_until 10 find_dialog || fail "no \"$want\" box came"
  for prop in _NET_WM_NAME WM_NAME; do
    got=$(xprop -id "$DIALOG" -notype "$prop")
    [ "$got" = "$prop = \"$want\"" ] || fail "the \"$want\" box is captioned: $got"
  done
  echo "caption \"$want\""
}
close_with() {
  xdotool key "$1"
  wait_until 5 no_dialog || fail "the box did not close"
}
# The options menu: a window of the game beside the main one, neither box nor tooltip.
menu_shown() {
  local w
  for w in $(game_windows --onlyvisible); do
    [ "$w" = "$MAIN" ] && continue
    window_type "$w" | grep -q -e _DIALOG -e _TOOLTIP || return 0
  done
  return 1
}

start_display
start_wm openbox
start_game
focus_game

xdotool key ctrl+q
check_caption "Confirm"
close_with Escape

click_in "$MAIN" 220 295  # the about button
check_caption "About..."
close_with Return

click_in "$MAIN" 21 22  # the options menu
wait_until 5 menu_shown || fail "the options menu did not open"
xdotool key c
check_caption "High-Score"
close_with Return

# A game to its end: each piece dropped and landed at once, in the middle column, until the
# well is full. Its score is the best yet, so the rank box comes first.
focus_game
xdotool key F2
deadline=$(($(now_ms) + 60000))
until find_dialog; do
  [ "$(now_ms)" -lt "$deadline" ] || fail "the game did not end within 60 s"
  xdotool key Down space
  sleep 0.1
done
check_caption "Excellent! 1st Classified"
xdotool type Tester
xdotool key Return
rank_box=$DIALOG
wait_until 10 eval 'find_dialog && [ "$DIALOG" != "$rank_box" ]' || fail "no table after the rank box"
check_caption "High-Score"
close_with Return

# The standard error box bears the program's title: a background picture that cannot be read
# brings it up at the start, before the game's window shows.
damage_background() { echo "no picture" >"$1/Graphics/DefaultBack.jpg"; }
stop_game
launch_game damage_background
check_caption "Tumblor ${TUMBLOR_VERSION:?the build states the version}"
close_with Return
wait_until 20 find_main_window || fail "the game's window did not open after the error"
echo "every caption read as designed"
