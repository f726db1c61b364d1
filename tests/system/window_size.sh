#!/usr/bin/env bash
# The window's sizes on a real display under a window manager. Ctrl+Plus takes a game in progress
# from 1x to 2x, where the tiles of the well, the counters and the picture buttons are exact 2 x 2
# squares of their 1x pixels. Then real mouse clicks on every button do at 3x what they do at 1x.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/desktop.sh"
need_command python3 cmp
PIXELS="$(dirname "$0")/windowpixels.py"
SHOTS=$(mktemp -d /tmp/tumblor-size.XXXXXX)
DESKTOP_DIRS+=("$SHOTS")

F=1  # the factor the window is shown at now
shot() { import -window "$MAIN" -depth 8 "ppm:$SHOTS/$1.ppm" 2>/dev/null; }
sized() { [ "$(window_size "$MAIN")" = "$((289 * F))x$((370 * F))" ]; }
# The well's cells, one row a line; the well is of one colour, without its picture.
grid() {
  shot now
  python3 "$PIXELS" grid "$SHOTS/now.ppm" "$F"
}
bottom_row() { grid | tail -n 1; }
# The column of the only tile in the bottom row, if that is all there is.
bottom_column() {
  local row
  row=$(bottom_row)
  [ "$(tr -cd '.' <<<"$row" | wc -c)" -eq 8 ] || return 1
  awk '{ for (i = 1; i <= NF; i++) if ($i != ".") print i - 1 }' <<<"$row"
}
bottom_has() { [ "$(bottom_column)" = "$1" ]; }
# A new game: nothing at the bottom, a piece at the top.
new_game_shows() {
  local cells
  cells=$(grid)
  [ "$(tail -n 1 <<<"$cells" | tr -d ' .')" = "" ] && [ -n "$(sed -n 1,3p <<<"$cells" | tr -d ' .\n')" ]
}
# The piece's tiles in column $1, top to bottom.
piece_tiles() { grid | awk -v c="$1" 'NR <= 12 { if ($(c + 1) != ".") printf "%s ", $(c + 1) }'; }
# A whole piece in column $1 of the upper part of the well; sets PIECE.
whole_piece_in() {
  PIECE=$(piece_tiles "$1")
  [ "$(wc -w <<<"$PIECE")" -eq 3 ]
}
grid_stays() {
  local before
  before=$(grid)
  sleep 2.5  # two and a half fall periods: a running game moves its piece in that time
  [ "$(grid)" = "$before" ]
}
grid_changes_from() { [ "$(grid)" != "$1" ]; }

# A click in the middle of a control given by its design place, and the mouse out of the way at
# once, before any balloon hint can open over the well.
click_design() {
  xdotool mousemove --window "$MAIN" $(($1 * F)) $(($2 * F)) click 1
  xdotool mousemove 1390 1190
}
# The buttons' middles, from the window's form.
middle() { python3 "$PIXELS" middle "$1"; }
START=$(middle StartButton1) PAUSE=$(middle PauseButton1) ROTATE=$(middle RotateButton1)
LEFT=$(middle LeftButton1) RIGHT=$(middle RightButton1) DROP=$(middle DropButton1)
MINIMIZE=$(middle MinimizeBtn1) CLOSE=$(middle CloseBtn1) MENU=$(middle MenuBtn1)
ABOUT=$(middle BtnAbout1)

menu_window() {
  local w
  for w in $(game_windows --onlyvisible); do
    [ "$w" = "$MAIN" ] && continue
    window_type "$w" | grep -q -e _DIALOG -e _TOOLTIP && continue
    MENU_WINDOW=$w && return 0
  done
  return 1
}
corner_of() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'; }
set_size() {
  focus_game
  xdotool key "$1"
  F=$2
  wait_until 10 sized || fail "the window is $(window_size "$MAIN"), not ${F}x"
}

# The buttons of the game, from an idle window, and what they did to the well.
click_game_buttons() {
  click_design $START
  wait_until 5 new_game_shows || fail "${F}x: Start began no game"
  click_design $DROP
  wait_until 5 eval 'bottom_column >/dev/null' || fail "${F}x: Drop did not drop the piece"
  local column tiles tries=0
  column=$(bottom_column)
  # Rotation shows only on a piece of more than one colour; a drop brings the next piece.
  while :; do
    wait_until 5 whole_piece_in "$column" || fail "${F}x: no new piece"
    read -r -a tiles <<<"$PIECE"
    [ "${tiles[0]}" != "${tiles[1]}" ] || [ "${tiles[1]}" != "${tiles[2]}" ] && break
    tries=$((tries + 1))
    [ $tries -lt 6 ] || fail "${F}x: six pieces of one colour each"
    click_design $DROP
    sleep 0.3
  done
  click_design $ROTATE
  wait_until 3 eval '[ "$(piece_tiles "$column")" = "${tiles[1]} ${tiles[2]} ${tiles[0]} " ]' ||
    fail "${F}x: Rotate did not turn the piece"
  click_design $START && click_design $START  # a new game: an empty well again
  wait_until 5 new_game_shows || fail "${F}x: Start did not begin a new game"
  click_design $LEFT
  click_design $LEFT
  click_design $DROP
  wait_until 5 bottom_has $((column - 2)) || fail "${F}x: Left did not move the piece two columns"
  click_design $START && click_design $START
  wait_until 5 new_game_shows || fail "${F}x: Start did not begin a new game"
  click_design $RIGHT
  click_design $RIGHT
  click_design $DROP
  wait_until 5 bottom_has $((column + 2)) || fail "${F}x: Right did not move the piece two columns"

  click_design $PAUSE
  grid_stays || fail "${F}x: Pause did not hold the game"
  local held
  held=$(grid)
  click_design $PAUSE
  wait_until 5 grid_changes_from "$held" || fail "${F}x: Resume did not go on with the game"
}

# The buttons of the window, and the windows they opened or closed.
click_window_buttons() {
  local corner
  corner=$(corner_of "$MAIN")
  click_design $MENU
  wait_until 5 menu_window || fail "${F}x: the options menu did not open"
  set -- $corner
  [ "$(corner_of "$MENU_WINDOW")" = "$(($1 + 13 * F)) $(($2 + 30 * F))" ] ||
    fail "${F}x: the menu opened at $(corner_of "$MENU_WINDOW"), not below the button"
  xdotool key Escape
  wait_until 5 eval '! menu_window' || fail "${F}x: the menu did not close"

  click_design $ABOUT
  wait_until 5 find_dialog || fail "${F}x: About opened nothing"
  [ "$(xprop -id "$DIALOG" -notype WM_NAME)" = 'WM_NAME = "About..."' ] || fail "${F}x: not the about window"
  [ "$(window_size "$DIALOG")" = "$((277 * F))x$((351 * F))" ] ||
    fail "${F}x: the about window is $(window_size "$DIALOG")"
  xdotool key Return
  wait_until 5 no_dialog || fail "${F}x: the about window did not close"

  click_design $CLOSE
  wait_until 5 find_dialog || fail "${F}x: Close asked nothing"
  [ "$(xprop -id "$DIALOG" -notype WM_NAME)" = 'WM_NAME = "Confirm"' ] || fail "${F}x: not the exit question"
  xdotool key Escape
  wait_until 5 no_dialog || fail "${F}x: the exit question did not close"

  click_design $MINIMIZE
  wait_until 5 eval '! window_viewable "$MAIN"' || fail "${F}x: Minimize left the window on the screen"
  xdotool windowactivate "$MAIN" >/dev/null 2>&1 || xdotool windowmap "$MAIN"
  wait_until 5 window_viewable "$MAIN" || fail "${F}x: the window did not come back"
  focus_game
}

click_every_button() {
  click_game_buttons
  click_window_buttons
  xdotool key F2  # back to idle
  echo "${F}x: every button did its part"
}

start_display -screen 0 1400x1200x24  # room for 3x
start_wm openbox
# Shown at 1x to begin with, without a picture behind the well.
at_design_size() {
  rm "$1/Graphics/DefaultBack.jpg"
  printf '[Options]\r\nSize=1\r\n' >"$1/Tumblor.ini"
}
start_game at_design_size
focus_game
xdotool mousemove 1390 1190  # off the window: no face under the pointer changes between shots

# A game with tiles at the bottom, held, at 1x and then at 2x.
xdotool key F2
wait_until 5 new_game_shows || fail "the game did not start"
xdotool key Left Left Down
wait_until 5 eval 'bottom_column >/dev/null' || fail "the first piece did not land"
xdotool key F3
wait_until 10 eval 'grid >"$SHOTS/a"; sleep 0.3; grid >"$SHOTS/b"; cmp -s "$SHOTS/a" "$SHOTS/b"' || fail "no rest"
shot small
set_size ctrl+plus 2
pictured=(Fructix1 ScoreCounter1 LevelCounter1 ColsCounter1 LeftButton1 RotateButton1 RightButton1
  DropButton1 BtnAbout1 MinimizeBtn1 CloseBtn1 MenuBtn1)
squares() { shot large && python3 "$PIXELS" squares "$SHOTS/small.ppm" "$SHOTS/large.ppm" 2 "${pictured[@]}"; }
wait_until 5 squares || fail "at 2x: $(squares 2>&1)"
echo "2x: the well, the counters and the buttons are exact 2 x 2 squares of 1x"
xdotool key F2

set_size ctrl+plus 3
click_every_button
set_size ctrl+minus 2
set_size ctrl+minus 1
click_every_button
grep -q '^Size=1' "$GAME_COPY/Tumblor.ini" || fail "the size was not stored: $(cat "$GAME_COPY/Tumblor.ini")"
