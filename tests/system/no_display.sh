#!/usr/bin/env bash
# Started where no display can be opened, the game says so in one line and ends with status 1,
# without Qt's advice or an abort; on Qt's headless platform it runs as usual. --help and
# --version (and -h, -v, -V) answer in the terminal, without a display, and end with status 0; an
# option the game does not know is named, with status 2.
source "$(dirname "$0")/common.sh"
need_command timeout

want="Tumblor needs a graphical desktop: no display could be opened"
game=$(fresh_game_copy)
trap 'rm -rf "$game" ${HELD_LOCK:+"$HELD_LOCK"}' EXIT

# run_game [ENV...] COMMAND...: the game with only the given display settings; sets STATUS and
# ERRORS.
run_game() {
  STATUS=0
  (cd "$game" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@") \
    >"$game/out.log" 2>"$game/err.log" || STATUS=$?
  ERRORS=$(cat "$game/err.log")
}

# A display number no server has, held for this test by an X lock file naming the test's own
# process: an X server started meanwhile by a test beside this one passes it by.
free_display() {
  local n
  for n in $(seq 120 199); do
    [ -e /tmp/.X11-unix/X$n ] && continue
    if (set -o noclobber && printf '%10d\n' $$ >/tmp/.X$n-lock) 2>/dev/null; then
      HELD_LOCK=/tmp/.X$n-lock
      echo ":$n"
      return
    fi
  done
}
HELD_LOCK=

for case in "no display" "a display where no server answers"; do
  if [ "$case" = "no display" ]; then
    run_game timeout -s KILL 30 ./tumblor
  else
    free_display >"$game/display"
    run_game DISPLAY="$(cat "$game/display")" timeout -s KILL 30 ./tumblor
  fi
  [ "$STATUS" -eq 1 ] || { echo "FAILED: with $case the game ended with status $STATUS" >&2; cat "$game/err.log" >&2; exit 1; }
  [ "$ERRORS" = "$want" ] || { echo "FAILED: with $case the game said:" >&2; cat "$game/err.log" >&2; exit 1; }
  echo "$case: one line, status 1"
done

# Qt's headless platform still starts the game: still running after a while, the line unsaid.
(cd "$game" && exec env -u DISPLAY QT_QPA_PLATFORM=offscreen ./tumblor) >"$game/out.log" 2>"$game/err.log" &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || { echo "FAILED: the game did not keep running on the offscreen platform" >&2; cat "$game/err.log" >&2; exit 1; }
kill "$pid"
wait "$pid" 2>/dev/null || true
if grep -qF "$want" "$game/err.log"; then echo "FAILED: the offscreen platform was taken for no display" >&2; exit 1; fi
echo "offscreen: the game runs"

version=${TUMBLOR_VERSION:?}
for option in --version -v -V; do
  run_game ./tumblor "$option"
  [ "$STATUS" -eq 0 ] && [ "$(cat "$game/out.log")" = "Tumblor $version" ] && [ -z "$ERRORS" ] ||
    { echo "FAILED: $option gave status $STATUS and printed:" >&2; cat "$game/out.log" "$game/err.log" >&2; exit 1; }
done
for option in --help -h; do
  run_game ./tumblor "$option"
  [ "$STATUS" -eq 0 ] && head -n 1 "$game/out.log" | grep -qx 'Usage: tumblor \[--help | --version\]' &&
    grep -q -- '--version' "$game/out.log" && [ -z "$ERRORS" ] ||
    { echo "FAILED: $option gave status $STATUS and printed:" >&2; cat "$game/out.log" "$game/err.log" >&2; exit 1; }
done
# An option the game does not know is named, before any display is looked for.
run_game ./tumblor --fullscreen
[ "$STATUS" -eq 2 ] && [ ! -s "$game/out.log" ] &&
  [ "$ERRORS" = "tumblor: unknown option '--fullscreen'
Try 'tumblor --help' for more information." ] ||
  { echo "FAILED: an unknown option gave status $STATUS and printed:" >&2; cat "$game/out.log" "$game/err.log" >&2; exit 1; }
# A full terminal is an error, not a silent success.
if [ -w /dev/full ]; then
  run_game sh -c './tumblor --version >/dev/full'
  [ "$STATUS" -ne 0 ] || { echo "FAILED: --version into a full device ended with status 0" >&2; exit 1; }
fi
echo "--help, -h, --version, -v and -V without a display: printed, status 0; an unknown option named, status 2"
