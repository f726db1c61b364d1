#!/usr/bin/python3
"""Reads the running game through AT-SPI, as a screen reader does, and checks what it finds.

Run with the system Python (pyatspi is Debian's python3-pyatspi) on the game's session bus. It
prints the tree it found, then plays: F2 and Down through the X server (xdotool), and the Pause
button through its AT-SPI action; each step must reach the tree, and be announced.
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The controls a player must find: (role name, accessible name, description or None for any).
EXPECTED = [
    ("frame", None, None),
    ("push button", "Start", "Start game"),
    ("push button", "Pause", "Pause game"),
    ("push button", "Rotate", "Rotate"),
    ("push button", "Move Left", "Move Left"),
    ("push button", "Move Right", "Move Right"),
    ("push button", "Drop", "Drop"),
    ("push button", "Options menu", "Options Menu"),
    ("push button", "Minimize", "Minimize"),
    ("push button", "Close", "Close"),
    ("push button", "About", "About..."),
    ("label", "Score 0", None),
    ("label", "Level 1", None),
    ("label", "Lines 0", None),
    ("status bar", "Press F2 to Start", None),
    ("image", "Well", "The stack is 2 of 18 rows high."),
]

failures = []


def fail(text):
    print("FAILED: " + text)
    failures.append(text)


def game_app(seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "tumblor":
                return app
        time.sleep(0.2)
    return None


def until(predicate, seconds=5):
    """True once predicate() is, within that many seconds."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        if predicate():
            return True
        time.sleep(0.1)
    return predicate()


def nodes(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def find(app, role, name):
    for node in nodes(app):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def find_starting(app, role, prefix):
    for node in nodes(app):
        if node.getRoleName() == role and node.name.startswith(prefix):
            return node
    return None


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def german():
    """The game started with LANGUAGE=de: its own texts and Qt's buttons speak German."""
    app = game_app()
    if app is None:
        print("FAILED: the game never showed in the accessibility tree")
        return 1
    message = find(app, "status bar", None)
    if message is None or message.name != "F2 zum Starten":
        fail("the message reads %r, not German" % (message and message.name))
    start = find(app, "push button", "Start")
    if start is None or start.description != "Spiel starten":
        fail("the start button is described %r" % (start and start.description))
    key("ctrl+q")
    buttons = []
    deadline = time.time() + 10
    while time.time() < deadline and not {"Ja", "Nein"} <= set(buttons):
        buttons = [node.name for node in nodes(app) if node.getRoleName() == "push button"]
        time.sleep(0.2)
    if not {"Ja", "Nein"} <= set(buttons):
        fail("the exit question's buttons are %r, not Ja and Nein" % buttons)
    key("Escape")
    print("%d failures" % len(failures))
    return 1 if failures else 0


def keys_chosen():
    """The game started with [Keys] Left=A: A moves the piece to the left wall, the arrow no more."""
    app = game_app()
    if app is None:
        print("FAILED: the game never showed in the accessibility tree")
        return 1
    well = find(app, "image", "Well")

    def column():
        found = re.search(r"in column (\d) of 9", well.description if well else "")
        return int(found.group(1)) if found else None

    # Each wait is for the column the well's description reports. The arrow's press is followed by
    # Right's: the piece ends in column 3 only if the arrow moved it nowhere.
    key("F2")
    until(lambda: column() is not None)
    start = column()
    for _ in range(8):
        key("a")
    if not until(lambda: column() == 1):
        fail("A pressed 8 times from column %r left the piece in column %r" % (start, column()))
    key("Right")
    if not until(lambda: column() == 2):
        fail("Right from column 1 left the piece in column %r" % column())
    key("Left")
    key("Right")
    if not until(lambda: column() == 3):
        fail("the Left arrow and Right from column 2 left the piece in column %r, not 3" % column())
    print("%d failures" % len(failures))
    return 1 if failures else 0


def main():
    app = game_app()
    if app is None:
        print("FAILED: the game never showed in the accessibility tree")
        return 1
    for node in nodes(app):
        print("tree: [%s] %r %r" % (node.getRoleName(), node.name, node.description))

    for role, name, description in EXPECTED:
        node = find(app, role, name)
        if node is None:
            fail("no %s named %r" % (role, name))
        elif description is not None and node.description != description:
            fail("the %s %r is described %r, not %r" % (role, name, node.description, description))

    # What a screen reader hears while the game is played: the names that change, announced.
    heard = []

    def on_name(event):
        heard.append(event.source.name if event.source is not None else "")

    def on_description(event):
        if event.source is not None and event.source.name == "Well":
            heard.append("well: " + event.source.description)

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_description,
                                           "object:property-change:accessible-description")

    def play():
        key("F2")
        time.sleep(0.5)
        key("Down")
        return False

    def press_pause():
        # While the game runs, before the pause gives its place back to the message.
        preview = find(app, "image", "Next piece")
        if preview is None or not re.fullmatch(r"Next: \w+, \w+, \w+\.", preview.description):
            fail("the next piece is described %r" % (preview and preview.description))
        pause = find(app, "push button", "Pause")
        if pause is None:
            fail("no Pause button while a game runs")
        else:
            action = pause.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            if "Press" not in names:
                fail("the Pause button offers %r, not Press" % names)
            else:
                action.doAction(names.index("Press"))
        return False

    # The listeners reach the game through the registry: give them a moment before playing.
    GLib.timeout_add(1000, play)
    GLib.timeout_add(3000, press_pause)
    GLib.timeout_add(5000, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()

    for line in heard:
        print("heard: " + line)
    score = find_starting(app, "label", "Score ")
    if score is None or score.name != "Score 5":
        fail("after F2 and Down the score reads %r, not 'Score 5'" % (score and score.name))
    for announcement in ["Reset", "Score 5", "Game Paused", "Resume"]:
        if announcement not in heard:
            fail("%r was never announced" % announcement)
    if not any(line.startswith("well: Piece ") for line in heard):
        fail("the well's piece was never described")
    message = find(app, "status bar", None)
    if message is None or message.name != "Game Paused":
        fail("the message reads %r after the Pause button's action" % (message and message.name))

    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    modes = {"german": german, "keys": keys_chosen}
    sys.exit(modes[sys.argv[1]]() if sys.argv[1:] else main())
