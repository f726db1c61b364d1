#!/usr/bin/env bash
# The window on the desktops players have, on a real X server under a window manager.
# - Screens of 1366x768, 1920x1080 and 3840x2160: a first start takes the largest size that fits
#   in three quarters of the height (1x, 2x, 4x), and the window lies wholly on the screen.
# - On the 3840x2160 screen, F11 makes the window cover the screen with its design in the middle,
#   every pixel of the well, counters and buttons an exact square of its 1x colour, on a plain
#   surround; Escape gives back the window at 4x, and full screen chosen again is kept across a
#   restart.
# - A 3x stored on a 1366x768 screen shows the largest size that fits (2x), wholly on the screen,
#   and the stored choice stays 3 for a larger screen.
# - Desktops that scale, by Qt's factor (1.25, 1.5, 2) or by their dots per inch (Xft.dpi 120,
#   144, 192): the window is the design enlarged by the scale, and the two-line message and the
#   status line are whole inside their places. A screenshot of each is kept in
#   $TUMBLOR_SHOTS when that is set, to be looked at.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/desktop.sh"
need_command python3 xrdb import convert
PIXELS="$(dirname "$0")/windowpixels.py"
SHOTS=${TUMBLOR_SHOTS:-}
work=$(mktemp -d /tmp/tumblor-screens.XXXXXX)
trap 'stop_desktop; rm -rf "$work"' EXIT

# The game's main window, at any size: its title is the product's.
find_game_window() {
  local w
  for w in $(game_windows --onlyvisible); do
    [ "$(xprop -id "$w" -notype WM_NAME 2>/dev/null)" = "WM_NAME = \"Tumblor $TUMBLOR_VERSION\"" ] &&
      MAIN=$w && return 0
  done
  return 1
}
# "X Y W H" of a window on the screen.
placement() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
stored_size() { sed -n 's/^Size=\([0-9]*\).*/\1/p' "$GAME_COPY/Tumblor.ini"; }
with_size() { printf '[Options]\r\nSize=%s\r\n' "$SIZE" >"$1/Tumblor.ini"; }

# on_screen WIDTHxHEIGHT FACTOR [SIZE]: the game started on a fresh screen of that size, with SIZE
# stored if given, shows its window at FACTOR, wholly on the screen.
on_screen() {
  local screen=$1 factor=$2 x y w h
  SIZE=${3:-}
  start_display -screen 0 "${screen}x24"
  start_wm openbox
  if [ -n "$SIZE" ]; then launch_game with_size; else launch_game; fi
  wait_until 20 find_game_window || fail "$screen: the game showed no window"
  want="$((289 * factor))x$((370 * factor))"
  sized() { [ "$(window_size "$MAIN")" = "$want" ]; }
  wait_until 10 sized || fail "$screen: the window is $(window_size "$MAIN"), not $want"
  read -r x y w h < <(placement "$MAIN")
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "${screen%x*}" ] &&
    [ $((y + h)) -le "${screen#*x}" ] ||
    fail "$screen: the window lies at $x,$y, ${w}x$h: not wholly on the screen"
  wait_until 10 test -s "$GAME_COPY/Tumblor.ini" || fail "$screen: no settings file written"
  echo "$screen${SIZE:+ with Size=$SIZE stored}: ${factor}x at $x,$y, wholly on the screen"
}

leave_screen() {
  stop_game
  stop_desktop
  DESKTOP_PIDS=() DESKTOP_DIRS=()
}

pictured=(Fructix1 ScoreCounter1 LevelCounter1 ColsCounter1 LeftButton1 RotateButton1 RightButton1
  DropButton1 BtnAbout1 MinimizeBtn1 CloseBtn1 MenuBtn1)
shot() { import -window "$MAIN" -depth 8 "ppm:$work/$1.ppm" 2>/dev/null; }
sized_as() { [ "$(window_size "$MAIN")" = "$1" ]; }
press() {
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1 || xdotool windowfocus --sync "$MAIN"
  xdotool key "$@"
}
keep_settings() { cp "$work/kept.ini" "$1/Tumblor.ini"; }

# On the 3840x2160 screen, from 4x: the design at 1x to compare with, full screen and back, and
# full screen again for the next start.
full_screen_and_back() {
  xdotool mousemove 3839 2159  # off every button: no face changes between the shots
  press ctrl+minus ctrl+minus ctrl+minus
  wait_until 10 sized_as 289x370 || fail "Ctrl+Minus left the window $(window_size "$MAIN")"
  shot design
  press ctrl+plus ctrl+plus ctrl+plus
  wait_until 10 sized_as 1156x1480 || fail "Ctrl+Plus left the window $(window_size "$MAIN")"
  press F11
  wait_until 10 sized_as 3840x2160 || fail "F11: the window is $(window_size "$MAIN")"
  centred() { shot full && python3 "$PIXELS" fullscreen "$work/design.ppm" "$work/full.ppm" \
    "${pictured[@]}" >"$work/at" 2>"$work/why"; }
  wait_until 10 centred || fail "full screen: $(cat "$work/why")"
  [ -n "$SHOTS" ] && mkdir -p "$SHOTS" && convert "$work/full.ppm" "$SHOTS/fullscreen-3840x2160.png"
  grep -q '^FullScreen=1' "$GAME_COPY/Tumblor.ini" || fail "full screen was not stored"
  echo "3840x2160: F11 covers the screen, the design at factor, left, top: $(cat "$work/at")"
  press Escape
  wait_until 10 sized_as 1156x1480 || fail "Escape left the window $(window_size "$MAIN")"
  wait_until 10 grep -q '^FullScreen=0' "$GAME_COPY/Tumblor.ini" || fail "full screen stayed stored"
  echo "3840x2160: Escape gives back the window at 4x"
  press F11
  wait_until 10 sized_as 3840x2160 || fail "F11 again: the window is $(window_size "$MAIN")"
  wait_until 10 grep -q '^FullScreen=1' "$GAME_COPY/Tumblor.ini" || fail "full screen was not stored"
  cp "$GAME_COPY/Tumblor.ini" "$work/kept.ini"
  stop_game
  launch_game keep_settings
  wait_until 20 find_game_window || fail "the game showed no window after the restart"
  wait_until 10 sized_as 3840x2160 || fail "restarted: the window is $(window_size "$MAIN")"
  wait_until 10 centred || fail "restarted full screen: $(cat "$work/why")"
  echo "3840x2160: full screen kept across a restart"
}

on_screen 1366x768 1
[ "$(stored_size)" = 1 ] || fail "the first start stored Size=$(stored_size)"
leave_screen
on_screen 1920x1080 2
leave_screen
on_screen 3840x2160 4
full_screen_and_back
leave_screen

on_screen 1366x768 2 3
[ "$(stored_size)" = 3 ] || fail "the stored 3 became $(stored_size) on a small screen"
leave_screen

# scaled NAME SCALE SETUP...: the game with Size=1 on a 1920x1080 screen, after the command SETUP
# (environment or resources); the window is the design times SCALE, and its texts are whole.
scaled() {
  local name=$1 scale=$2 shot="$work/$1.ppm"
  shift 2
  start_display -screen 0 1920x1080x24
  start_wm openbox
  SIZE=1
  "$@"
  launch_game with_size
  wait_until 20 find_game_window || fail "$name: the game showed no window"
  want="$(python3 -c "print(int(289 * $scale + 0.5), 'x', int(370 * $scale + 0.5), sep='')")"
  sized() { [ "$(window_size "$MAIN")" = "$want" ]; }
  wait_until 10 sized || fail "$name: the window is $(window_size "$MAIN"), not $want"
  xdotool mousemove 1900 1060
  # The message blinks: a shot while it shows.
  message_whole() {
    import -window "$MAIN" -depth 8 "ppm:$shot" 2>/dev/null &&
      python3 "$PIXELS" inside "$shot" "$scale" MsgPanel1 00ff00 2>"$work/why"
  }
  wait_until 10 message_whole || fail "$name: the message \"Press F2 to Start\": $(cat "$work/why")"
  python3 "$PIXELS" inside "$shot" "$scale" StatusbarLabel1 ffffff ||
    fail "$name: the status line is not whole"
  [ -n "$SHOTS" ] && mkdir -p "$SHOTS" && convert "$shot" "$SHOTS/$name.png"
  echo "$name: the window is $want, its texts whole"
  leave_screen
}
qt_scale() { export QT_SCALE_FACTOR=$1; }
xft_dpi() { echo "Xft.dpi: $1" | xrdb -nocpp -merge; }
for scale in 1.25 1.5 2; do
  scaled "QT_SCALE_FACTOR=$scale" "$scale" qt_scale "$scale"
done
unset QT_SCALE_FACTOR
for dpi in 120 144 192; do
  scaled "Xft.dpi=$dpi" "$(python3 -c "print($dpi / 96)")" xft_dpi "$dpi"
done
