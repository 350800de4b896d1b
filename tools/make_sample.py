#!/usr/bin/env python3
"""Writes examples/: the Sagehen Butte quadrangle, a sample map with its recorded input.

The map is described below in a helper frame of kilometres east and north of the quadrangle's
south-west corner (the frame spans the quadrangle linearly in longitude and latitude, so the
corners are exact and every other place is a true geographic position). From it the script
writes the files ORVANE needs to digitize and plot the map:

    SAGEHEN.PRJ   projection parameters: Transverse Mercator, central meridian 117 W
    SAGEHEN.PLT   plot control file (hand-written below, code by code)
    SAGEHEN.TXT   coded text file: unit labels and place names
    RIVERS.TXT    coded text file of the stream names (the river's name is typed while
                  digitizing and appended to it)
    SAMPLES.DAT   data matrix file: the sample sites' identifiers and ages
    SITES.DAT     posting data file of the sample sites and their ages (degrees, minutes, seconds)
    SITES.CTL     posting control file that posts SITES.DAT on the quadrangle by age, then by name
    TABLET.REC    the tablet readings, one record of `XXXXX,YYYYY,KK` and CR LF each
    SAMPLE.KEYS   the keyboard answers, one line each

The paper sheet is the map printed at 1:24 000 on the projection's plane. It lies on the tablet
turned and shifted, and has shrunk a little across its height, as old sheets do; every reading is
the true position projected, put on paper, turned, shifted and rounded to thousandths of an
inch, exactly as the tablet would report the cross-hair over it.

    python3 tools/make_sample.py          # rewrites examples/
    python3 tools/make_sample.py --check  # fails when examples/ differs from the description
"""

import dataclasses
import math
import pathlib
import sys

# --- The quadrangle -------------------------------------------------------------------------

DATA_BASE = "SAGEHEN"
TITLE = "SAGEHEN BUTTE"
NW_CORNER = (44, 37, 30, "N", 117, 22, 30, "W")  # a 7 1/2 minute sheet's grid corner
EXTENT = 0.125  # degrees of latitude and of longitude
NORTH = 44 + 37 / 60 + 30 / 3600
WEST = -(117 + 22 / 60 + 30 / 3600)
SOUTH, EAST = NORTH - EXTENT, WEST + EXTENT

# Clarke 1866 in kilometres, Transverse Mercator with the scale factor of UTM zone 11.
SEMI_MAJOR, SEMI_MINOR = 6378.2064, 6356.5838
CENTRAL_MERIDIAN = -117.0
SCALE_FACTOR = 0.9996

MAP_SCALE = 24000
INCHES_PER_KILOMETRE = 39370.1

# The helper frame: kilometres, near enough to the ground's, spanning the sheet.
FRAME_WIDTH, FRAME_HEIGHT = 9.92, 13.89

# The sheet on the tablet: turned counter-clockwise, its south-west corner shifted to this
# tablet position (inches), and its height shrunk by this fraction.
SHEET_TURN_DEGREES = 3.4
SHEET_ORIGIN = (4.250, 2.875)
SHEET_SHRINK_Y = 0.002

# How densely an operator follows a line: one reading every this many kilometres of ground
# (about 0.16 inch on the sheet).
READING_STEP = 0.1

# The plot: a 24 x 36 inch sheet whose origin is its lower-left corner, in plotter units.
PLOT_FILE = "SAMPLE.HPG"
PLOT_SHEET = (0, 0, 24384, 36576)
TICK_DELTA = (0, 2, 30)


# --- Projection -----------------------------------------------------------------------------

def transverse_mercator(lat, lon):
    """Projects a position (degrees) to plane kilometres, by the ellipsoidal series."""
    a = SEMI_MAJOR
    es = 1 - (SEMI_MINOR / SEMI_MAJOR) ** 2
    ep2 = es / (1 - es)
    phi = math.radians(lat)
    n = a / math.sqrt(1 - es * math.sin(phi) ** 2)
    t = math.tan(phi) ** 2
    c = ep2 * math.cos(phi) ** 2
    big_a = math.radians(lon - CENTRAL_MERIDIAN) * math.cos(phi)
    m = a * ((1 - es / 4 - 3 * es ** 2 / 64 - 5 * es ** 3 / 256) * phi
             - (3 * es / 8 + 3 * es ** 2 / 32 + 45 * es ** 3 / 1024) * math.sin(2 * phi)
             + (15 * es ** 2 / 256 + 45 * es ** 3 / 1024) * math.sin(4 * phi)
             - (35 * es ** 3 / 3072) * math.sin(6 * phi))
    x = SCALE_FACTOR * n * (big_a + (1 - t + c) * big_a ** 3 / 6
                            + (5 - 18 * t + t * t + 72 * c - 58 * ep2) * big_a ** 5 / 120)
    y = SCALE_FACTOR * (m + n * math.tan(phi) * (
        big_a ** 2 / 2 + (5 - t + 9 * c + 4 * c * c) * big_a ** 4 / 24
        + (61 - 58 * t + t * t + 600 * c - 330 * ep2) * big_a ** 6 / 720))
    return x, y


def geographic(point):
    """The true latitude and longitude of a point of the helper frame."""
    x, y = point
    return SOUTH + y / FRAME_HEIGHT * EXTENT, WEST + x / FRAME_WIDTH * EXTENT


SOUTH_WEST_PLANE = transverse_mercator(SOUTH, WEST)


def on_sheet(point):
    """Inches on the paper sheet, from its south-west corner, grid north up."""
    x, y = transverse_mercator(*geographic(point))
    inches = INCHES_PER_KILOMETRE / MAP_SCALE
    return ((x - SOUTH_WEST_PLANE[0]) * inches,
            (y - SOUTH_WEST_PLANE[1]) * inches * (1 - SHEET_SHRINK_Y))


def on_tablet(point):
    """The tablet's counts of 0.001 inch for a point of the helper frame."""
    u, v = on_sheet(point)
    turn = math.radians(SHEET_TURN_DEGREES)
    x = SHEET_ORIGIN[0] + u * math.cos(turn) - v * math.sin(turn)
    y = SHEET_ORIGIN[1] + u * math.sin(turn) + v * math.cos(turn)
    return round(x * 1000), round(y * 1000)


# --- Lines as an operator follows them ------------------------------------------------------

def follow(controls, step=READING_STEP, closed=False):
    """Readings along a smooth curve through the control points, about `step` apart.

    The curve is a uniform Catmull-Rom spline; an open line keeps its two ends, a
    closed one returns to (but does not repeat) its first point."""
    pts = list(controls)
    if closed:
        ring = pts[-1:] + pts + pts[:2]
    else:
        ring = [pts[0]] + pts + [pts[-1]]
    out = []
    for i in range(1, len(ring) - 2):
        p0, p1, p2, p3 = ring[i - 1], ring[i], ring[i + 1], ring[i + 2]
        steps = max(1, round(math.dist(p1, p2) / step))
        for k in range(steps):
            t = k / steps
            out.append(tuple(
                0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t
                       + (3 * b - a - 3 * c + d) * t ** 3)
                for a, b, c, d in zip(p0, p1, p2, p3)))
    if not closed:
        out.append(pts[-1])
    return out


def along(line, start, length, offset, count):
    """`count` points evenly spaced over `length` km of a polyline from distance `start`,
    moved `offset` km to the left of its direction: the path of a name set along it."""
    out = []
    for k in range(count):
        target = start + length * k / (count - 1)
        run = 0.0
        for p, q in zip(line, line[1:]):
            seg = math.dist(p, q)
            if run + seg >= target or q is line[-1]:
                f = (target - run) / seg
                dx, dy = (q[0] - p[0]) / seg, (q[1] - p[1]) / seg
                out.append((p[0] + f * (q[0] - p[0]) - dy * offset,
                            p[1] + f * (q[1] - p[1]) + dx * offset))
                break
            run += seg
    return out


def text_start(centre, text, height):
    """Where a one-line text of this height (plotter units) starts so that it is centred on
    the point: characters advance 1.5 widths, the width being 0.7 of the height."""
    width = round(height * 0.7)
    length = (len(text) * 1.5 - 0.5) * width / 1016 / (INCHES_PER_KILOMETRE / MAP_SCALE)
    rise = height / 2 / 1016 / (INCHES_PER_KILOMETRE / MAP_SCALE)
    return centre[0] - length / 2, centre[1] - rise


# --- The geology ----------------------------------------------------------------------------
#
# Jurassic metasedimentary rocks (Jm), intruded in the south-west by a Cretaceous granodiorite
# (Kgd), are thrust eastward over Tertiary sandstone (Ts). The sandstone is folded into a gentle
# anticline and cut by a normal fault, down to the south-east, that passes beneath a Miocene
# basalt flow (Tb) capping the east of the sheet; a window of sandstone stands inside the flow.
# Springs rise at the base of the basalt, and a landslide has slumped from its rim. The Badger
# River crosses the sheet from the west and leaves it to the south, followed by a road.

W, H = FRAME_WIDTH, FRAME_HEIGHT

THRUST = follow([(3.60, H), (3.85, 12.9), (3.70, 12.0), (3.35, 11.1), (3.55, 10.2),
                 (3.80, 9.3), (3.55, 8.5), (3.15, 7.7), (3.05, 6.8), (2.80, 5.9), (2.95, 5.0),
                 (3.25, 4.1), (3.05, 3.2), (2.75, 2.4), (2.60, 1.5), (2.45, 0.7), (2.40, 0.0)])
GRANODIORITE = follow([(0.0, 4.7), (0.55, 4.55), (1.1, 4.25), (1.65, 3.85), (2.05, 3.2)])
GRANODIORITE_INFERRED = follow([(2.05, 3.2), (2.15, 2.4), (2.05, 1.6), (1.85, 0.8),
                                (1.9, 0.0)])
BASALT = follow([(7.20, H), (7.00, 13.1), (7.25, 12.3), (7.55, 11.5), (7.15, 10.75),
                 (7.05, 10.1), (7.40, 9.4), (7.65, 8.7), (7.35, 8.0), (7.30, 7.35),
                 (7.70, 6.7), (7.95, 6.1), (8.15, 5.4), (8.55, 4.6), (8.95, 3.9), (9.30, 3.0),
                 (9.60, 2.4), (W, 2.05)])
WINDOW = follow([(8.2, 9.05), (8.3, 9.4), (8.55, 9.5), (8.75, 9.7), (9.0, 9.6), (9.2, 9.3),
                 (9.05, 9.05), (9.15, 8.75), (8.85, 8.6), (8.6, 8.7), (8.35, 8.7)], closed=True)
# The map's edge around the basalt, clockwise from where its contact meets the north edge to
# where it meets the east edge: with the contact and the window it makes the basalt a polygon
# with an island in the polygon builders. It comes before the neatline, so that a point on the
# edge names it rather than the neatline.
EDGE_BY_BASALT = [(7.20, H), (W, H), (W, 8.0), (W, 2.05)]
LANDSLIDE = follow([(7.12, 10.55), (6.85, 10.75), (6.5, 10.7), (6.25, 10.85), (5.95, 10.7),
                    (5.7, 10.4), (5.55, 10.05), (5.75, 9.8), (6.1, 9.85), (6.45, 9.7),
                    (6.8, 9.85), (7.05, 10.05)], closed=True)
# Digitized from south-west to north-east, so that the ticks fall on the downthrown side.
NORMAL_FAULT = follow([(3.95, 0.0), (4.40, 1.20), (4.85, 1.95), (5.45, 2.85), (5.95, 3.70),
                       (6.55, 4.70), (7.20, 5.50), (7.85, 6.25)])
NORMAL_FAULT_CONCEALED = follow([(7.85, 6.25), (8.30, 6.95), (8.75, 7.75)])
ANTICLINE = follow([(5.05, 5.9), (5.15, 6.9), (5.35, 7.9), (5.40, 8.8), (5.55, 9.4)])
ROAD = follow([(6.45, 0.0), (6.25, 1.1), (5.85, 2.3), (5.45, 3.5), (5.1, 4.6), (4.85, 5.6),
               (4.75, 6.6), (4.7, 7.6), (4.6, 8.7), (4.45, 9.8), (4.4, 10.8), (4.6, 11.9),
               (4.95, 12.9), (5.15, H)])
# Streams are smoothed when drawn, so they are digitized at their bends only.
RIVER = [(0.0, 11.25), (0.6, 10.95), (1.25, 11.05), (1.9, 11.0), (2.6, 10.6), (3.3, 9.95),
         (3.9, 9.1), (4.15, 8.0), (4.3, 7.0), (4.25, 6.0), (4.5, 5.0), (4.9, 4.0),
         (5.15, 3.0), (5.55, 2.0), (5.85, 1.0), (6.0, 0.0)]
SAGE_CREEK = [(0.0, 7.7), (0.7, 7.85), (1.4, 8.2), (2.05, 8.6), (2.6, 9.15), (3.0, 9.65),
              (3.3, 9.95)]
DRY_CREEK_EAST = [(7.15, 7.75), (6.6, 7.65), (6.0, 7.45), (5.4, 7.2), (4.85, 7.05), (4.3, 7.0)]
DRY_CREEK_SOUTH = [(8.6, 2.3), (8.05, 1.85), (7.5, 1.6), (6.8, 1.35), (6.2, 1.2), (5.85, 1.0)]
NEATLINE = [(0.0, H), (W, H), (W, 0.0), (0.0, 0.0), (0.0, H)]

# Blocks of SAGEHEN.TXT and of RIVERS.TXT as the files hold them before digitizing.
UNIT_TEXTS = {1: ["Qls"], 2: ["Tb"], 3: ["Ts"], 4: ["Jm"], 5: ["Kgd"],
              6: ["SAGEHEN BUTTE"], 7: ["JUNIPER", "RIDGE"]}
STREAM_TEXTS = {1: ["SAGE CREEK"]}
RIVER_NAME = "BADGER RIVER"  # typed while digitizing; it becomes block 2 of RIVERS.TXT
LABEL_HEIGHT, NAME_HEIGHT = 110, 90

# Sample sites: record, identifier, age in millions of years, position.
SAMPLES = [(1, "SB-1", 92.4, (1.1, 1.9)), (2, "SB-2", 165.0, (1.6, 9.6)),
           (3, "SB-3", 28.3, (6.1, 5.6)), (4, "SB-4", 15.6, (9.0, 11.6))]


@dataclasses.dataclass
class Entry:
    """One entry as the operator digitizes it."""
    note: str
    code: int
    p1: int = 0
    p2: int = 0
    rings: list = dataclasses.field(default_factory=list)  # one list of points per ring
    duplicate: bool = False  # keyed with DUPLIC. instead of CODE, P1 and P2
    typed_text: str = ""  # the text asked for when P1 is 0
    area: bool = False  # rings end with END INT and the last with END POL
    stray_key_at: int = -1  # a reading with a wrong key comes before this point, if any
    false_start: int = 0  # a code keyed by mistake first, dropped with RESTART, if any


def line(note, code, points, p2=0, duplicate=False, **slips):
    return Entry(note, code, 0, p2, [points], duplicate, **slips)


def area(note, code, *rings):
    return Entry(note, code, rings=[list(r) for r in rings], area=True)


def strike(note, code, place, azimuth, dip, two_points):
    """A strike and dip symbol: with two readings along the strike the program finds the
    azimuth itself (P1 keyed as 0); with one the azimuth is keyed."""
    if not two_points:
        return Entry(note, code, azimuth, dip, [[place]])
    half = 0.08
    a = math.radians(azimuth)
    ends = [(place[0] - half * math.sin(a), place[1] - half * math.cos(a)),
            (place[0] + half * math.sin(a), place[1] + half * math.cos(a))]
    return Entry(note, code, 0, dip, [ends])


def label(note, code, block, centre, height, texts=UNIT_TEXTS, leader=()):
    first = texts[block][0]
    return Entry(note, code, block, height,
                 [[text_start(centre, first, height)] + list(leader)])


def entries():
    """The entries in the order the operator digitizes them."""
    out = [
        line("the map's edge around the basalt, clockwise", 90, EDGE_BY_BASALT),
        line("neatline, from the north-west corner clockwise", 90, NEATLINE, duplicate=True),
        line("contact at the base of the basalt", 1, BASALT),
        line("contact around the window in the basalt", 1, WINDOW + WINDOW[:1],
             duplicate=True),
        # Begun with the wrong code; after four points the operator presses RESTART.
        line("contact of the granodiorite", 1, GRANODIORITE, duplicate=True, false_start=2),
        line("contact of the granodiorite, approximately located", 2, GRANODIORITE_INFERRED),
        # One reading with button 7 by mistake: refused with "INVALID KEY", none of it kept.
        line("thrust fault, digitized southward so that the teeth fall on the upper plate",
             20, THRUST, p2=150, stray_key_at=40),
        line("normal fault", 10, NORMAL_FAULT, p2=150),
        line("normal fault, concealed beneath the basalt", 11, NORMAL_FAULT_CONCEALED),
        line("anticline", 30, ANTICLINE, p2=200),
        line("Badger River", 610, RIVER),
        line("Sage Creek", 610, SAGE_CREEK, duplicate=True),
        line("intermittent creek from the basalt rim", 620, DRY_CREEK_EAST),
        line("intermittent creek in the south-east", 620, DRY_CREEK_SOUTH, duplicate=True),
        line("road", 40, ROAD),
        area("basalt, with the window of sandstone as its island", 810,
             BASALT + [(W, H)], WINDOW),
        area("landslide deposit", 410, LANDSLIDE),
        strike("bedding on the anticline's west limb", 201, (4.35, 8.45), 195, 22, True),
        strike("bedding on the east limb", 201, (5.95, 8.3), 12, 18, False),
        strike("bedding below the thrust", 201, (3.75, 5.6), 200, 31, True),
        strike("bedding in the downthrown block", 201, (6.7, 3.0), 25, 12, False),
        strike("bedding below the basalt rim", 201, (6.35, 12.9), 8, 9, False),
        strike("bedding in the south-east", 201, (8.0, 1.2), 40, 8, True),
        strike("bedding below the basalt", 201, (7.7, 4.1), 35, 10, False),
        strike("horizontal flows of the basalt", 203, (8.8, 12.5), 0, 0, False),
        strike("horizontal flows of the basalt", 203, (9.3, 5.6), 0, 0, False),
        strike("foliation in the metasedimentary rocks", 204, (2.0, 12.9), 345, 62, False),
        strike("foliation", 204, (2.3, 6.9), 352, 58, True),
        strike("foliation", 204, (0.9, 5.6), 330, 70, False),
        strike("foliation", 204, (0.8, 9.3), 5, 55, True),
        strike("foliation", 204, (1.1, 11.9), 350, 66, False),
    ]
    out += [Entry(f"sample site {ident}", 150, record, 0, [[place]])
            for record, ident, _, place in SAMPLES]
    out.append(Entry("springs at the base of the basalt", 310, 1, 70,
                     [[(7.18, 7.5), (7.5, 8.75), (7.4, 11.4), (7.8, 6.1)]]))
    units = [(5, (0.9, 2.9)), (4, (2.4, 12.0)), (4, (1.7, 6.1)), (4, (2.4, 2.0)),
             (3, (5.7, 12.4)), (3, (6.3, 6.5)), (3, (4.0, 2.6)), (3, (7.3, 2.7)),
             (3, (8.7, 9.05)), (2, (8.7, 10.7)), (2, (9.2, 4.8))]
    out += [label(f"unit label {UNIT_TEXTS[b][0]}", 510, b, c, LABEL_HEIGHT) for b, c in units]
    out.append(label("unit label Qls, with a leader into the landslide", 510, 1, (5.0, 11.3),
                     LABEL_HEIGHT, leader=[(5.3, 11.22), (6.1, 10.45)]))
    out.append(label("place name", 520, 6, (8.15, 12.6), NAME_HEIGHT))
    out.append(Entry("place name of two lines", 520, 7, NAME_HEIGHT, [[(0.4, 13.2)]]))
    out.append(Entry("the river's name, typed at the keyboard", 710, 0, 120,
                     [along(RIVER, 0.3, 1.9, 0.05, 7)], typed_text=RIVER_NAME))
    out.append(Entry("Sage Creek's name from RIVERS.TXT", 710, 1, 100,
                     [along(SAGE_CREEK, 0.35, 1.5, 0.05, 6)]))
    return out


# --- The recording --------------------------------------------------------------------------

KEY_CODES = {key: code for code, key in enumerate("0123456789ABCDEF")}


class Recording:
    """The tablet readings and the keyboard answers, written in the order they are asked."""

    def __init__(self):
        self.records = []
        self.keys = []

    def reading(self, point, key="0"):
        x, y = on_tablet(point)
        if not (0 <= x <= 99999 and 0 <= y <= 99999):
            sys.exit(f"reading {point} lies off the tablet")
        self.records.append(f"{x:05d},{y:05d},{KEY_CODES[key]:02d}\r\n")

    def field(self, value, digits, where):
        """A number keyed on the cursor buttons: its digits, then END FLD when it is short."""
        text = str(value) if value else ""
        for digit in text:
            self.reading(where, digit)
        if len(text) < digits:
            self.reading(where, "A")

    def answer(self, text):
        self.keys.append(text + "\n")

    def entry(self, entry):
        first = entry.rings[0][0]
        if entry.false_start:
            for value, digits in ((entry.false_start, 3), (0, 6), (0, 6)):
                self.field(value, digits, first)
            for point in entry.rings[0][:4]:
                self.reading(point)
            self.reading(entry.rings[0][4], "E")
        if entry.duplicate:
            self.reading(first, "D")
        else:
            self.field(entry.code, 3, first)
            self.field(entry.p1, 6, first)
            self.field(entry.p2, 6, first)
        if entry.typed_text:
            self.answer(entry.typed_text)  # ENTER TEXT:
            self.answer("")  # ... HIT ANY KEY TO CONTINUE
        for number, ring in enumerate(entry.rings, 1):
            last = "1"
            if entry.area:
                last = "2" if number == len(entry.rings) else "3"
            for index, point in enumerate(ring):
                if number == 1 and index == entry.stray_key_at:
                    self.reading(point, "7")
                self.reading(point, last if index == len(ring) - 1 else "0")


def record():
    """The whole session: create the data base, digitize the sheet, plot it to a file."""
    rec = Recording()
    lat_d, lat_m, lat_s, lat_h, lon_d, lon_m, lon_s, lon_h = NW_CORNER
    rec.answer("1")  # ENTER CHOICE BY NUMBER: start a new data base
    rec.answer(DATA_BASE)  # ENTER DATA BASE NAME:
    rec.answer("G")  # IS THIS A GEODETIC OR CARTESIAN DATA BASE?(G/C):
    rec.answer(TITLE)  # ENTER TITLE:
    rec.answer("1")  # ENTER TYPE: 7 1/2 minute
    rec.answer(f"{lat_d},{lat_m},{lat_s},{lat_h},{lon_d},{lon_m},{lon_s},{lon_h}")

    rec.answer("3")  # ENTER CHOICE BY NUMBER: digitize new entries
    rec.answer("")  # ENTER PLOT CONTROL FILENAME [SAGEHEN.PLT]
    rec.answer("")  # ARE THE DATA BASE CORNERS THE REGISTRATION POINTS?(Y/n):
    rec.answer("")  # ENTER FILENAME OF PROJECTION PARAMETERS (SAGEHEN.PRJ)
    rec.answer("")  # ENTER EDIT DISTANCE [0.1]:
    rec.reading((-0.6, -0.6))  # key 0 to synchronise, beside the sheet
    for corner in [(0.0, H), (0.0, 0.0), (W, 0.0), (W, H)]:  # NW, SW, SE, NE
        rec.reading(corner)
    rec.answer("Y")  # CONTINUE? (y/N)

    for entry in entries():
        rec.entry(entry)
    for digit in "999":
        rec.reading((-0.6, -0.6), digit)

    rec.answer("8")  # ENTER CHOICE BY NUMBER: plot
    rec.answer("D")  # SCREEN,PLOTTER,DISK? (S,p,d,pr):
    rec.answer(PLOT_FILE)  # ENTER DISK FILENAME:
    rec.answer(",".join(str(v) for v in PLOT_SHEET))  # P1X,P1Y,P2X,P2Y:
    rec.answer("")  # ENTER PLOT CONTROL FILENAME [SAGEHEN.PLT]
    rec.answer("")  # ENTER FILENAME OF PROJECTION PARAMETERS (SAGEHEN.PRJ)
    rec.answer("")  # DO YOU WANT TO CONTINUE?(Y/n):
    rec.answer("Y")  # DO YOU WANT TO DRAW CORNER BRACES?(y/N):
    rec.answer("Y")  # DO YOU WANT INTERNAL TICK MARKS?(y/N)
    rec.answer(",".join(str(v) for v in TICK_DELTA))  # ENTER DELTA(DD,MM,SS):
    rec.answer("10")  # ENTER CHOICE BY NUMBER: exit
    return rec


# --- The polygon builders -------------------------------------------------------------------
#
# After the session above, the data base holds the lines of which ORVPOLYS and ORVPOLYD build
# two features: the basalt as a polygon of code 810 whose outline is its contact (taken backward)
# and the map's edge, and whose island is the window, and the
# granodiorite's whole contact as one merged line of code 1. Each line is picked at one of its
# own points that lies well away from every other line.

POLYD_OUTPUT = "TBPOLYD"
POLYS_OUTPUT = "TBPOLYS"


def picks():
    """(code, [(line, point picked, key)]) of the two features."""
    return [
        (810, [(BASALT, BASALT[23], "0"),
               (EDGE_BY_BASALT, EDGE_BY_BASALT[2], "3"),
               (WINDOW, WINDOW[len(WINDOW) // 4], "2")]),
        (1, [(GRANODIORITE, GRANODIORITE[len(GRANODIORITE) // 2], "0"),
             (GRANODIORITE_INFERRED, GRANODIORITE_INFERRED[len(GRANODIORITE_INFERRED) // 2],
              "1")]),
    ]


def check_picks():
    """Every picked point lies far (0.3 km, about half an inch) from the points of every other
    line but the neatline, which the edges of the map share and which comes after them."""
    others = [e.rings[0] for e in entries()
              if (e.code < 100 or 600 <= e.code < 700) and e.rings[0] is not NEATLINE]
    for _, lines in picks():
        for own, point, _ in lines:
            for line in others:
                if line is own or line[:len(own)] == own:
                    continue
                if min(math.dist(point, q) for q in line) < 0.3:
                    sys.exit(f"the pick at {point} lies near another line")


def record_polyd():
    """ORVPOLYD on the data base of the session: registration as in ORVANE, then the basalt
    polygon, the granodiorite's merged line, and 999."""
    rec = Recording()
    rec.answer(DATA_BASE)  # ENTER INPUT DATA BASE NAME:
    rec.answer("")  # ENTER FILENAME OF PROJECTION PARAMETERS [SAGEHEN.PRJ]
    rec.answer(POLYD_OUTPUT)  # ENTER OUTPUT DATA BASE NAME:
    rec.answer("")  # ENTER MAXIMUM IDENTIFICATION DISTANCE?[0.1]:
    rec.reading((-0.6, -0.6))  # key 0 to synchronise
    for corner in [(0.0, H), (0.0, 0.0), (W, 0.0), (W, H)]:
        rec.reading(corner)
    rec.answer("")  # CONTINUE? (Y/n)
    for code, lines in picks():
        rec.field(code, 3, (-0.6, -0.6))
        for _, point, key in lines:
            rec.reading(point, key)
        rec.reading((-0.6, -0.6), "C")  # PLEASE CONFIRM (C KEY) OR REJECT(D KEY)
    for digit in "999":
        rec.reading((-0.6, -0.6), digit)
    return rec


# The screen of ORVPOLYS on CONFIG8.SCR's VGAC: 519 by 460 pixels left of the panel, square
# pixels; the map's plot inches at the plot control file's scale.
USABLE_WIDTH, USABLE_HEIGHT = 519, 460
CROSS_STEP = 10


def plot_inches_of(point):
    corners = [transverse_mercator(*geographic(c)) for c in [(0.0, H), (0.0, 0.0), (W, 0.0), (W, H)]]
    x_min = min(x for x, _ in corners)
    y_min = min(y for _, y in corners)
    x, y = transverse_mercator(*geographic(point))
    inches = INCHES_PER_KILOMETRE / MAP_SCALE
    width = (max(x for x, _ in corners) - x_min) * inches
    height = (max(y for _, y in corners) - y_min) * inches
    return (x - x_min) * inches, (y - y_min) * inches, width, height


def pixel_of(point):
    x, y, width, height = plot_inches_of(point)
    if width > height:
        scale = USABLE_WIDTH / width
    else:
        scale = USABLE_HEIGHT / height
    box_w = min(int(width * scale), USABLE_WIDTH)
    box_h = min(int(height * scale), USABLE_HEIGHT)
    left, top = (USABLE_WIDTH - box_w) // 2, (USABLE_HEIGHT - box_h) // 2
    return (math.floor(left + x * box_w / width + 0.5),
            math.floor(top + box_h - y * box_h / height + 0.5))


ARROWS = {"right": "\x1b[C", "left": "\x1b[D", "up": "\x1b[A", "down": "\x1b[B"}


def cross_moves(start, target):
    """The cursor keys that carry the cross-hair from pixel `start` to pixel `target`: steps of
    ten pixels, then S and steps of one."""
    keys = []
    dx, dy = target[0] - start[0], target[1] - start[1]
    for fine in (False, True):
        step = 1 if fine else CROSS_STEP
        if fine:
            keys.append("S")
        for delta, plus, minus in ((dx, "right", "left"), (dy, "down", "up")):
            count = abs(delta) // step if not fine else abs(delta)
            keys += [ARROWS[plus if delta > 0 else minus]] * count
        dx -= (abs(dx) // CROSS_STEP) * CROSS_STEP * (1 if dx > 0 else -1) if not fine else dx
        dy -= (abs(dy) // CROSS_STEP) * CROSS_STEP * (1 if dy > 0 else -1) if not fine else dy
    return "".join(keys)


def record_polys():
    """ORVPOLYS in stream mode (cursor keys) on the data base of the session: the same two
    features as ORVPOLYD. The cross-hair starts each pick where the last one left it, at first
    on the map's south-west corner."""
    keys = [DATA_BASE + "\n", "\n", "\n", POLYS_OUTPUT + "\n"]
    at = pixel_of((0.0, 0.0))
    for code, lines in picks():
        keys.append(f"{code}\n0\n0\n")  # ENTER CODE, ENTER P1, ENTER P2
        for _, point, key in lines:
            target = pixel_of(point)
            keys.append(key + cross_moves(at, target) + "\n" + "C")  # hot key, point, CONFIRM
            at = target
        keys.append("C")  # PLEASE CONFIRM (C KEY) OR REJECT(D KEY)
    keys.append("999\n")
    return "".join(keys)


# --- The files ------------------------------------------------------------------------------

def projection_file():
    d, m, s, h = abs(int(CENTRAL_MERIDIAN)), 0, 0, "W" if CENTRAL_MERIDIAN < 0 else "E"
    return ["1", f"{SEMI_MAJOR}", f"{SEMI_MINOR}", f"{d},{m},{s},{h}", f"{SCALE_FACTOR}"]


# Pens as the plotter's carousel holds them, chosen so that the screen's colour of the same
# number matches: 2 green, 3 blue, 4 red, 5 purple, 6 brown, 7 black.
PLOT_CONTROL = """\
Y
24000,24000
3.9,6.6
N
N
20,4
1,7,0,0,"CONTACT"
2,7,9,0,"CONTACT, APPROXIMATELY LOCATED"
10,4,0,21,"NORMAL FAULT, TICKS ON THE DOWNTHROWN SIDE"
.6,4
11,4,7,0,"NORMAL FAULT, CONCEALED"
20,4,0,20,"THRUST FAULT, TEETH ON THE UPPER PLATE"
.45,4
30,7,0,23,"ANTICLINE, AXIS"
1.3,7
40,7,98,0,"ROAD"
.022
90,7,0,0,"NEATLINE"
150,5,13,100,"SAMPLE SITE, LABELLED WITH ITS IDENTIFIER"
SAMPLES.DAT,0
2,1
.055,.075
201,7,0,0,"STRIKE AND DIP OF BEDDING"
203,7,0,0,"HORIZONTAL BEDDING"
204,7,0,0,"STRIKE AND DIP OF FOLIATION"
310,3,0,0,"SPRINGS"
N
410,6,0,0,"LANDSLIDE DEPOSIT, HATCHED"
4,.06,45,6,0
510,7,0,0,"MAP UNIT LABEL"
SAGEHEN.TXT,0
520,7,15,0,"PLACE NAME"
SAGEHEN.TXT,0
610,3,0,0,"PERENNIAL STREAM"
620,3,10,0,"INTERMITTENT STREAM"
710,3,15,0,"STREAM NAME ALONG THE STREAM"
RIVERS.TXT,0
810,2,0,0,"BASALT, PATTERN OF V'S"
3,.18,.18,2,0
62,150,N
0,0,0,0,"END OF THE CODES"
"""


def coded_text(blocks):
    lines = []
    for number, texts in blocks.items():
        lines.append(f'{number:4d},"{texts[0]}"')
        lines += [f'     "{text}"' for text in texts[1:]]
        lines.append('     "EOT"')
    return lines


def data_matrix():
    return [f'{record:5d} "{ident:<12.12}" {age:11.5f}' for record, ident, age, _ in SAMPLES]


def dms(degrees, letters):
    """A signed position in degrees as degrees, minutes, seconds and its hemisphere letter."""
    letter = letters[0] if degrees >= 0 else letters[1]
    seconds = round(abs(degrees) * 3600, 3)
    d, rest = divmod(seconds, 3600)
    m, s = divmod(rest, 60)
    return f"{int(d)},{int(m)},{s:.3f},{letter}"


def posting_data():
    """The sample sites as a posting data file: one header line, then identifier, latitude and
    longitude in degrees, minutes and seconds, label angle, no alternate position, and the age.
    SB-2's label is set at 180 degrees, left of its symbol, away from the sheet's edge."""
    lines = ["SITE,LATITUDE,LONGITUDE,ANGLE,ALTERNATE LATITUDE,ALTERNATE LONGITUDE,AGE"]
    for record, ident, age, place in SAMPLES:
        lat, lon = geographic(place)
        angle = 180 if ident == "SB-2" else 0
        lines.append(f'"{ident}",{dms(lat, "NS")},{dms(lon, "EW")},{angle},0,0,{age}')
    return lines


def posting_control():
    """The posting control file of the sites: the quadrangle's corners, 1:24 000 with the plot's
    offsets, pen speed 10 and force 2, font 0 at 0.1 by 0.12 inch, the variable's comment as a
    title below the map; the ages in three classes, then the sites by name."""
    nw = ",".join([dms(NORTH, "NS"), dms(WEST, "EW")])
    sw = ",".join([dms(SOUTH, "NS"), dms(WEST, "EW")])
    se = ",".join([dms(SOUTH, "NS"), dms(EAST, "EW")])
    ne = ",".join([dms(NORTH, "NS"), dms(EAST, "EW")])
    return [nw, sw, se, ne, f"{MAP_SCALE},{MAP_SCALE}", "3.9,6.6", "N", "10,2", "0,.1,.12",
            "Y,0,-.6,0", "SITES.DAT", "DMS", f"{len(SAMPLES)},1,1",
            '1,3,"AGE OF THE SAMPLE SITES (MA)"',
            '0,50,3,1,100,Y', '50,150,2,3,100,Y', '150,300,4,5,100,Y',
            '0,1,"SAMPLE SITES"', '0,0,7,5,100,Y']


def crlf(lines):
    return "".join(line + "\r\n" for line in lines)


def files():
    check_picks()
    rec = record()
    polyd = record_polyd()
    return {
        f"{DATA_BASE}.PRJ": crlf(projection_file()),
        f"{DATA_BASE}.PLT": crlf(PLOT_CONTROL.splitlines()),
        f"{DATA_BASE}.TXT": crlf(coded_text(UNIT_TEXTS)),
        "RIVERS.TXT": crlf(coded_text(STREAM_TEXTS)),
        "SAMPLES.DAT": crlf(data_matrix()),
        "SITES.DAT": crlf(posting_data()),
        "SITES.CTL": crlf(posting_control()),
        "TABLET.REC": "".join(rec.records),
        "SAMPLE.KEYS": "".join(rec.keys),
        "POLYD.REC": "".join(polyd.records),
        "POLYD.KEYS": "".join(polyd.keys),
        "POLYS.KEYS": record_polys(),
    }


def truth():
    """The entries as the data base should hold them after the recording is played once:
    number, code, P1, P2 and point count, then the true latitude and longitude of every stored
    point (an area's rings closed on their first points, an oriented symbol's two readings
    reduced to the first)."""
    out = []
    for number, entry in enumerate(entries(), 1):
        points, p1 = [], entry.p1
        if entry.typed_text:  # appended to the text file after its highest block
            p1 = max(STREAM_TEXTS) + 1
        for ring in entry.rings:
            points += ring + (ring[:1] if entry.area else [])
        if 200 <= entry.code <= 299 and p1 == 0 and len(points) >= 2:
            (x1, y1), (x2, y2) = on_sheet(points[0]), on_sheet(points[1])
            p1 = round(math.degrees(math.atan2(x2 - x1, y2 - y1)) % 360)
            points = points[:1]
        out.append(f"{number} {entry.code} {p1} {entry.p2} {len(points)}  # {entry.note}")
        out += [f"  {lat:.7f} {lon:.7f}" for lat, lon in map(geographic, points)]
    return out


def main():
    target = pathlib.Path(__file__).resolve().parent.parent / "examples"
    if "--truth" in sys.argv:
        print("\n".join(truth()))
        return
    written = {name: text.encode("ascii") for name, text in files().items()}
    if "--check" in sys.argv:
        stale = [name for name, data in written.items()
                 if not (target / name).is_file() or (target / name).read_bytes() != data]
        if stale:
            sys.exit(f"examples/ differs from the sample's description: {', '.join(stale)}")
        return
    target.mkdir(exist_ok=True)
    for name, data in written.items():
        (target / name).write_bytes(data)


if __name__ == "__main__":
    main()
