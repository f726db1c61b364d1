#!/usr/bin/env python3
"""Writes the pseudo-language: every text of the game lengthened by about 40 % and accented,
"[Prèšš F2 tö Štàrt ~~~~~]", its placeholders, keys and accelerators kept, to find the places
that cannot take a longer translation. Built for the tests only; never shipped.

usage: pseudolanguage.py SOURCE.ts OUT.ts (SOURCE: any current translation file, for its texts)
"""
import re, sys, math
import xml.etree.ElementTree as ET
ACC = str.maketrans("aeiouyAEIOUYcnsCNS", "àèïöüÿÂÈÏÖÜŸçñšÇÑŠ")
KEEP = re.compile(r"(%\d|\bF\d{1,2}\b|\bCtrl\+\w+|&.|\|[^|]*\*[^|]*)")
def pseudo(src):
    parts = KEEP.split(src)
    out = "".join(p if KEEP.fullmatch(p) else p.translate(ACC) for p in parts)
    pad = max(1, math.ceil(len(src) * 0.4) - 2)
    return "[" + out + " " + "~" * pad + "]"
tree = ET.parse(sys.argv[1]); root = tree.getroot(); root.set("language", "eo")
for m in root.iter("message"):
    t = m.find("translation"); t.text = pseudo(m.findtext("source")); t.attrib.pop("type", None)
tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)
