#!/usr/bin/env bash
# listening.sh COMMAND [ARGS...]: run inside soundsink, starts COMMAND once the recorder really
# records. A fresh sound server renders in large blocks until a low-latency client is there, and
# the first second or so of sound would be lost; a short silence that plays out proves it is past.
set -euo pipefail
silence=$(mktemp /tmp/tumblor-silence.XXXXXX)
trap 'rm -f "$silence"' EXIT
python3 -c 'import sys, wave
w = wave.open(sys.argv[1], "wb"); w.setnchannels(1); w.setsampwidth(2); w.setframerate(44100)
w.writeframes(bytes(8820)); w.close()' "$silence"
for _ in $(seq 1 200); do
  [ -n "$(pactl list short source-outputs 2>/dev/null)" ] && break
  sleep 0.05
done
timeout 20 paplay "$silence"
rm -f "$silence"
trap - EXIT
exec "$@"
