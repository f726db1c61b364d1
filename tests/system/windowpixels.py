#!/usr/bin/env python3
"""Looks at screenshots of the game's window (binary PPM files, as `import ... ppm:FILE` writes).

squares DESIGN SHOWN FACTOR CONTROL...  every pixel of DESIGN within the named controls shows in
    SHOWN as a FACTOR x FACTOR square of exactly its colour; exit 1 if not.
grid SHOT FACTOR  the cells of a well of one colour in SHOT (at FACTOR), one row a line: '.'
    where the middle of the cell has the colour of the well's top left corner, else a short
    fingerprint of what lies there, the same at every factor.
fullscreen DESIGN SHOT CONTROL...  SHOT covers a screen: the design of DESIGN (a shot at 1x) shows
    in its middle at the largest whole factor that fits, every pixel within the named controls a
    square of exactly its colour, and every pixel around it of one plain colour; prints the factor
    and the design's corner, exit 1 if not.
middle CONTROL  the middle of the named control, "X Y" in design pixels.
place CONTROL  the named control's place, "X Y WIDTH HEIGHT" in design pixels.
inside SHOT SCALE CONTROL RRGGBB  the pixels of about that colour within the control's place
    (shown SCALE times larger) keep a pixel away from its edges, where a text cut short by its
    control would touch them; exit 1 if not, or if there are none.
ring SHOT RRGGBB  in a shot of a box, the focus mark (the ring of exactly that colour around the
    focused button) has the button's text inside it, a pixel clear of it, and none of the text
    beside or under it; exit 1 if not, or if there is no ring or no text in it.
ink SHOT  the width of the lightest pixels' run across the shot: a title bar's text.

The controls' places are read from the window's form, app/mainform.ui, where the game has them.
"""
import hashlib
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

FORM = pathlib.Path(__file__).resolve().parents[2] / "app" / "mainform.ui"
CELL, COLUMNS, ROWS = 16, 9, 18


def control_place(name):
    """The control's rectangle in design pixels: x, y, width, height."""
    for widget in ElementTree.parse(FORM).iter("widget"):
        if widget.get("name") == name:
            rect = widget.find("property[@name='geometry']/rect")
            return tuple(int(rect.find(field).text) for field in ("x", "y", "width", "height"))
    sys.exit(f"{FORM} has no control {name}")


WELL_X, WELL_Y = control_place("Fructix1")[:2]


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:at + 1 + width * height * 3]


def pixel(image, x, y):
    width, _, pixels = image
    at = (y * width + x) * 3
    return pixels[at:at + 3]


def squares(design, shown, factor, controls):
    design, shown, factor = read_ppm(design), read_ppm(shown), int(factor)
    if (shown[0], shown[1]) != (design[0] * factor, design[1] * factor):
        sys.exit(f"shown {shown[0]}x{shown[1]}, not {factor} x {design[0]}x{design[1]}")
    # No control named: the whole of two pictures of one place.
    places = [control_place(control) for control in controls] or [(0, 0, design[0], design[1])]
    for x0, y0, w, h in places:
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                want = pixel(design, x, y)
                for dy in range(factor):
                    for dx in range(factor):
                        if pixel(shown, x * factor + dx, y * factor + dy) != want:
                            sys.exit(f"design pixel {x},{y} is no {factor}x{factor} square of its colour")


def fullscreen(design, shot, controls):
    design, shot = read_ppm(design), read_ppm(shot)
    (dw, dh, dpix), (sw, sh, spix) = design, shot
    factor = min(sw // dw, sh // dh)
    if factor < 1:
        sys.exit(f"a screen of {sw}x{sh} holds no {dw}x{dh} design")
    ox, oy = (sw - dw * factor) // 2, (sh - dh * factor) // 2
    for x0, y0, w, h in (control_place(control) for control in controls):
        for y in range(y0, y0 + h):
            row = dpix[(y * dw + x0) * 3:(y * dw + x0 + w) * 3]
            want = b"".join(row[i:i + 3] * factor for i in range(0, len(row), 3))
            for dy in range(factor):
                at = ((oy + y * factor + dy) * sw + ox + x0 * factor) * 3
                if spix[at:at + len(want)] != want:
                    sys.exit(f"design pixel row {y} of {x0}..{x0 + w - 1} is no {factor}x{factor} "
                             f"squares at {ox},{oy}")
    plain = spix[:3]
    for y in range(sh):
        line = spix[y * sw * 3:(y + 1) * sw * 3]
        if oy <= y < oy + dh * factor:
            left, right = line[:ox * 3], line[(ox + dw * factor) * 3:]
            around = left + right
        else:
            around = line
        if around != plain * (len(around) // 3):
            sys.exit(f"the surround is not of one colour in row {y}")
    print(factor, ox, oy)


def cell_middle(image, factor, col, row):
    # The middle half of a cell, one pixel of each design pixel's square: tiles are opaque there,
    # whatever the background at their edges.
    left = WELL_X + col * CELL + CELL // 4
    top = WELL_Y + row * CELL + CELL // 4
    side = CELL // 2
    return b"".join(pixel(image, (left + dx) * factor, (top + dy) * factor)
                    for dy in range(side) for dx in range(side))


def grid(shot, factor):
    shot, factor = read_ppm(shot), int(factor)
    empty = pixel(shot, (WELL_X + 1) * factor, (WELL_Y + 1) * factor) * (CELL // 2) ** 2
    for row in range(ROWS):
        tokens = []
        for col in range(COLUMNS):
            here = cell_middle(shot, factor, col, row)
            tokens.append("." if here == empty else hashlib.md5(here).hexdigest()[:6])
        print(" ".join(tokens))


def inside(shot, scale, control, colour):
    shot, scale = read_ppm(shot), float(scale)
    want = bytes.fromhex(colour)
    x0, y0, w, h = (round(v * scale) for v in control_place(control))
    ink = [(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)
           if sum(abs(a - b) for a, b in zip(pixel(shot, x, y), want)) <= 60]
    if not ink:
        sys.exit(f"nothing of colour {colour} in {control}")
    xs, ys = [x for x, _ in ink], [y for _, y in ink]
    box = (min(xs) - x0, min(ys) - y0, max(xs) - x0, max(ys) - y0)
    if box[0] < 1 or box[1] < 1 or box[2] > w - 2 or box[3] > h - 2:
        sys.exit(f"{control} ({w}x{h}) has its {colour} pixels from {box[0]},{box[1]} "
                 f"to {box[2]},{box[3]}: cut at its edge")


def ring(shot, colour):
    shot = read_ppm(shot)
    width, height, _ = shot
    want = bytes.fromhex(colour)
    marks = [(x, y) for y in range(height) for x in range(width) if pixel(shot, x, y) == want]
    if not marks:
        sys.exit(f"no focus mark of colour {colour}")
    x0, y0 = min(x for x, _ in marks), min(y for _, y in marks)
    x1, y1 = max(x for x, _ in marks), max(y for _, y in marks)
    middle, thick = (x0 + x1) // 2, 0
    while pixel(shot, middle, y0 + thick) == want:
        thick += 1
    # The text is black; the button's bevel and the box around it are not. Beside the ring, as far
    # as the bevel's gap reaches, nothing of it may show: there it would run past the mark.
    inner = (x0 + thick + 1, y0 + thick + 1, x1 - thick - 1, y1 - thick - 1)
    text = [(x, y) for y in range(y0, y1 + 1)
            for x in range(max(0, x0 - 3 * thick), min(width, x1 + 3 * thick + 1))
            if max(pixel(shot, x, y)) < 60]
    if not [p for p in text if inner[0] <= p[0] <= inner[2] and inner[1] <= p[1] <= inner[3]]:
        sys.exit("no text inside the focus mark")
    out = [p for p in text if not (inner[0] <= p[0] <= inner[2] and inner[1] <= p[1] <= inner[3])]
    if out:
        sys.exit(f"the text touches or runs past the focus mark ({x0},{y0} to {x1},{y1}, "
                 f"{thick} wide) at {len(out)} pixels, first at {out[0][0]},{out[0][1]}")


def ink(shot):
    shot = read_ppm(shot)
    width, height, _ = shot
    xs = [x for y in range(height) for x in range(width) if min(pixel(shot, x, y)) >= 250]
    print(max(xs) - min(xs) + 1 if xs else 0)


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    if command == "squares":
        squares(args[0], args[1], args[2], args[3:])
    elif command == "fullscreen":
        fullscreen(args[0], args[1], args[2:])
    elif command == "grid":
        grid(*args)
    elif command == "inside":
        inside(*args)
    elif command == "ring":
        ring(*args)
    elif command == "ink":
        ink(*args)
    elif command == "place":
        print(*control_place(args[0]))
    elif command == "middle":
        x, y, w, h = control_place(args[0])
        print(x + w // 2, y + h // 2)
    else:
        sys.exit(f"unknown command {command}")
