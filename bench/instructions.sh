#!/usr/bin/env bash
# instructions.sh [BUILD_DIR]
#
# Counts the instructions the board's operations take, under callgrind: the same count on any
# machine and whatever else the machine is doing, unlike a time. Each operation runs COUNT times
# (default 200) on a crowded well, once over a plain colour and once over a background picture,
# and only the operation itself is counted (bench/board_ops.cpp says what is left out).
#
# Targets: a step redraw and a sideways move each at least ten times cheaper than a full repaint
# of a crowded well. Exits 1 when one is missed. The time of a landing with a two-pass chain
# (target: under 100 microseconds) is taken by Google Benchmark, as the end of this script shows.
# Needs: valgrind; the target board_ops (and board_bench for the timing).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(readlink -f "${1:-$repo/build}")
count=${COUNT:-200}
ops=$build/board_ops
[ -x "$ops" ] || { echo "missing $ops: build the target board_ops" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# perOperation OPERATION BACKGROUND: instructions of one call, averaged over COUNT calls
perOperation() {
  local out=$work/$1.$2.out
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out" \
    --toggle-collect=measuredOperation "$ops" "$1" "$count" "$2" >/dev/null 2>"$work/valgrind.log" || {
    cat "$work/valgrind.log" >&2
    exit 1
  }
  awk -v n="$count" '/^(summary|totals):/ {print int($2 / n); exit}' "$out"
}

missed=0
echo "Instructions per operation on a crowded well, $count calls each, callgrind"
for background in colour picture; do
  declare -A ir=()
  for op in step move repaint landing; do ir[$op]=$(perOperation "$op" "$background"); done
  echo
  echo "over a $background:"
  printf "  %-44s %12s\n" "full repaint" "${ir[repaint]}"
  for op in step move; do
    label=$([ "$op" = step ] && echo "step redraw" || echo "sideways move")
    awk -v l="$label" -v i="${ir[$op]}" -v r="${ir[repaint]}" 'BEGIN {
      ratio = r / i
      printf "  %-44s %12d   repaint / this = %5.1f   target >= 10: %s\n", l, i, ratio,
        (ratio >= 10) ? "met" : "MISSED"
      exit (ratio >= 10) ? 0 : 1 }' || missed=1
  done
  printf "  %-44s %12s\n" "landing with a two-pass chain, drawn" "${ir[landing]}"
  unset ir
done

echo
echo "The time of a landing with a two-pass chain (target under 100 us, Release build):"
echo "  $build/board_bench --benchmark_filter=Landing"
exit $missed
