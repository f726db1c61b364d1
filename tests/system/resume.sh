#!/usr/bin/env bash
# A game left unfinished comes back: the built game on a private display is killed with SIGKILL
# after landings, while paused and while a chain is shown pass by pass, and ended with SIGTERM; each
# time the next start brings back, paused, exactly the game the last write kept. The game's own
# log (the tumblor.kept category) gives the whole game it kept and the whole game it resumed, one
# line each, so "exactly" is cell for cell, piece, next piece, counters and pace.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/desktop.sh"
need_command xdotool
export QT_LOGGING_RULES="tumblor.kept.info=true" QT_FORCE_STDERR_LOGGING=1

RUN=0
# The game again, from the same folder, as a player starts it; its log is run$RUN.log.
relaunch() {
  RUN=$((RUN + 1))
  (cd "$GAME_COPY" && exec ./tumblor) >"$GAME_COPY/run$RUN.log" 2>&1 &
  GAME_PID=$!
  DESKTOP_PIDS+=("$GAME_PID")
  wait_until 20 find_main_window || fail "run $RUN: the game showed no window"
  focus_game
}
log() { cat "$GAME_COPY/run$RUN.log"; }
kept_count() { log | grep -c 'tumblor.kept: kept ' || true; }
last_kept() { log | grep 'tumblor.kept: kept ' | tail -n 1 | sed 's/.*tumblor.kept: kept //'; }
resumed() { log | grep 'tumblor.kept: resumed ' | tail -n 1 | sed 's/.*tumblor.kept: resumed //'; }
more_kept_than() { [ "$(kept_count)" -gt "$1" ]; }
# key KEY: a key, and a moment for the game to take it before the next.
key() { xdotool key "$1"; sleep 0.1; }
killed() {
  kill "-$1" "$GAME_PID"
  wait_until 5 eval '! kill -0 "$GAME_PID" 2>/dev/null' || fail "run $RUN: SIG$1 did not end the game"
}
# comes_back EXPECTED WHAT: the next start resumes exactly EXPECTED.
comes_back() {
  relaunch
  wait_until 10 eval '[ -n "$(resumed)" ]' || fail "after $2, no game came back: $(log)"
  [ "$(resumed)" = "$1" ] || fail "after $2 the game came back as
  $(resumed)
not as kept:
  $1"
  echo "after $2: back paused as kept ($1)"
}

start_display
start_wm openbox
start_game
RUN=0
mv "$GAME_COPY/output.log" "$GAME_COPY/run0.log"
focus_game

# After landings: each drop lands one fall period later, and each landing is kept.
key F2
for landing in 1 2 3; do
  before=$(kept_count)
  key Down
  wait_until 5 more_kept_than "$before" || fail "landing $landing was not kept: $(log)"
done
expected=$(last_kept)
killed KILL
comes_back "$expected" "SIGKILL after three landings"

# While paused: a move, then the pause, which keeps the piece where it was moved to.
key F3
key Left
before=$(kept_count)
key F3
wait_until 5 more_kept_than "$before" || fail "the pause was not kept: $(log)"
expected=$(last_kept)
[ "$expected" != "$(resumed)" ] || fail "the piece moved, but the game kept is the same"
killed KILL
comes_back "$expected" "SIGKILL while paused"

# During a chain: a kept game whose next drop removes an upright run of three and then, as the
# tiles above fall, a row of three. The drop lands one period (1 s) after the key and its two
# passes are shown over 0.4 s; the kill comes in between, before the chain's count is all in, so
# the game kept is still the one from before the drop.
killed KILL
{
  printf '[Game]\nVersion=1\nScore=120\nLevel=1\nLines=8\nBlockCount=0\nBaseInterval=1000\n'
  printf 'FallPeriod=1000\nPiece=110\nPieceColumn=4\nPieceRow=0\nNext=234\n'
  for row in $(seq 1 16); do printf 'Row%d=.........\n' "$row"; done
  printf 'Row17=....0....\nRow18=...101...\n'
} >"$GAME_COPY/Tumblor.game"
relaunch
wait_until 10 eval '[ -n "$(resumed)" ]' || fail "the crafted game did not come back: $(log)"
crafted=$(resumed)
before=$(kept_count)
key F3
xdotool key Down
sleep 1.15
killed KILL
[ "$(kept_count)" -eq "$before" ] || echo "note: the chain's landing was kept before the kill came"
expected=$( [ "$(kept_count)" -gt "$before" ] && last_kept || echo "$crafted")
comes_back "$expected" "SIGKILL during a chain shown pass by pass"

# SIGTERM, as a desktop session ending sends it: the game in progress, running, is kept on the
# way out, as it stands, and the game ends cleanly.
key F3
key Right
before=$(kept_count)
kill -TERM "$GAME_PID"
status=0
timeout 5 tail --pid="$GAME_PID" -f /dev/null || fail "the game did not end on SIGTERM"
wait "$GAME_PID" || status=$?
[ "$status" -eq 0 ] || fail "on SIGTERM the game ended with status $status"
more_kept_than "$before" || fail "SIGTERM kept nothing: $(log)"
expected=$(last_kept)
comes_back "$expected" "SIGTERM"

# Nothing is left beside the kept game but the game itself: no half-written copy.
leftovers=$(cd "$GAME_COPY" && ls -A | grep '^Tumblor\.game' | grep -vx 'Tumblor.game' || true)
[ -z "$leftovers" ] || fail "stray files beside the kept game: $leftovers"
echo "no stray file beside the kept game"
