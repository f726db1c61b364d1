#!/usr/bin/env bash
# The game as a screen reader meets it: on a private display under a real window manager, with a
# private session bus and its own accessibility bus (at-spi2-core), read through AT-SPI by
# atspi.py: every control has its role and name (the next piece its colours while a game runs),
# and playing changes them, announced.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/desktop.sh"

need_command dbus-daemon /usr/libexec/at-spi-bus-launcher /usr/bin/python3
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip_or_fail "pyatspi is missing (scripts/setup installs python3-pyatspi)"

start_display
start_wm openbox

# A session bus and an accessibility bus of the test's own; their files stay in a private folder.
XDG_RUNTIME_DIR=$(mktemp -d /tmp/tumblor-runtime.XXXXXX)
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
DESKTOP_DIRS+=("$XDG_RUNTIME_DIR")
dbus-daemon --session --nofork --print-address=3 3>"$XDG_RUNTIME_DIR/bus" >/dev/null 2>&1 &
DESKTOP_PIDS+=("$!")
wait_until 10 test -s "$XDG_RUNTIME_DIR/bus" || fail "the session bus did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$XDG_RUNTIME_DIR/bus")
export DBUS_SESSION_BUS_ADDRESS
# The launcher starts the accessibility bus and its registry, and stops them when it ends.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
DESKTOP_PIDS+=("$!")
# Qt speaks to the accessibility bus when a screen reader asks for it; here nobody runs one.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_game
focus_game
/usr/bin/python3 "$(dirname "$0")/atspi.py" || fail "the accessibility tree is not as a player needs it"
echo "the game read through AT-SPI as a screen reader reads it"

# The language the environment names: the game's texts and Qt's buttons in German.
stop_game
LANGUAGE=de start_game
focus_game
/usr/bin/python3 "$(dirname "$0")/atspi.py" german || fail "the game does not speak German"
echo "the game speaks German, its boxes' buttons too"

# Keys of the player's own: with Left=A in the settings file, A moves the piece in the real window
# to the left wall, and the Left arrow no longer does.
stop_game
left_is_a() { printf '[Keys]\r\nLeft=A\r\n' >"$1/Tumblor.ini"; }
start_game left_is_a
focus_game
/usr/bin/python3 "$(dirname "$0")/atspi.py" keys || fail "the key chosen in the settings file does not move the piece"
echo "A chosen in the settings file moves the piece to the left wall, the arrow no more"
