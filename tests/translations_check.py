#!/usr/bin/env python3
"""Every text the player sees has a finished translation in each shipped language.

Brings a copy of each translation file up to date with the source (lupdate, with the same project
the build uses), so a text added to the source and not yet translated counts as missing, then
reads it: every message needs a translation that is finished and not empty, and that keeps the
source's placeholders (%1) and the keys it names (F2, Ctrl+Q).

usage: translations_check.py LUPDATE CMAKE GENERATOR PROJECT.cmake FILE.ts...
(GENERATOR: Qt's GenerateLUpdateProject.cmake, which turns the build's description of the
sources, PROJECT.cmake, into the project file lupdate reads)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

KEPT = re.compile(r"%\d|\bF\d{1,2}\b|\bCtrl\+\w")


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
    lupdate, cmake, generator, description, *ts_files = sys.argv[1:]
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
            for problem in problems:
                print("%s: %s" % (os.path.basename(ts), problem))
            failures += len(problems)
            print("%s: %s" % (os.path.basename(ts), "complete" if not problems else
                                                      "%d texts missing or broken" % len(problems)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
