#!/usr/bin/env bash
# The Debian package as a new player meets it: built, passed by Debian's own checks, installed
# with apt-get, and played by an ordinary user on a private display: a game to its end, a name
# typed into the high-score table, quit, a second start, and the name is still in the player's
# own settings file. Sounds and the sound module must come from their installed folders.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/desktop.sh"

need_command dpkg-deb dpkg-buildpackage dpkg-parsechangelog dh lintian blhc hardening-check \
  autopkgtest appstreamcli apt-get runuser pactl paplay python3 Xvfb xdotool xdpyinfo readelf
[ "$(id -u)" -eq 0 ] || skip_or_fail "installing a package needs root"
if dpkg-query -W -f='${Status}' tumblor 2>/dev/null | grep -q 'install ok installed'; then
  skip_or_fail "tumblor is installed already, and this test removes it when it ends"
fi

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/tumblor-package.XXXXXX)
chmod 755 "$work"
game_pid='' session_pid=''
cleanup() {
  local status=$?
  set +e
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  if [ -n "$session_pid" ]; then
    wait_until 10 session_ended || kill "$session_pid" 2>/dev/null
    wait "$session_pid" 2>/dev/null
  fi
  stop_desktop
  if dpkg-query -W -f='${Status}' tumblor 2>/dev/null | grep -q 'install ok installed'; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq tumblor >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap "exit 143" TERM INT HUP

fail() {
  echo "FAILED: $*" >&2
  for log in "$work"/game*.log; do [ -s "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }; done
  exit 1
}

# ---- Build and check -----------------------------------------------------------------------------
deb=$(PACKAGE_BUILD_DIR="$source_dir/build-deb" "$source_dir/scripts/package" | tail -n 1)
version=$(cd "$source_dir" && dpkg-parsechangelog -S Version)
[ "$(basename "$deb")" = "tumblor_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "the package is $deb"
packages=$(dirname "$deb")
[ -f "$packages/tumblor_$version.dsc" ] || fail "no source package beside $deb"

# Debian's own checks, all of their tags: what remains is overridden with its reason.
lintian -I --pedantic --info --fail-on error,warning,info,pedantic --tag-display-limit 0 \
  "$packages"/tumblor_"$version"_*.changes || fail "lintian reports tags"
blhc --debian --all "$packages/build.log" || fail "blhc finds flags missing in the build log"
dpkg-deb -x "$deb" "$work/contents"
# PIE, full RELRO bound at start, stack protector. Not asked: fortified calls, which the few
# memcpy and read calls on buffers of a size the compiler cannot see never become (the flag itself
# is blhc's to check), and control-flow protection, which Debian 12's flags do not turn on.
for binary in usr/games/tumblor usr/lib/games/tumblor/tumblor_sound.so \
  usr/lib/games/tumblor/tumblor_pads.so; do
  hardening-check --quiet --nofortify --nocfprotection "$work/contents/$binary" ||
    fail "$binary is not fully hardened"
done
appstreamcli validate --no-net "$work"/contents/usr/share/metainfo/*.metainfo.xml ||
  fail "the AppStream metadata is not valid"
# The metadata with the desktop entry and the icons it names, as a software centre reads them.
appstreamcli validate-tree --no-net "$work/contents" || fail "the installed tree's metadata is not valid"
for size in 16 32 48 64 128 256; do
  [ -f "$work/contents/usr/share/icons/hicolor/${size}x${size}/apps/tumblor.png" ] ||
    fail "no ${size}x${size} icon"
done
dpkg-deb -f "$deb" Depends | grep -q 'fonts-liberation2' || fail "the fonts are not required"
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2.0-0' || fail "SDL, for the game controllers, is not required"
dpkg-deb -f "$deb" Recommends | grep -q 'qt6-wayland' || fail "Qt's Wayland platform is not recommended"

# ---- Builds that reproduce ----------------------------------------------------------------------
# The source package built twice more by reprotest, the second time in another folder, at another
# time, in another locale, time zone and home, with its files listed in another order: the same
# packages, byte for byte. Both compile from scratch: an object the compiler cache made in another
# build, elsewhere, once gave one of them debug data the other did not have, which is the cache's
# doing, not the package's.
unset CMAKE_CXX_COMPILER_LAUNCHER
(cd "$work" && CCACHE_DISABLE=1 DEB_BUILD_OPTIONS="parallel=$(nproc)" reprotest --min-cpus="$(nproc)" \
  --vary=+build_path "$packages/tumblor_$version.dsc" -- null) >"$work/reprotest.log" 2>&1 ||
  { tail -n 60 "$work/reprotest.log" >&2; fail "two builds of the package differ"; }
echo "Two builds in different places and times are the same"

# ---- Install -------------------------------------------------------------------------------------
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt-get could not install the package"; }
for file in /usr/games/tumblor /usr/lib/games/tumblor/tumblor_sound.so \
  /usr/share/games/tumblor/Tumblor.hlp /usr/share/games/tumblor/Sound/Start.wav \
  /usr/share/games/tumblor/Graphics/DefaultBack.jpg /usr/share/man/man6/tumblor.6.gz \
  /usr/share/doc/tumblor/copyright /usr/share/doc/tumblor/changelog.gz; do
  [ -f "$file" ] || fail "$file is not installed"
done
# The game and its package are of one version, the newest in debian/changelog.
[ "$(/usr/games/tumblor --version)" = "Tumblor $version" ] ||
  fail "the installed game says it is $(/usr/games/tumblor --version), the package $version"
for binary in /usr/games/tumblor /usr/lib/games/tumblor/tumblor_sound.so; do
  readelf -S "$binary" | grep -q '\.symtab' && fail "$binary is not stripped"
done

# ---- Play as an ordinary user --------------------------------------------------------------------
player_home="$work/home"
mkdir -p "$player_home/run"
chown -R 65534:65534 "$player_home"
chmod 700 "$player_home/run"
# The recorder, where the player can read it.
cp "$SOUND_RECORDER" "$work/soundrecorder.py"
chmod 644 "$work/soundrecorder.py"

start_display

# The player's session: a clean environment, the game on the PATH as a desktop would have it, and
# a private sound server that counts the sounds played.
start_game() {
  runuser -u nobody -- env -i HOME="$player_home" XDG_RUNTIME_DIR="$player_home/run" \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/games DISPLAY="$DISPLAY" LANG=C.UTF-8 \
    python3 "$work/soundrecorder.py" -q -- tumblor >"$work/game$1.log" 2>&1 &
  session_pid=$!
  game_wid=$(timeout 20 xdotool search --sync --onlyvisible --class tumblor 2>/dev/null |
    head -n 1 || true)
  [ -n "$game_wid" ] || fail "the game showed no window"
  game_pid=$(xdotool getwindowpid "$game_wid")
  xdotool windowfocus --sync "$game_wid" 2>/dev/null
}

# xdotool fails when it finds nothing: that is an empty answer here.
wait_window() {
  timeout "$2" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true
}
visible_windows() { { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null || true; } | wc -l; }
module_loaded() { grep -q /usr/lib/games/tumblor/tumblor_sound.so "/proc/$game_pid/maps"; }
session_ended() { ! kill -0 "$session_pid" 2>/dev/null; }

# Presses a key in a dialog as a player does, on the real keyboard with the dialog focused. (Sent to
# the window instead, the release of a key that closes it would find it gone.)
press_in() {
  focus_on "$1"
  xdotool key "$2"
}
# Without a window manager the focus goes where it is put, but a window just mapped may not take
# it yet: put it there until the server says it is there.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
focus_on() {
  local deadline=$((SECONDS + 5))
  until has_focus "$1"; do
    [ $SECONDS -lt $deadline ] || return 0
    xdotool windowfocus "$1" 2>/dev/null || true
    sleep 0.1
  done
}

# Ctrl+Q and Yes to the exit question; the session ends once its sounds are counted.
quit_game() {
  xdotool key --window "$game_wid" ctrl+q
  local question
  question=$(wait_window Confirm 10)
  [ -n "$question" ] || fail "Ctrl+Q asked nothing"
  press_in "$question" Return
  wait_until 20 session_ended || fail "the game did not end"
  wait "$session_pid" || true
  game_pid='' session_pid=''
}
settings="$player_home/.config/tumblor/Tumblor.ini"

# Start-up writes the settings file before the window shows; an error box would stand in the way.
start_game 1
[ -f "$settings" ] || fail "the first start wrote no settings file in $settings"
[ "$(visible_windows)" -eq 1 ] || fail "the first start shows more than its window"
[ "$(stat -c %a "$(dirname "$settings")")" = 700 ] || fail "the settings folder is not private"

xdotool key --window "$game_wid" F2
wait_until 10 module_loaded || fail "the sound module was not loaded from /usr/lib/games/tumblor"
play_to_the_end "$game_wid" || fail "no game ended with a high score within 90 s"
name_box=$NAME_BOX

# Letters and digits only: xdotool now and then loses a typed space on its way to the box.
player="ZoeQuartz7"
press_in "$name_box" ctrl+a
xdotool type --delay 30 "$player"
xdotool key Return
wait_until 10 grep -q "Name=$player" "$settings" ||
  fail "the name did not reach $settings (focus on $(xdotool getwindowfocus 2>/dev/null), the box" \
    "was $name_box; it now holds: $(grep '^Name=' "$settings" | tr '\r\n' '  ')"
table=$(wait_window High-Score 10)
[ -n "$table" ] || fail "the high-score table did not show"
press_in "$table" Return
table_closed() { [ -z "$(window_named High-Score)" ]; }
wait_until 10 table_closed || fail "the high-score table did not close"
quit_game
heard=$(grep -Eo '^[0-9]+ sounds heard' "$work/game1.log" || true)
[ "${heard%% *}" -gt 0 ] 2>/dev/null ||
  fail "no sound was heard from /usr/share/games/tumblor/Sound; the session printed:" \
    "$(tail -n 20 "$work/game1.log")"
echo "A game played as a player: $heard"

# The second start reads the file and writes it back at once: a start that missed it would have
# put "Unknown" in its place.
start_game 2
[ "$(visible_windows)" -eq 1 ] || fail "the second start shows more than its window"
quit_game
grep -q "^Name=$player"$'\r'"\?$" "$settings" || fail "the name is gone after a second start"
[ ! -e /usr/games/Tumblor.ini ] || fail "the game wrote into /usr/games"
echo "The package installs, and a player's game and high score are kept in $settings"

# ---- The package's own test, as the archive runs it -------------------------------------------
autopkgtest --no-built-binaries "$deb" "$packages/tumblor_$version.dsc" -- null \
  >"$work/autopkgtest.log" 2>&1 || { cat "$work/autopkgtest.log" >&2; fail "the autopkgtest failed"; }
grep -E '^play +PASS' "$work/autopkgtest.log" || { cat "$work/autopkgtest.log" >&2; fail "the autopkgtest did not pass"; }
