#!/usr/bin/env python3
"""Looks at screenshots of the game's window (binary PPM files, as `import ... ppm:FILE` writes).

squares DESIGN SHOWN FACTOR X,Y,W,H...  every pixel of DESIGN within the rectangles (design
    pixels) shows in SHOWN as a FACTOR x FACTOR square of exactly its colour; exit 1 if not.
grid SHOT FACTOR  the cells of a well of one colour in SHOT (at FACTOR), one row a line: '.'
    where the middle of the cell has the colour of the well's top left corner, else a short
    fingerprint of what lies there, the same at every factor.
"""
import hashlib
import sys

WELL_X, WELL_Y, CELL, COLUMNS, ROWS = 11, 39, 16, 9, 18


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


def squares(design, shown, factor, rects):
    design, shown, factor = read_ppm(design), read_ppm(shown), int(factor)
    if (shown[0], shown[1]) != (design[0] * factor, design[1] * factor):
        sys.exit(f"shown {shown[0]}x{shown[1]}, not {factor} x {design[0]}x{design[1]}")
    for rect in rects:
        x0, y0, w, h = (int(v) for v in rect.split(","))
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                want = pixel(design, x, y)
                for dy in range(factor):
                    for dx in range(factor):
                        if pixel(shown, x * factor + dx, y * factor + dy) != want:
                            sys.exit(f"design pixel {x},{y} is no {factor}x{factor} square of its colour")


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


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    if command == "squares":
        squares(args[0], args[1], args[2], args[3:])
    elif command == "grid":
        grid(*args)
    else:
        sys.exit(f"unknown command {command}")
