#!/usr/bin/env python3
"""Writes config/CONFIG8.SYM, the standard symbol set, from the table below.

Symbol units are multiplied by the size the drawing asks for; at the usual size of 100 one unit
is 100 plotter units, about a tenth of an inch. Strokes move relative to the pen: PU moves, PD
draws, CI is a circle of the given diameter about the pen, PM 0 opens a filled polygon and PM 2
closes and fills it.

Symbols along a line and oriented symbols are turned clockwise by their azimuth, so they are
drawn here as for a line running north: along +y, with the side to its right at +x.

    python3 tools/make_symbols.py          # rewrites config/CONFIG8.SYM
    python3 tools/make_symbols.py --check  # fails when config/CONFIG8.SYM differs
"""

import math
import pathlib
import sys

MAX_SYMBOLS = 200
MAX_STROKES = 2000
MAX_SYMBOL_STROKES = 50
MAX_POLYGON_VERTICES = 100
CIRCLE_VERTICES = 37


def outline(points, fill=False):
    """Strokes that draw a closed ring through `points`, filled when asked."""
    strokes = [("PM", 0, 0)] if fill else []
    x, y = 0.0, 0.0
    strokes.append(("PU", points[0][0] - x, points[0][1] - y))
    x, y = points[0]
    ring = points[1:] if fill else points[1:] + points[:1]
    for px, py in ring:
        strokes.append(("PD", px - x, py - y))
        x, y = px, py
    if fill:
        strokes.append(("PM", 2, 0))
    return strokes


def circle(diameter, fill=False):
    body = [("CI", diameter, 0)]
    return [("PM", 0, 0)] + body + [("PM", 2, 0)] if fill else body


def star(outer=0.6, inner=0.24):
    return [(r * math.sin(math.radians(36 * i)), r * math.cos(math.radians(36 * i)))
            for i, r in ((i, outer if i % 2 == 0 else inner) for i in range(10))]


def arrow_out(side):
    """A shaft from the line out to `side` (+1 right, -1 left) with its head at the far end."""
    s = side
    return [("PD", 0.6 * s, 0), ("PD", -0.2 * s, 0.12), ("PU", 0.2 * s, -0.12),
            ("PD", -0.2 * s, -0.12), ("PU", -0.4 * s, 0.12)]


def arrow_in(side):
    """A shaft from `side` in to the line with its head at the line."""
    s = side
    return [("PU", 0.65 * s, 0), ("PD", -0.6 * s, 0), ("PD", 0.2 * s, 0.12),
            ("PU", -0.2 * s, -0.12), ("PD", 0.2 * s, -0.12), ("PU", -0.25 * s, 0.12)]


TRIANGLE = [(-0.5, -0.35), (0.5, -0.35), (0, 0.5)]
SQUARE = [(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)]
DIAMOND = [(0, -0.55), (0.55, 0), (0, 0.55), (-0.55, 0)]
NO_LABEL = (0, 0, 0)
# The dip beyond the end of its tick, 0.07 inch high, turned with the symbol.
DIP_LABEL = (1.6, 0, 0.07)

# number: (label x offset, label y offset, label size, strokes)
SYMBOLS = {
    # Open point symbols.
    1: NO_LABEL + (circle(1),),
    2: NO_LABEL + (outline(SQUARE),),
    3: NO_LABEL + (outline(TRIANGLE),),
    4: NO_LABEL + (outline(DIAMOND),),
    5: NO_LABEL + (outline(star()),),
    6: NO_LABEL + ([("PU", -0.5, 0), ("PD", 1, 0), ("PU", -0.5, 0.5), ("PD", 0, -1)],),
    7: NO_LABEL + ([("PU", -0.4, -0.4), ("PD", 0.8, 0.8), ("PU", -0.8, 0), ("PD", 0.8, -0.8)],),
    # The tick mark of the map grid.
    9: NO_LABEL + ([("PU", -0.75, 0), ("PD", 1.5, 0), ("PU", -0.75, 0.75), ("PD", 0, -1.5)],),
    # Filled point symbols.
    11: NO_LABEL + (circle(1, fill=True),),
    12: NO_LABEL + (outline(SQUARE, fill=True),),
    13: NO_LABEL + (outline(TRIANGLE, fill=True),),
    14: NO_LABEL + (outline(DIAMOND, fill=True),),
    15: NO_LABEL + (outline(star(), fill=True),),
    # Along lines: thrust tooth on the upper plate's side, fault tick and ball-and-bar on the
    # downthrown side, anticline and syncline arrows.
    20: NO_LABEL + (outline([(0, -0.3), (0.45, 0), (0, 0.3)], fill=True),),
    21: NO_LABEL + ([("PD", 0.35, 0)],),
    22: NO_LABEL + ([("PD", 0.3, 0), ("PU", 0.1, 0)] + circle(0.2, fill=True),),
    23: NO_LABEL + (arrow_out(1) + arrow_out(-1),),
    24: NO_LABEL + (arrow_in(1) + arrow_in(-1),),
    # The corner brace, as drawn at the north-west corner: along the top and down the side.
    50: NO_LABEL + ([("PD", 2.5, 0), ("PU", -2.5, 0), ("PD", 0, -2.5)],),
    # Fill patterns: dot, small cross, v, dash.
    60: NO_LABEL + (circle(0.15, fill=True),),
    61: NO_LABEL + ([("PU", -0.15, 0), ("PD", 0.3, 0), ("PU", -0.15, 0.15), ("PD", 0, -0.3)],),
    62: NO_LABEL + ([("PU", -0.15, 0.12), ("PD", 0.15, -0.24), ("PD", 0.15, 0.24)],),
    63: NO_LABEL + ([("PU", -0.2, 0), ("PD", 0.4, 0)],),
    # Oriented: strike and dip of bedding, vertical bedding, horizontal bedding, strike and dip
    # of foliation.
    201: DIP_LABEL + ([("PU", 0, -1.25), ("PD", 0, 2.5), ("PU", 0, -1.25), ("PD", 0.6, 0)],),
    202: NO_LABEL + ([("PU", 0, -1.25), ("PD", 0, 2.5), ("PU", -0.4, -1.25), ("PD", 0.8, 0)],),
    203: NO_LABEL + (circle(1) + [("PU", -0.5, 0), ("PD", 1, 0), ("PU", -0.5, 0.5),
                                  ("PD", 0, -1)],),
    204: DIP_LABEL + ([("PU", 0, -1.25), ("PD", 0, 2.5), ("PU", 0, -1.25)]
                      + outline([(0, -0.2), (0.6, 0), (0, 0.2)], fill=True),),
}


def number_text(v):
    v = round(v, 4)
    if v == int(v):
        return str(int(v))
    text = f"{v:.4f}".rstrip("0")
    return text.replace("0.", ".", 1) if text.startswith(("0.", "-0.")) else text


def polygon_vertices(strokes):
    count, largest, inside = 0, 0, False
    for op, dx, _ in strokes:
        if op == "PM" and dx == 0:
            inside, count = True, 0
        elif op == "PM" and dx == 2:
            largest, inside = max(largest, count + 1), False
        elif inside:
            count += CIRCLE_VERTICES if op == "CI" else 1
    return largest


def symbol_text():
    if len(SYMBOLS) > MAX_SYMBOLS:
        sys.exit(f"{len(SYMBOLS)} symbols, more than {MAX_SYMBOLS}")
    lines, total = [], 0
    for number, (lx, ly, size, strokes) in sorted(SYMBOLS.items()):
        if not 0 < len(strokes) <= MAX_SYMBOL_STROKES:
            sys.exit(f"symbol {number} has {len(strokes)} strokes")
        if polygon_vertices(strokes) > MAX_POLYGON_VERTICES:
            sys.exit(f"symbol {number} fills a polygon of more than {MAX_POLYGON_VERTICES}")
        total += len(strokes)
        lines.append(",".join([str(number), str(len(strokes))]
                              + [number_text(v) for v in (lx, ly, size)]))
        lines.extend(f"{op},{number_text(dx)},{number_text(dy)}" for op, dx, dy in strokes)
    if total > MAX_STROKES:
        sys.exit(f"{total} strokes, more than {MAX_STROKES}")
    return "\r\n".join(lines) + "\r\n"


def main():
    target = pathlib.Path(__file__).resolve().parent.parent / "config" / "CONFIG8.SYM"
    text = symbol_text().encode("ascii")
    if "--check" in sys.argv:
        if target.read_bytes() != text:
            sys.exit(f"{target} differs from the symbol table")
        return
    target.write_bytes(text)


if __name__ == "__main__":
    main()
