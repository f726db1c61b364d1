#!/usr/bin/env bash
# A PNG chosen as the background from a folder of the player's own, through the picture dialog on
# a real display: it shows behind the well at once, the settings file keeps its full path, and the
# next start shows it again without a word.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/desktop.sh"
need_command convert import xdotool
WORK=$(mktemp -d /tmp/tumblor-background.XXXXXX)
DESKTOP_DIRS+=("$WORK")
PICTURE="$WORK/My Pictures/green field.png"
mkdir -p "$(dirname "$PICTURE")"
convert -size 144x288 xc:'#1EC828' "png:$PICTURE"

# The colour of the well's top left cell, empty before a game: "R,G,B".
well_colour() {
  import -window "$MAIN" -depth 8 "ppm:$WORK/shot.ppm" 2>/dev/null &&
    convert "$WORK/shot.ppm" -format '%[fx:int(255*p{14,42}.r)],%[fx:int(255*p{14,42}.g)],%[fx:int(255*p{14,42}.b)]' info:
}
shows_the_picture() { [ "$(well_colour)" = "30,200,40" ]; }

start_display
start_wm openbox
at_design_size() { printf '[Options]\r\nSize=1\r\n' >"$1/Tumblor.ini"; }
start_game at_design_size
focus_game
shows_the_picture && fail "the well shows the picture before it was chosen"

# A viewable window of the game that is neither its main window nor a dialog: the menu.
menu_open() {
  local w
  for w in $(game_windows --onlyvisible); do
    [ "$w" = "$MAIN" ] || window_type "$w" | grep -q -e _DIALOG -e _TOOLTIP || return 0
  done
  return 1
}
dialog_has_focus() { find_dialog && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$DIALOG" ]; }

click_in "$MAIN" 21 22  # the options menu
wait_until 10 menu_open || fail "the options menu did not open"
xdotool key b
wait_until 10 find_dialog || fail "no picture dialog came"
# What is typed goes to the dialog's file name once the dialog holds the keyboard.
wait_until 10 dialog_has_focus || fail "the picture dialog did not take the keyboard"
xdotool type --delay 20 "$PICTURE"
xdotool key Return
wait_until 10 no_dialog || fail "the picture dialog did not close"
wait_until 5 shows_the_picture || fail "the well shows $(well_colour), not the PNG"
grep -qF "Background=$PICTURE" "$GAME_COPY/Tumblor.ini" ||
  fail "the settings file does not keep the picture: $(cat "$GAME_COPY/Tumblor.ini")"
echo "the PNG chosen shows behind the well and is kept by its full path"

# The same game folder started again.
stop_game
(cd "$GAME_COPY" && exec ./tumblor) >"$GAME_COPY/output.log" 2>&1 &
GAME_PID=$!
DESKTOP_PIDS+=("$GAME_PID")
wait_until 20 find_main_window || fail "the game showed no window after the restart"
sleep 1
find_dialog && fail "a box came at the restart: $(xprop -id "$DIALOG" WM_NAME)"
wait_until 5 shows_the_picture || fail "after the restart the well shows $(well_colour), not the PNG"
echo "after a restart the PNG shows again, without a box"
