#!/usr/bin/env bash
# The game's sounds through the real sound output and a real sound server (private, recorded by
# soundsink): every request is heard in full, alone, back to back, after a rest and overlapping
# others; and in the game window, each press of F2 sounds "Start.wav".
source "$(dirname "$0")/common.sh"
here=$(cd "$(dirname "$0")" && pwd)

# Inside soundsink: wait until its recorder really records, then run the command. A fresh server
# renders in large blocks until a low-latency client is there, so the recorder's arrival is proven
# by a short silence that plays out.
listening() {
  for _ in $(seq 1 200); do
    [ -n "$(pactl list short source-outputs 2>/dev/null)" ] && break
    sleep 0.05
  done
  timeout 20 paplay "$work/silence.wav"
  "$@"
}

# Inside soundsink: the game on a private display, F2 pressed COUNT times.
press_f2() {
  local count=$1 display game_pid wid
  # The unit tests' headless platform is set for the whole test run; this game needs the display.
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  display=:$(cat "$work/display")
  DISPLAY=$display "$game/tumblor" >"$work/game.log" 2>&1 &
  game_pid=$!
  # The game may have more than one window to show: head then cuts xdotool short, which is fine.
  wid=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1) || true
  [ -n "$wid" ] || { echo "the game showed no window" >&2; cat "$work/game.log" >&2; return 1; }
  # Keys go to the window by its id; the focus only spares the game a pause on losing it.
  DISPLAY=$display xdotool windowfocus "$wid" || true
  # Apart by more than a start sound, so that each is heard on its own.
  for _ in $(seq 1 "$count"); do DISPLAY=$display xdotool key --window "$wid" F2; sleep 0.8; done
  if ! kill "$game_pid" 2>/dev/null; then
    echo "the game ended before it was told to:" >&2
    cat "$work/game.log" >&2
    return 1
  fi
  wait "$game_pid" || true
  kill "$xvfb_pid"; wait "$xvfb_pid" || true
}

if [ "${1:-}" = "--inside" ]; then
  shift
  work=$1 game=$2 stage=$3; shift 3
  if [ "$stage" = game ]; then listening press_f2 "$@"; else listening "$@"; fi
  exit
fi

need_command python3 pactl paplay Xvfb xdotool timeout
sink=$(need_shared_tool soundsink)
[ -x "$BUILD_DIR/soundplay" ] || skip_or_fail "$BUILD_DIR/soundplay is not built"

work=$(mktemp -d /tmp/tumblor-sound.XXXXXX)
game=$(fresh_game_copy)
trap 'rm -rf "$work" "$game"' EXIT
python3 -c 'import sys, wave
w = wave.open(sys.argv[1], "wb"); w.setnchannels(1); w.setsampwidth(2); w.setframerate(44100)
w.writeframes(bytes(8820)); w.close()' "$work/silence.wav"

status=0
echo "== plays through the sound output"
read -r -a plan < <(python3 "$here/soundcheck.py" plan "$game/Sound" "$work/plan.json")
"$sink" -o "$work/plays.wav" -- bash "$0" --inside "$work" "$game" plays \
  "$BUILD_DIR/soundplay" "$game" "${plan[@]}" >"$work/plays.out" 2>"$work/plays.err" || {
  echo "soundplay failed" >&2; cat "$work/plays.err" >&2; status=1; }
grep -v '^REQUEST' "$work/plays.out" | tail -n 1
python3 "$here/soundcheck.py" plays "$work/plan.json" "$work/plays.out" "$work/plays.out" \
  "$work/plays.wav" || status=1

echo "== F2 in the game window"
"$sink" -- bash "$0" --inside "$work" "$game" game 10 >"$work/game.out" 2>"$work/game.err" || {
  echo "driving the game failed" >&2; cat "$work/game.err" >&2; status=1; }
python3 "$here/soundcheck.py" repeats "$game/Sound/Start.wav" 10 "$work/game.out" || status=1
exit $status
