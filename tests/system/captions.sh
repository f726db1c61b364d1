#!/usr/bin/env bash
# The game's boxes carry their captions exactly as designed in the window manager's title bar
# (WM_NAME and _NET_WM_NAME), nothing added, and each box is wide enough for the window manager
# to show its caption whole: the exit question, the about window, the high-score table from the
# menu, the rank box and table at the end of a game, and the error box. At 2x and 3x the exit
# question's focused button has its text inside the focus mark, none of it cut.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/desktop.sh"
need_command python3 convert fc-match
PIXELS="$(dirname "$0")/windowpixels.py"
work=$(mktemp -d /tmp/tumblor-captions.XXXXXX)
trap 'stop_desktop; rm -rf "$work"' EXIT

# Openbox writes a title in its theme's font, "sans 8 bold" unless told otherwise, beside the
# frame's icon and its three buttons. A box is at least as wide as that needs: the title's ink in
# that font at the display's resolution, and four squares as tall as the bar with six gaps of the
# theme's padding around them (the default theme takes 110 pixels for these at 100 dpi, measured
# against titles it shows whole and cut; 4 bars and 36 pixels are allowed).
check_title_room() {
  local title=$1 dpi font text bar need width
  dpi=$(xdpyinfo | awk '/resolution:/ && !dpi {split($2, r, "x"); dpi = r[1]} END {print dpi}')
  font=$(fc-match -f '%{file}' 'sans:bold')
  text=$(convert -density "$dpi" -font "$font" -pointsize 8 label:"$title" -trim -format %w info:)
  # The frame's extents are left, right, top and bottom: the bar is the top less the border.
  bar=$(xprop -id "$DIALOG" -notype _NET_FRAME_EXTENTS | awk -F'[=,]' '{print $4 - $5}')
  need=$((text + 4 * bar + 36))
  width=$(window_size "$DIALOG")
  [ "${width%x*}" -ge "$need" ] ||
    fail "the \"$title\" box is ${width%x*} pixels wide: its title bar needs $need"
}

check_caption() {
  local want=$1 prop got
  wait_until 10 find_dialog || fail "no \"$want\" box came"
  for prop in _NET_WM_NAME WM_NAME; do
    got=$(xprop -id "$DIALOG" -notype "$prop")
    [ "$got" = "$prop = \"$want\"" ] || fail "the \"$want\" box is captioned: $got"
  done
  check_title_room "$want"
  echo "caption \"$want\", whole in its title bar"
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
stop_game
stop_desktop
DESKTOP_PIDS=() DESKTOP_DIRS=()

# The game's window at 2x and 3x; its title is the product's.
find_game_window() {
  local w
  for w in $(game_windows --onlyvisible); do
    [ "$(xprop -id "$w" -notype WM_NAME 2>/dev/null)" = "WM_NAME = \"Tumblor $TUMBLOR_VERSION\"" ] &&
      MAIN=$w && return 0
  done
  return 1
}
with_size() { printf '[Options]\r\nSize=%s\r\n' "$FACTOR" >"$1/Tumblor.ini"; }
for FACTOR in 2 3; do
  start_display -screen 0 3840x2160x24
  start_wm openbox
  launch_game with_size
  wait_until 20 find_game_window || fail "${FACTOR}x: the game showed no window"
  wait_until 10 eval '[ "$(window_size "$MAIN")" = "$((289 * FACTOR))x$((370 * FACTOR))" ]' ||
    fail "${FACTOR}x: the window is $(window_size "$MAIN")"
  focus_game
  xdotool key ctrl+q
  check_caption "Confirm"
  # Its focused default button, Yes, has the focus mark drawn around its picture and text, once
  # the dialog has painted it.
  ringed() {
    import -window "$DIALOG" -depth 8 "ppm:$work/exit-${FACTOR}x.ppm" 2>/dev/null &&
      python3 "$PIXELS" ring "$work/exit-${FACTOR}x.ppm" 308cc6 >"$work/ring.log" 2>&1
  }
  wait_until 5 ringed || { cat "$work/ring.log" >&2; fail "${FACTOR}x: the exit question's default button is cut"; }
  echo "${FACTOR}x: the exit question's Yes whole inside its focus mark"
  close_with Escape
  stop_game
  stop_desktop
  DESKTOP_PIDS=() DESKTOP_DIRS=()
done

# Titles that are longer in another language than the box's English text: the exit question in
# Russian and German, at 1x.
for LANGUAGE in ru de; do
  export LANGUAGE
  start_display
  start_wm openbox
  start_game
  focus_game
  xdotool key ctrl+q
  wait_until 10 find_dialog || fail "$LANGUAGE: no exit question came"
  title=$(xdotool getwindowname "$DIALOG")
  check_title_room "$title"
  echo "$LANGUAGE: \"$title\" whole in its title bar"
  close_with Escape
  stop_game
  stop_desktop
  DESKTOP_PIDS=() DESKTOP_DIRS=()
done
