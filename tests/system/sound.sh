#!/usr/bin/env bash
# The game's sounds through the real sound output and a real sound server (private, recorded by
# soundrecorder.py): on a machine busy on every core, every request is heard in full and without a
# gap, alone, back to back, after a rest and overlapping others, and no mix of them peaks above
# -0.5 dBFS; in the game window, each press of F2 sounds "Start.wav"; a whole game with the sound
# off, to its end, sounds nothing; and a game quit while a sound plays ends cleanly.
source "$(dirname "$0")/common.sh"
here=$(cd "$(dirname "$0")" && pwd)

# Every core kept busy, and one more: the sound thread then loses the processor at the worst
# moments too.
busy_cores() {
  SPINNERS=()
  for _ in $(seq 0 "$(nproc)"); do
    (while :; do :; done) &
    SPINNERS+=($!)
  done
}
quiet_cores() {
  kill "${SPINNERS[@]}"
  wait "${SPINNERS[@]}" 2>/dev/null || true
}

# Inside the recorder, with every core busy: the plays of the plan, each of which must be heard
# without a gap.
plays_on_a_busy_machine() {
  busy_cores
  trap quiet_cores EXIT
  "$@"
}

# Inside the recorder: the game on a private display, F2 pressed COUNT times.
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

# Inside the recorder: the game started at each volume in turn, F2 pressed once.
volumes() {
  source "$here/desktop.sh"
  start_display
  local percent
  for percent in "$@"; do
    at_volume() { printf '[Options]\r\nVolume=%s\r\n' "$percent" >"$1/Tumblor.ini"; }
    start_game at_volume
    xdotool windowfocus "$MAIN" || true
    xdotool key --window "$MAIN" F2
    # Longer than the start sound and the silence that ends it in the recording.
    sleep 1.5
    stop_game
  done
}

# Inside the recorder: a whole game with the sound switched off in the settings file, played to
# its end by dropping every piece, its result entered into the table and the table closed.
silent_game() {
  source "$here/desktop.sh"
  start_display
  sound_off() { printf '[Options]\r\nSound=Off\r\n' >"$1/Tumblor.ini"; }
  start_game sound_off
  xdotool windowfocus "$MAIN" || true
  xdotool key --window "$MAIN" F2
  play_to_the_end "$MAIN" || fail "the game did not end within 90 s"
  xdotool windowfocus --sync "$NAME_BOX" || true
  xdotool key Return
  local table=''
  wait_until 10 eval 'table=$(window_named High-Score); [ -n "$table" ]' || fail "no table after the game"
  xdotool windowfocus --sync "$table" || true
  xdotool key Return
  stop_game
  echo "a whole game played with the sound off"
}

# Inside the recorder: ROUNDS times the sound output told to end while a sound plays, and GAMES times
# the game started, F2 pressed and the game quit at once by Ctrl+Q and Yes, while the start sound
# plays and the stream is open. Every one must end with status 0. Odd rounds end 100 ms after a
# sound came to a running stream: the sound libraries' own teardown at exit used to abort about
# one such end in fifteen. Even rounds end 80 to 120 ms after the first sound, about when the new
# stream has filled its buffer: a stream closed with feeds still queued aborted about once in a
# hundred rounds on a busy machine.
quit_while_sounding() {
  source "$here/desktop.sh"
  local rounds=$1 games=$2 round status plan
  busy_cores
  # The spinners are the desktop's, so that a failure stops them too.
  DESKTOP_PIDS+=("${SPINNERS[@]}")
  for round in $(seq 1 "$rounds"); do
    if ((round % 2)); then
      plan=(200 0:"$game/Sound/Drop.wav" 100:"$game/Sound/Line.wav")
    else
      plan=($((80 + round % 5 * 10)) 0:"$game/Sound/Drop.wav")
    fi
    "$BUILD_DIR/soundplay" "$game" "${plan[@]}" >/dev/null ||
      fail "round $round: the sound output ended with status $? (${plan[0]} ms)"
  done
  quiet_cores
  echo "$rounds of $rounds ends of the sound output while a sound played: status 0"
  game_ended() {
    local state
    state=$(awk '{print $3}' "/proc/$GAME_PID/stat" 2>/dev/null) || state=gone
    [ "$state" = Z ] || [ "$state" = gone ]
  }
  start_display
  for round in $(seq 1 "$games"); do
    start_game
    xdotool windowfocus --sync "$MAIN" || true
    xdotool key --window "$MAIN" F2 ctrl+q
    wait_until 5 find_dialog || fail "round $round: Ctrl+Q asked nothing"
    xdotool windowfocus --sync "$DIALOG" || true
    xdotool key Return
    # A child that has ended stays until waited for: gone or a zombie both count.
    wait_until 5 game_ended || fail "round $round: the game did not end"
    status=0
    wait "$GAME_PID" || status=$?
    [ "$status" -eq 0 ] || fail "round $round: the game ended with status $status"
  done
  echo "$games of $games games quit while a sound played: status 0"
}

if [ "${1:-}" = "--inside" ]; then
  shift
  work=$1 game=$2 stage=$3; shift 3
  case $stage in
    plays) plays_on_a_busy_machine "$@" ;;
    game) press_f2 "$@" ;;
    silent) silent_game ;;
    volume) volumes "$@" ;;
    quit) quit_while_sounding "$@" ;;
    *) "$@" ;;
  esac
  exit
fi

# The stages named on the command line, or all of them: plays, game, volume, silent, quit.
stages=" ${*:-plays game volume silent quit} "
stage_wanted() { [[ $stages == *" $1 "* ]]; }

need_command python3 pactl paplay Xvfb xdotool timeout
[ -x "$BUILD_DIR/soundplay" ] || skip_or_fail "$BUILD_DIR/soundplay is not built"

work=$(mktemp -d /tmp/tumblor-sound.XXXXXX)
game=$(fresh_game_copy)
trap 'rm -rf "$work" "$game"' EXIT

status=0
if stage_wanted plays; then
  echo "== plays through the sound output, on a machine busy on every core"
  read -r -a plan < <(python3 "$here/soundcheck.py" plan "$game/Sound" "$work/plan.json")
  python3 "$SOUND_RECORDER" -o "$work/plays.wav" -- bash "$0" --inside "$work" "$game" plays \
    "$BUILD_DIR/soundplay" "$game" "${plan[@]}" >"$work/plays.out" 2>"$work/plays.err" || {
    echo "soundplay failed" >&2; cat "$work/plays.err" >&2; status=1; }
  grep -v '^REQUEST' "$work/plays.out" | tail -n 1
  python3 "$here/soundcheck.py" plays "$work/plan.json" "$work/plays.out" "$work/plays.out" \
    "$work/plays.wav" || status=1
fi
if stage_wanted game; then
  echo "== F2 in the game window"
  python3 "$SOUND_RECORDER" -- bash "$0" --inside "$work" "$game" game 10 >"$work/game.out" 2>"$work/game.err" || {
    echo "driving the game failed" >&2; cat "$work/game.err" >&2; status=1; }
  python3 "$here/soundcheck.py" repeats "$game/Sound/Start.wav" 10 "$work/game.out" || status=1
fi
if stage_wanted volume; then
  echo "== the volume's steps"
  python3 "$SOUND_RECORDER" -- bash "$0" --inside "$work" "$game" volume 25 50 75 100 >"$work/volume.out" 2>"$work/volume.err" || {
    echo "driving the game failed" >&2; cat "$work/volume.err" >&2; status=1; }
  python3 "$here/soundcheck.py" volumes "$game/Sound/Start.wav" "$work/volume.out" 25 50 75 100 || status=1
fi
if stage_wanted silent; then
  echo "== a whole game with the sound off"
  python3 "$SOUND_RECORDER" -- bash "$0" --inside "$work" "$game" silent >"$work/silent.out" 2>"$work/silent.err" || {
    echo "playing the game failed" >&2; cat "$work/silent.err" >&2; status=1; }
  grep -v '^SOUND' "$work/silent.out"
  grep -qx '0 sounds heard' "$work/silent.out" || { echo "FAILED: sounds were heard with the sound off" >&2; status=1; }
fi
if stage_wanted quit; then
  echo "== quitting while a sound plays"
  python3 "$SOUND_RECORDER" -- bash "$0" --inside "$work" "$game" quit 200 5 >"$work/quit.out" 2>"$work/quit.err" || {
    echo "quitting the game failed" >&2; cat "$work/quit.err" >&2; status=1; }
  grep -v -e '^ *[0-9.]* s ' -e '^SOUND ' -e 'sounds heard' "$work/quit.out" || true
fi
exit $status
