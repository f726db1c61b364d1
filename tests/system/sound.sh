#!/usr/bin/env bash
# The game's sounds through the real sound output and a real sound server (private, recorded by
# soundsink): every request is heard in full, alone, back to back, after a rest and overlapping
# others; and in the game window, each press of F2 sounds "Start.wav".
source "$(dirname "$0")/common.sh"
here=$(cd "$(dirname "$0")" && pwd)

# Inside soundsink: the game on a private display, F2 pressed COUNT times.
press_f2() {
  source "$here/desktop.sh"
  start_display
  start_game
  # Keys go to the window by its id; the focus only spares the game a pause on losing it.
  xdotool windowfocus "$MAIN" || true
  # Apart by more than a start sound, so that each is heard on its own.
  for _ in $(seq 1 "$1"); do xdotool key --window "$MAIN" F2; sleep 0.8; done
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before it was told to"
  stop_game
}

if [ "${1:-}" = "--inside" ]; then
  shift
  work=$1 game=$2 stage=$3; shift 3
  if [ "$stage" = game ]; then press_f2 "$@"; else "$@"; fi
  exit
fi

need_command python3 pactl paplay Xvfb xdotool timeout
sink=$(need_shared_tool soundsink)
[ -x "$BUILD_DIR/soundplay" ] || skip_or_fail "$BUILD_DIR/soundplay is not built"

work=$(mktemp -d /tmp/tumblor-sound.XXXXXX)
game=$(fresh_game_copy)
trap 'rm -rf "$work" "$game"' EXIT

status=0
echo "== plays through the sound output"
read -r -a plan < <(python3 "$here/soundcheck.py" plan "$game/Sound" "$work/plan.json")
"$sink" -o "$work/plays.wav" -- bash "$here/listening.sh" bash "$0" --inside "$work" "$game" plays \
  "$BUILD_DIR/soundplay" "$game" "${plan[@]}" >"$work/plays.out" 2>"$work/plays.err" || {
  echo "soundplay failed" >&2; cat "$work/plays.err" >&2; status=1; }
grep -v '^REQUEST' "$work/plays.out" | tail -n 1
python3 "$here/soundcheck.py" plays "$work/plan.json" "$work/plays.out" "$work/plays.out" \
  "$work/plays.wav" || status=1

echo "== F2 in the game window"
"$sink" -- bash "$here/listening.sh" bash "$0" --inside "$work" "$game" game 10 >"$work/game.out" 2>"$work/game.err" || {
  echo "driving the game failed" >&2; cat "$work/game.err" >&2; status=1; }
python3 "$here/soundcheck.py" repeats "$game/Sound/Start.wav" 10 "$work/game.out" || status=1
exit $status
