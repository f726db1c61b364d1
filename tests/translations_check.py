#!/usr/bin/env python3
"""Every text the player sees has a finished translation in each shipped language.

Brings a copy of each translation file up to date with the source (lupdate, with the same project
the build uses), so a text added to the source and not yet translated counts as missing, then
reads it: every message needs a translation that is finished and not empty, and that keeps the
source's placeholders (%1) and the keys it names (F2, Ctrl+Q).

Keys are named as Qt names them in the player's language (its own translations, qtbase_<lang>.qm,
read with lconvert): neither a translation nor the language's help page may write a key's English
name where Qt has one of its own in that language ("Ctrl" where German says "Strg"). The help
writes the keys it names as <kbd>Ctrl+Q</kbd> and the game puts Qt's name in their place.

usage: translations_check.py LUPDATE CMAKE GENERATOR PROJECT.cmake HELP_DIR FILE.ts...
(GENERATOR: Qt's GenerateLUpdateProject.cmake, which turns the build's description of the
sources, PROJECT.cmake, into the project file lupdate reads; HELP_DIR: the help pages,
Tumblor_<lang>.hlp.in; Qt's tools beside lupdate say where Qt keeps its own translations)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

KEPT = re.compile(r"%\d|\bF\d{1,2}\b|\bCtrl\+\w")
# The keys the game and its help name, by Qt's English names for them.
KEY_NAMES = ["Return", "Enter", "Space", "Menu", "Ctrl", "Esc", "Escape", "Left", "Right", "Up",
             "Down", "Backspace", "Tab", "Shift", "Del", "Home", "End"]
# What the game fills in itself: the keys of a command and the keys written by their portable names.
FILLED = re.compile(r'<span class="keys-[^"]*">[^<]*</span>|<kbd>[^<]*</kbd>')


def qt_key_names(lconvert, qt_translations, language, folder):
    """The key names Qt writes otherwise than in English in this language: {English: its own}."""
    qm = os.path.join(qt_translations, "qtbase_%s.qm" % language)
    if not os.path.exists(qm):
        return {}
    ts = os.path.join(folder, "qtbase_%s.ts" % language)
    subprocess.run([lconvert, "-i", qm, "-o", ts], check=True)
    names = {}
    for context in ET.parse(ts).getroot().iter("context"):
        if context.findtext("name") != "QShortcut":
            continue
        for message in context.iter("message"):
            source, text = message.findtext("source"), message.findtext("translation")
            if source in KEY_NAMES and text and text != source:
                names[source] = text
    return names


def english_keys_in(text, qt_names):
    return ["%r (Qt says %r)" % (english, own) for english, own in qt_names.items()
            if re.search(r"(?<![\w+])%s(?![\w])" % re.escape(english), text)]


def key_name_problems(ts_path, help_path, qt_names):
    found = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            text = message.findtext("translation") or ""
            for key in english_keys_in(text, qt_names):
                found.append("%s: %r names the key %s" % (where, text, key))
    if os.path.exists(help_path):
        with open(help_path, encoding="utf-8") as page:
            # The words the player reads, without the markup and what the game fills in.
            words = re.sub(r"<[^>]*>", " ", FILLED.sub(" ", page.read()))
        for key in english_keys_in(words, qt_names):
            found.append("%s names the key %s" % (os.path.basename(help_path), key))
    return found


def problems_of(path):
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = "" if translation is None else (translation.text or "")
            kind = None if translation is None else translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete") or not text.strip():
                found.append("%s: %r has no finished translation" % (where, source))
                continue
            for token in KEPT.findall(source):
                if source.count(token) != text.count(token):
                    found.append("%s: %r keeps %s %d times in %r" %
                                 (where, source, token, text.count(token), text))
    return found


def main():
    lupdate, cmake, generator, description, help_dir, *ts_files = sys.argv[1:]
    tools = os.path.dirname(lupdate)
    lconvert = os.path.join(tools, "lconvert")
    qt_translations = subprocess.run(
        [os.path.join(tools, "qtpaths"), "--query", "QT_INSTALL_TRANSLATIONS"], check=True,
        capture_output=True, text=True).stdout.strip()
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        project = os.path.join(folder, "project.json")
        subprocess.run([cmake, "-DIN_FILE=" + description, "-DOUT_FILE=" + project,
                        "-P", generator], check=True)
        for ts in ts_files:
            copy = os.path.join(folder, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                            "-project", project, "-ts", copy], check=True)
            problems = problems_of(copy)
            language = re.sub(r"^tumblor_|\.ts$", "", os.path.basename(ts))
            qt_names = qt_key_names(lconvert, qt_translations, language, folder)
            problems += key_name_problems(
                copy, os.path.join(help_dir, "Tumblor_%s.hlp.in" % language), qt_names)
            for problem in problems:
                print("%s: %s" % (os.path.basename(ts), problem))
            failures += len(problems)
            print("%s: %s" % (os.path.basename(ts), "complete" if not problems else
                                                      "%d texts missing or broken" % len(problems)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
