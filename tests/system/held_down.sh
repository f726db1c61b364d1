#!/usr/bin/env bash
# Down held with the keyboard's own repeat: the first press drops the piece, the repeats that
# follow find it at rest and change nothing. The score is what one drop gives, and the piece lands
# one fall period after the drop, not one period after the key is let go.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/desktop.sh"
need_command xset md5sum

# Fingerprints of two places of the window: the score counter, and the top of the middle column
# of the well, where each new piece appears.
score() { import -window "$MAIN" -crop 81x13+180+45 +repage rgb:- 2>/dev/null | md5sum; }
well_top() { import -window "$MAIN" -crop 16x48+75+39 +repage rgb:- 2>/dev/null | md5sum; }
piece_at_top() { [ "$(well_top)" != "$EMPTY_TOP" ]; }
score_is() { [ "$(score)" = "$1" ]; }

start_display -ardelay 250 -arinterval 33  # the key repeats after 250 ms, 30 times a second
xset r on
start_wm openbox
start_game
focus_game

EMPTY_TOP=$(well_top)
NO_SCORE=$(score)
xdotool key F2
wait_until 5 piece_at_top || fail "the game did not start"
# What one drop gives: one press of Down.
xdotool key Down
wait_until 5 eval '! score_is "$NO_SCORE"' || fail "a drop earned nothing"
ONE_DROP=$(score)
piece_at_top && fail "the dropped piece stayed at the top"

# A new game, and Down held for most of a fall period (1000 ms): long enough for the repeats,
# short enough that no landing comes while it is held.
xdotool key F2 F2
wait_until 5 eval 'score_is "$NO_SCORE" && piece_at_top' || fail "the game did not start again"
xdotool keydown Down
pressed=$(now_ms)
wait_until 2 eval '! piece_at_top' || { xdotool keyup Down; fail "holding Down did not drop the piece"; }
while [ $(($(now_ms) - pressed)) -lt 400 ]; do sleep 0.02; done
held_score=$(score)  # the repeats have begun by now
while [ $(($(now_ms) - pressed)) -lt 700 ]; do sleep 0.02; done
released=$(now_ms)
xdotool keyup Down
[ "$held_score" = "$ONE_DROP" ] || fail "the repeats of a held Down changed the score"

# The piece lands at the end of the period that the drop started; the next piece shows at the
# top with its first step, one period later. Had a repeat put the landing off, all of that would
# come two periods after the key was let go at the earliest.
wait_until 4 piece_at_top || fail "the dropped piece never landed"
seen=$(now_ms)
echo "Down pressed at 0 ms, let go at $((released - pressed)) ms, next piece seen by $((seen - pressed)) ms"
[ $((seen - released)) -lt 1900 ] || fail "the held key put the landing off"
echo "a held Down gave one drop's score and the piece landed in its period"
