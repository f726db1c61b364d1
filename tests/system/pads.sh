#!/usr/bin/env bash
# Game controllers through the real input folders: the built game on a private display, in a
# mount namespace of its own whose /dev and /sys/class/input this test fills. While no input device
# is a pad the game loads neither its pad module nor SDL; the moment a device whose capabilities
# show a pad's buttons appears, it loads both (SDL then finds the node to be no pad, as no real
# pad can be plugged in here), starts no thread for them, and still ends at once on SIGTERM. Each
# check waits on the game's own word that it has looked at the devices, so that a module not loaded
# is one the game chose not to load, not one it had yet to think of.
source "$(dirname "$0")/common.sh"
if [ -z "${TUMBLOR_PADS_NAMESPACE:-}" ]; then
  [ "$(id -u)" -eq 0 ] || skip_or_fail "a mount namespace of its own needs root"
  need_command unshare mknod
  TUMBLOR_PADS_NAMESPACE=1 exec unshare --mount --propagation private bash "$0"
fi
source "$(dirname "$0")/desktop.sh"

# This namespace's own /dev, with the few nodes the display and the game use and an empty input
# folder, and its own /sys/class/input. Nothing of the machine's own is mounted into them, so they
# go with the namespace.
mount -t tmpfs -o mode=755 tumblor-dev /dev
for node in null:3 zero:5 random:8 urandom:9; do
  mknod -m 666 "/dev/${node%:*}" c 1 "${node#*:}"
done
mkdir -m 1777 /dev/shm
mkdir /dev/input
mount -t tmpfs tumblor-input /sys/class/input

# plug NODE KEYS: an input device, its key capabilities shown first, as the kernel does; the node
# is a null device, which SDL opens and finds to be no pad.
plug() {
  mkdir -p "/sys/class/input/$1/device/capabilities"
  echo "$2" >"/sys/class/input/$1/device/capabilities/key"
  mknod "/dev/input/$1" c 1 3
}
loaded() { grep -q "$1" "/proc/$GAME_PID/maps"; }
threads() { ls "/proc/$GAME_PID/task" | wc -l; }

# The game tells what its pad watcher does in a logging category of its own, off unless turned on:
# each look at the input devices, and what it found. The test waits on those lines, and reads only
# those that came after mark.
export QT_LOGGING_RULES="tumblor.pads.info=true" QT_FORCE_STDERR_LOGGING=1
mark() { MARK=$(wc -l <"$GAME_COPY/output.log"); }
reported() { tail -n "+$((MARK + 1))" "$GAME_COPY/output.log" | grep -q "^tumblor.pads: $1"; }
# A device's coming is looked at at once and then three times more over 1.5 s; after the last of
# them nothing looks again until another device comes or goes.
last_look="look recheck 3 of 3"

start_display
start_game
MARK=0
wait_until 10 reported "watching /dev/input" || fail "the game did not watch its input devices"
wait_until 5 reported "look at the start: devices none; no pad; driver not loaded" ||
  fail "the game did not look at its input devices at the start"
before=$(threads)

mark
plug event0 "402000000 3803078f800d001 feffffdfffefffff fffffffffffffffe"  # a keyboard
wait_until 5 reported "$last_look:" || fail "the game did not look at a keyboard's device to the end"
reported "look .*\(a pad\|driver loaded\)" && fail "a keyboard's device was taken for a pad"
reported "$last_look: devices event0; no pad; driver not loaded" ||
  fail "the game's last look did not see the keyboard's device"
loaded tumblor_pads.so && fail "a keyboard loaded the pad module"
loaded libSDL2 && fail "a keyboard loaded SDL"

mark
plug event1 "7fdb000000000000 0 0 0 0"  # a pad's buttons, from BTN_SOUTH on
wait_until 5 reported "look after a change: devices event0 event1; a pad; driver loaded" ||
  fail "a pad's device did not load the driver"
loaded tumblor_pads.so || fail "the driver is loaded without the pad module"
loaded libSDL2 || fail "the pad module is loaded without SDL"
wait_until 5 reported "$last_look:" || fail "the game did not look at a pad's device to the end"
[ "$(threads)" -eq "$before" ] || fail "SDL started threads: $before before, $(threads) after"

kill -TERM "$GAME_PID"
timeout 5 tail --pid="$GAME_PID" -f /dev/null || fail "the game did not end on SIGTERM"
status=0
wait "$GAME_PID" || status=$?
[ "$status" -eq 143 ] || [ "$status" -eq 0 ] || fail "on SIGTERM the game ended with status $status"
echo "no pad: no SDL; a pad's device: the pad module and SDL loaded, $before threads before and after; SIGTERM ended the game"
