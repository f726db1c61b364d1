#!/usr/bin/env bash
# The next piece on a real display: once a game starts its tiles show in the message's place, and
# at 3x each pixel of them is an exact 3 x 3 square of its 1x pixel, drawn at the screen's own
# pixels; a pause gives the place back to the message. A landing shows the following piece at the
# top at once.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/desktop.sh"
need_command python3 cmp convert
PIXELS="$(dirname "$0")/windowpixels.py"
SHOTS=$(mktemp -d /tmp/tumblor-next.XXXXXX)
DESKTOP_DIRS+=("$SHOTS")

F=1
shot() { import -window "$MAIN" -depth 8 "ppm:$SHOTS/$1.ppm" 2>/dev/null; }
sized() { [ "$(window_size "$MAIN")" = "$((289 * F))x$((370 * F))" ]; }
# The preview's place alone, as a file of its own, from a shot at the factor shown now.
place() {
  local x y w h
  read -r x y w h < <(python3 "$PIXELS" place NextPiece1)
  shot whole
  convert "$SHOTS/whole.ppm" -crop "$((w * F))x$((h * F))+$((x * F))+$((y * F))" +repage \
    -depth 8 "ppm:$SHOTS/$1.ppm"
}
place_changes_from() { place now && ! cmp -s "$SHOTS/$1.ppm" "$SHOTS/now.ppm"; }

start_display -screen 0 1400x1200x24  # room for 3x
start_wm openbox
# A plain well without its picture, so that a cell reads as empty or not.
at_design_size() {
  rm "$1/Graphics/DefaultBack.jpg"
  printf '[Options]\r\nSize=1\r\n' >"$1/Tumblor.ini"
}
start_game at_design_size
focus_game
xdotool mousemove 1390 1190  # off the window: no balloon over the place

place idle
xdotool key F2
wait_until 5 place_changes_from idle || fail "no next piece in the message's place once the game ran"
place small
# At once to 3x, long before the falling piece lands and the next one changes.
xdotool key ctrl+plus ctrl+plus
F=3
wait_until 10 sized || fail "the window is $(window_size "$MAIN"), not 3x"
squares() { place large && python3 "$PIXELS" squares "$SHOTS/small.ppm" "$SHOTS/large.ppm" 3; }
wait_until 5 squares || fail "at 3x: $(squares 2>&1)"
echo "3x: the next piece is exact 3 x 3 squares of its 1x pixels"

xdotool key F3
wait_until 5 place_changes_from large || fail "the pause message did not take the place back"
echo "a pause shows its message in the next piece's place"

# From Down to the next piece on screen: the dropped piece lands one fall period (1 s at the easy
# speed) after the key, and the next one shows in the top rows in that same paint, not at the next
# step a period later (when it would show in rows 1 to 3). A look at the well takes longer than
# that on a busy machine, so the game is paused 1.3 s after Down and then looked at; a pause that
# came too late to tell is tried again. A reset and a new game first each time, so that the
# landing in the empty well removes nothing.
#
# The top three cells of column 4, "." for an empty one.
top_of_column() {
  shot now && python3 "$PIXELS" grid "$SHOTS/now.ppm" "$F" | awk 'NR <= 3 { printf "%s ", $5 }'
}
top_full() {
  local top
  top=$(top_of_column)
  [ "$(wc -w <<<"$top")" -eq 3 ] && ! grep -qw '[.]' <<<"$top"
}
paused_after() {
  local down_at
  xdotool key F2 F2
  wait_until 5 top_full || fail "the new game shows no piece at the top of column 4"
  down_at=$(now_ms)
  xdotool key Down
  while [ $(($(now_ms) - down_at)) -lt 1300 ]; do sleep 0.02; done
  xdotool key F3
  PAUSED_MS=$(($(now_ms) - down_at))
}
for try in 1 2 3; do
  paused_after
  if top_full; then
    echo "paused ${PAUSED_MS} ms after Down: the next piece is at the top (the landing at 1000 ms)"
    break
  fi
  [ "$PAUSED_MS" -lt 1900 ] || { echo "paused too late to tell (${PAUSED_MS} ms), again"; continue; }
  fail "paused ${PAUSED_MS} ms after Down, the next piece is not at the top: $(top_of_column)"
done
[ "$try" -lt 3 ] || top_full || fail "three pauses came too late to tell"
