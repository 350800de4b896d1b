#!/usr/bin/env python3
"""Writes config/0.FNT, the standard single-stroke font, from the glyph table below.

Glyphs are drawn on the 32-unit cell: the baseline at y = 0, capitals and digits 32 high,
lower case 20 high with ascenders to 32 and descenders to -10. Every character advances by the
same step, so each glyph is centred on x = 10. A glyph is a list of strokes, each a list of
points; between strokes the file holds the pen-up mark (-64, -64).

    python3 tools/make_font.py          # rewrites config/0.FNT
    python3 tools/make_font.py --check  # fails when config/0.FNT differs from the table
"""

import math
import pathlib
import sys

MAX_PAIRS = 4999
MAX_GLYPH_POINTS = 150
PEN_UP = (-64, -64)


def arc(cx, cy, rx, ry, a0, a1, step=15):
    """Points of an elliptic arc from angle a0 to a1 (degrees, counter-clockwise positive)."""
    n = max(1, math.ceil(abs(a1 - a0) / step))
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def ring(cx, cy, rx, ry, start=90):
    return arc(cx, cy, rx, ry, start, start + 360)


def dot(x, y):
    return [(x - 1, y), (x + 1, y), (x + 1, y + 2), (x - 1, y + 2), (x - 1, y)]


def shift(strokes, dx, dy=0):
    return [[(x + dx, y + dy) for x, y in s] for s in strokes]


def mirror(strokes, axis=10):
    return [[(2 * axis - x, y) for x, y in s] for s in strokes]


def turn_half(strokes, cx, cy):
    return [[(2 * cx - x, 2 * cy - y) for x, y in s] for s in strokes]


S_UPPER = [arc(10.5, 24, 9.5, 8, 25, 270) + arc(10.5, 8, 10, 8, 90, -155)]
SIX = [arc(12, 9, 12, 23, 70, 180) + arc(9, 9, 9, 9, 180, 540)]

UPPER = {
    'A': [[(0, 0), (10, 32), (20, 0)], [(3, 10), (17, 10)]],
    'B': [[(0, 17), (13, 17)] + arc(13, 24.5, 7, 7.5, -90, 90) + [(0, 32), (0, 0), (13, 0)]
          + arc(13, 8.5, 8, 8.5, -90, 90)],
    'C': [arc(11, 16, 11, 16, 40, 320)],
    'D': [[(0, 0), (0, 32), (8, 32)] + arc(8, 16, 12, 16, 90, -90) + [(0, 0)]],
    'E': [[(20, 32), (0, 32), (0, 0), (20, 0)], [(0, 16), (14, 16)]],
    'F': [[(20, 32), (0, 32), (0, 0)], [(0, 16), (14, 16)]],
    'G': [arc(11, 16, 11, 16, 40, 360) + [(13, 16)]],
    'H': [[(0, 0), (0, 32)], [(20, 0), (20, 32)], [(0, 16), (20, 16)]],
    'I': [[(10, 0), (10, 32)], [(4, 32), (16, 32)], [(4, 0), (16, 0)]],
    'J': [[(18, 32), (18, 9)] + arc(9, 9, 9, 9, 0, -180)],
    'K': [[(0, 0), (0, 32)], [(20, 32), (0, 11)], [(7, 18), (20, 0)]],
    'L': [[(0, 32), (0, 0), (20, 0)]],
    'M': [[(0, 0), (0, 32), (10, 10), (20, 32), (20, 0)]],
    'N': [[(0, 0), (0, 32), (20, 0), (20, 32)]],
    'O': [ring(10, 16, 10, 16)],
    'P': [[(0, 0), (0, 32), (12, 32)] + arc(12, 24, 8, 8, 90, -90) + [(0, 16)]],
    'Q': [ring(10, 16, 10, 16)[:], [(12, 8), (21, -2)]],
    'R': [[(0, 0), (0, 32), (12, 32)] + arc(12, 24, 8, 8, 90, -90) + [(0, 16)],
          [(10, 16), (20, 0)]],
    'S': S_UPPER,
    'T': [[(0, 32), (20, 32)], [(10, 32), (10, 0)]],
    'U': [[(0, 32), (0, 10)] + arc(10, 10, 10, 10, 180, 360) + [(20, 32)]],
    'V': [[(0, 32), (10, 0), (20, 32)]],
    'W': [[(-2, 32), (4, 0), (10, 22), (16, 0), (22, 32)]],
    'X': [[(0, 32), (20, 0)], [(20, 32), (0, 0)]],
    'Y': [[(0, 32), (10, 16), (20, 32)], [(10, 16), (10, 0)]],
    'Z': [[(0, 32), (20, 32), (0, 0), (20, 0)]],
}

DIGITS = {
    '0': [ring(10, 16, 9, 16), [(4, 6), (16, 26)]],
    '1': [[(4, 26), (11, 32), (11, 0)], [(4, 0), (18, 0)]],
    '2': [arc(10, 23, 9, 9, 160, -40) + [(1, 0), (19, 0)]],
    '3': [arc(10, 24, 8, 8, 150, -90) + arc(10, 8, 9, 8, 90, -150)],
    '4': [[(15, 0), (15, 32), (1, 10), (19, 10)]],
    '5': [[(18, 32), (4, 32), (3, 18)] + arc(10, 10, 9, 10, 130, -150)],
    '6': shift(SIX, 1),
    '7': [[(1, 32), (19, 32), (7, 0)]],
    '8': [arc(10, 24.5, 8, 7.5, 270, -90) + arc(10, 8.5, 9, 8.5, 90, 450)],
    '9': turn_half(shift(SIX, 1), 10, 16),
}

# Lower case is drawn 0..16 wide and centred afterwards.
LOWER = {
    'a': [[(16, 20), (16, 0)], ring(8, 10, 8, 10, 0)],
    'b': [[(0, 32), (0, 0)], ring(8, 10, 8, 10, 180)],
    'c': [arc(8, 10, 8, 10, 40, 320)],
    'd': [[(16, 32), (16, 0)], ring(8, 10, 8, 10, 0)],
    'e': [[(0, 10), (16, 10)] + arc(8, 10, 8, 10, 0, 320)],
    'f': [arc(11, 26, 5, 6, 20, 180) + [(6, 0)], [(1, 20), (13, 20)]],
    'g': [ring(8, 10, 8, 10, 0), [(16, 20), (16, -4)] + arc(8, -4, 8, 6, 0, -160)],
    'h': [[(0, 32), (0, 0)], [(0, 12)] + arc(8, 12, 8, 8, 180, 0) + [(16, 0)]],
    'i': [[(8, 20), (8, 0)], dot(8, 26)],
    'j': [[(10, 20), (10, -4)] + arc(4, -4, 6, 6, 0, -160), dot(10, 26)],
    'k': [[(0, 32), (0, 0)], [(15, 20), (0, 7)], [(5, 11), (16, 0)]],
    'l': [[(8, 32), (8, 0)]],
    'm': [[(0, 20), (0, 0)], [(0, 15)] + arc(4, 15, 4, 5, 180, 0) + [(8, 0)],
          [(8, 15)] + arc(12, 15, 4, 5, 180, 0) + [(16, 0)]],
    'n': [[(0, 20), (0, 0)], [(0, 12)] + arc(8, 12, 8, 8, 180, 0) + [(16, 0)]],
    'o': [ring(8, 10, 8, 10)],
    'p': [[(0, 20), (0, -10)], ring(8, 10, 8, 10, 180)],
    'q': [[(16, 20), (16, -10)], ring(8, 10, 8, 10, 0)],
    'r': [[(0, 20), (0, 0)], [(0, 12)] + arc(8, 12, 8, 8, 180, 50)],
    's': [arc(8, 15, 7, 5, 20, 270) + arc(8, 5, 8, 5, 90, -155)],
    't': [[(6, 30), (6, 4), (9, 0), (14, 1)], [(1, 20), (13, 20)]],
    'u': [[(0, 20), (0, 8)] + arc(8, 8, 8, 8, 180, 360) + [(16, 20)], [(16, 8), (16, 0)]],
    'v': [[(0, 20), (8, 0), (16, 20)]],
    'w': [[(-2, 20), (3, 0), (8, 14), (13, 0), (18, 20)]],
    'x': [[(0, 20), (16, 0)], [(16, 20), (0, 0)]],
    'y': [[(0, 20), (8, 0)], [(16, 20), (5, -7), (3, -9), (0, -10)]],
    'z': [[(0, 20), (16, 20), (0, 0), (16, 0)]],
}

COMMA = [[(11, 2), (11, 0), (8, -6)]]
BRACE = [[(14, 34), (11, 33), (10, 30), (10, 19), (7, 16), (10, 13), (10, 2), (11, -1), (14, -2)]]

PUNCTUATION = {
    '!': [[(10, 32), (10, 8)], dot(10, 0)],
    '"': [[(6, 32), (6, 24)], [(14, 32), (14, 24)]],
    '#': [[(8, 28), (6, 4)], [(15, 28), (13, 4)], [(2, 20), (19, 20)], [(1, 12), (18, 12)]],
    '$': shift([arc(10, 21, 8, 6, 25, 270) + arc(10, 9, 8.5, 6, 90, -155)], 0, 1)
         + [[(10, 34), (10, -4)]],
    '%': [[(1, 0), (19, 32)], ring(5, 26, 4, 5), ring(15, 6, 4, 5)],
    '&': [[(20, 0), (4, 20), (3, 25), (5, 30), (9, 32), (13, 30), (14, 26), (12, 22), (2, 11),
           (1, 6), (3, 2), (7, 0), (12, 1), (16, 5), (19, 11)]],
    "'": [[(10, 32), (10, 24)]],
    '(': [arc(19, 16, 9, 19, 122, 238)],
    ')': [arc(1, 16, 9, 19, 58, -58)],
    '*': [[(10, 28), (10, 8)], [(2, 23), (18, 13)], [(18, 23), (2, 13)]],
    '+': [[(10, 26), (10, 6)], [(0, 16), (20, 16)]],
    ',': COMMA,
    '-': [[(3, 16), (17, 16)]],
    '.': [dot(10, 0)],
    '/': [[(2, -2), (18, 34)]],
    ':': [dot(10, 18), dot(10, 0)],
    ';': [dot(11, 18)] + COMMA,
    '<': [[(18, 28), (2, 16), (18, 4)]],
    '=': [[(2, 20), (18, 20)], [(2, 12), (18, 12)]],
    '>': [[(2, 28), (18, 16), (2, 4)]],
    '?': [arc(10, 24, 8, 8, 160, -60) + [(10, 13), (10, 8)], dot(10, 0)],
    '@': [ring(10, 15, 4, 5, 0), [(14, 20), (14, 11), (17, 10), (20, 13)]
          + arc(10, 16, 10, 16, 5, 300)],
    '[': [[(14, 34), (8, 34), (8, -2), (14, -2)]],
    '\\': [[(2, 34), (18, -2)]],
    ']': [[(6, 34), (12, 34), (12, -2), (6, -2)]],
    '^': [[(4, 22), (10, 32), (16, 22)]],
    '_': [[(0, -4), (20, -4)]],
    '`': [[(8, 32), (12, 26)]],
    '{': BRACE,
    '|': [[(10, 34), (10, -2)]],
    '}': mirror(BRACE),
    '~': [[(2, 14), (5, 18), (9, 18), (11, 14), (15, 14), (18, 18)]],
}


def glyphs():
    table = {}
    table.update(UPPER)
    table.update(DIGITS)
    table.update({c: shift(s, 2) for c, s in LOWER.items()})
    table.update(PUNCTUATION)
    missing = [chr(c) for c in range(33, 127) if chr(c) not in table]
    if missing:
        sys.exit(f"glyphs missing for {''.join(missing)}")
    return [(ord(c), table[c]) for c in sorted(table, key=ord)]


def pairs_of(strokes):
    points = []
    for stroke in strokes:
        rounded = []
        for x, y in stroke:
            p = (round(x), round(y))
            if not rounded or rounded[-1] != p:
                rounded.append(p)
        if len(rounded) < 2:
            sys.exit(f"a stroke of fewer than two points: {stroke}")
        if points:
            points.append(PEN_UP)
        points.extend(rounded)
    return points


def font_text():
    lines = []
    total = 0
    for code, strokes in glyphs():
        points = pairs_of(strokes)
        if len(points) > MAX_GLYPH_POINTS:
            sys.exit(f"glyph {chr(code)} has {len(points)} points")
        for x, y in points:
            if (x, y) != PEN_UP and not (-4 <= x <= 24 and -12 <= y <= 36):
                sys.exit(f"glyph {chr(code)} leaves its cell at {x},{y}")
        lines.append(f"{code},{len(points)}")
        lines.extend(f"{x},{y}" for x, y in points)
        total += 1 + len(points)
    if total > MAX_PAIRS:
        sys.exit(f"the font has {total} pairs, more than {MAX_PAIRS}")
    return "\r\n".join(lines) + "\r\n"


def main():
    target = pathlib.Path(__file__).resolve().parent.parent / "config" / "0.FNT"
    text = font_text().encode("ascii")
    if "--check" in sys.argv:
        if target.read_bytes() != text:
            sys.exit(f"{target} differs from the glyph table")
        return
    target.write_bytes(text)


if __name__ == "__main__":
    main()
