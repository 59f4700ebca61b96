#!/usr/bin/env python3
# Draws Promptwright's pictures from simple shapes (circles, polygons, rounded
# rectangles and strokes) and writes them in the 16-colour formats that the
# resource compiler takes:
#   ui/pictures/Information.bmp  white speech balloon with a blue letter i
#   ui/pictures/Exclamation.bmp  yellow triangle with a black exclamation mark
#   ui/pictures/Question.bmp     white speech balloon with a blue question mark
#   ui/pictures/Stop.bmp         red disc, dark red rim, white diagonal cross
#   app/Promptwright.ico         application and form icon: the small balloon
#                                with its blue i on a red square, drawn at
#                                32 x 32 (its first image) and at the other
#                                sizes Windows asks for from 100 to 200 %
#                                (16, 20, 24 small; 40, 48, 64 large)
# The four glyphs are 48 x 48, 4 bits per pixel, on light grey (191,191,191),
# the colour the speed buttons treat as transparent (they read it from the
# bottom-left pixel); each motif casts a grey shadow to its lower right.
# Each glyph is also drawn for screens at 125, 150 and 200 % (60, 72 and 96
# pixels: Information_60.bmp, Information_72.bmp, Information_96.bmp...), from
# the same shapes scaled, with outlines, rims and shadows as many pixels wider
# as the scale makes them; a program picks the size nearest to 48 x its scale.
# Every shape is sampled at pixel centres with no anti-aliasing (there are only
# 16 colours), and nothing depends on time or chance, so each run writes the
# same bytes.  Python 3 standard library only.  After changing a drawing, run
# it again from the repository root (it finds the output folders from its own
# place, so any working directory will do):
#     python3 scripts/draw-pictures.py
# With --check it writes nothing and fails when a file in the tree is not what
# it draws (the native tests run it so).

import math
import os
import struct
import sys

# ---------------------------------------------------------------------------
# The one palette, shared by every picture (index -> red, green, blue).

PALETTE = [
    (0, 0, 0),          # 0  black
    (127, 7, 7),        # 1  dark red: the stop disc's rim
    (0, 127, 0),        # 2  green (unused)
    (127, 127, 7),      # 3  dark yellow: left edge of the warning triangle
    (0, 0, 127),        # 4  navy (unused)
    (127, 0, 127),      # 5  purple (unused)
    (0, 127, 127),      # 6  teal (unused)
    (191, 191, 191),    # 7  light grey: glyph background (transparent)
    (127, 127, 127),    # 8  grey: shadows, upper-left outlines
    (255, 7, 7),        # 9  red: the stop disc
    (255, 0, 0),        # 10 pure red: the icon's background
    (255, 255, 7),      # 11 yellow: the warning triangle
    (7, 7, 255),        # 12 blue: the letter i and the question mark
    (7, 7, 7),          # 13 near-black: lower-right outlines, the "!"
    (0, 255, 255),      # 14 aqua (unused)
    (255, 255, 255),    # 15 white: the balloon, the cross
]

BLACK, DARK_RED, DARK_YELLOW = 0, 1, 3
LIGHT_GREY, GREY, RED, PURE_RED = 7, 8, 9, 10
YELLOW, BLUE, NEAR_BLACK, WHITE = 11, 12, 13, 15

assert len(PALETTE) == 16
assert len(set(PALETTE)) == 16


# ---------------------------------------------------------------------------
# Shapes.  Each shape answers whether a point (in pixel units, y down) lies
# inside it; a pixel belongs to a shape when its centre does.

class Shape:
    def contains(self, x, y):
        raise NotImplementedError

    def moved(self, dx, dy):
        return Moved(self, dx, dy)

    def __or__(self, other):
        return Union(self, other)

    def __and__(self, other):
        return Intersection(self, other)

    def __sub__(self, other):
        return Difference(self, other)


class Union(Shape):
    def __init__(self, *parts):
        self.parts = parts

    def contains(self, x, y):
        return any(p.contains(x, y) for p in self.parts)


class Intersection(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def contains(self, x, y):
        return self.a.contains(x, y) and self.b.contains(x, y)


class Difference(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def contains(self, x, y):
        return self.a.contains(x, y) and not self.b.contains(x, y)


class Moved(Shape):
    def __init__(self, shape, dx, dy):
        self.shape, self.dx, self.dy = shape, dx, dy

    def contains(self, x, y):
        return self.shape.contains(x - self.dx, y - self.dy)


class Rect(Shape):
    """Axis-aligned rectangle covering pixels x0..x1-1, y0..y1-1."""

    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1

    def contains(self, x, y):
        return self.x0 <= x < self.x1 and self.y0 <= y < self.y1


class RoundRect(Shape):
    """Rectangle x0..x1, y0..y1 whose corners are quarter circles of radius r."""

    def __init__(self, x0, y0, x1, y1, r):
        self.x0, self.y0, self.x1, self.y1, self.r = x0, y0, x1, y1, r

    def contains(self, x, y):
        if not (self.x0 <= x < self.x1 and self.y0 <= y < self.y1):
            return False
        r = self.r
        cx = min(max(x, self.x0 + r), self.x1 - r)
        cy = min(max(y, self.y0 + r), self.y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


class Circle(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r

    def contains(self, x, y):
        return (x - self.cx) ** 2 + (y - self.cy) ** 2 <= self.r * self.r


class Polygon(Shape):
    """Simple polygon, even-odd rule."""

    def __init__(self, points):
        self.points = list(points)

    def contains(self, x, y):
        inside = False
        pts = self.points
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y):
                xc = xi + (y - yi) * (xj - xi) / (yj - yi)
                if x < xc:
                    inside = not inside
            j = i
        return inside


def _segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else ((px - ax) * dx + (py - ay) * dy) / length2
    t = min(max(t, 0.0), 1.0)
    qx, qy = ax + t * dx, ay + t * dy
    return math.hypot(px - qx, py - qy)


class Stroke(Shape):
    """A polyline drawn with a round pen of the given width."""

    def __init__(self, points, width):
        self.points = list(points)
        self.half = width / 2.0

    def contains(self, x, y):
        pts = self.points
        if len(pts) == 1:
            return math.hypot(x - pts[0][0], y - pts[0][1]) <= self.half
        return any(_segment_distance(x, y, *pts[i], *pts[i + 1]) <= self.half
                   for i in range(len(pts) - 1))


def arc_points(cx, cy, r, start_deg, end_deg, steps=48):
    """Points along a circle; angles in degrees, 0 = right, 90 = down."""
    pts = []
    for i in range(steps + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * i / steps)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ---------------------------------------------------------------------------
# A canvas of palette indices, top row first.

class Canvas:
    """Drawings give their shapes in design units, 1 unit = 1 pixel of the
    48 x 48 glyph; the canvas samples them at its own scale."""

    def __init__(self, width, height, background, scale=1):
        self.width, self.height = width, height
        self.scale = scale
        self.pixels = [[background] * width for _ in range(height)]

    def mask(self, shape):
        s = self.scale
        return {(x, y)
                for y in range(self.height) for x in range(self.width)
                if shape.contains((x + 0.5) / s, (y + 0.5) / s)}

    def px(self, units):
        """How many whole pixels a length of design units takes (at least
        one): the width of an outline or a rim, a shadow's offset."""
        return max(1, int(units * self.scale + 0.5))

    def paint(self, pixels, colour):
        for x, y in pixels:
            if 0 <= x < self.width and 0 <= y < self.height:
                self.pixels[y][x] = colour

    def fill(self, shape, colour):
        self.paint(self.mask(shape), colour)

    def get(self, x, y):
        return self.pixels[y][x]


def shifted(pixels, dx, dy):
    return {(x + dx, y + dy) for x, y in pixels}


def edge_pixels(pixels):
    """Pixels of the set that touch the outside (a 4-neighbour is outside),
    split into the upper-left edge and the lower-right edge.  Which side a
    pixel is on follows the outward direction of the edge there, summed over
    the 5 x 5 pixels around it, so the split falls at the upper-right and
    lower-left corners as with light from the upper left."""
    upper_left, lower_right = set(), set()
    for x, y in sorted(pixels):
        if all(n in pixels for n in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))):
            continue
        nx = ny = 0
        for dy in range(-2, 3):
            for dx in range(-2, 3):
                if (x + dx, y + dy) not in pixels:
                    nx += dx
                    ny += dy
        if nx + ny > 0 or (nx + ny == 0 and nx > 0):
            lower_right.add((x, y))
        else:
            upper_left.add((x, y))
    return upper_left, lower_right


def rings(pixels, count):
    """The set's outermost count rings of pixels, peeled off one at a time so
    that they are equally thick all the way round; each ring split as
    edge_pixels splits it.  Returns the upper-left and lower-right parts."""
    upper_left, lower_right = set(), set()
    inner = pixels
    for _ in range(count):
        ring_upper_left, ring_lower_right = edge_pixels(inner)
        upper_left |= ring_upper_left
        lower_right |= ring_lower_right
        inner = inner - ring_upper_left - ring_lower_right
    return upper_left, lower_right


# ---------------------------------------------------------------------------
# The drawings.

# Coordinates are in pixel units with pixel (x, y) covering x..x+1, y..y+1,
# so a shape edge on a whole number falls between two pixels and a centre on
# a half number falls on a pixel.

def draw_balloon(c, body, shadow_offset, outline_upper_left, outline_lower_right):
    """Balloon with its shadow and its two-tone outline; returns its pixels."""
    pixels = c.mask(body)
    shadow = c.px(shadow_offset)
    c.paint(shifted(pixels, shadow, shadow) - pixels, GREY)
    c.paint(pixels, WHITE)
    upper_left, lower_right = rings(pixels, c.px(1))
    if outline_upper_left is not None:
        c.paint(upper_left, outline_upper_left)
    c.paint(lower_right, outline_lower_right)
    return pixels


def glyph_balloon(c):
    # Body 37 x 30 with round corners (centred on column 22), and a short
    # tail hanging from the bottom just left of the middle: a straight left
    # side and a slanted right side meeting in a point.
    body = (RoundRect(4, 3, 41, 33, 10)
            | Polygon([(14, 31), (25, 31), (15, 40.5), (14, 40.5)]))
    return draw_balloon(c, body, 3, GREY, NEAR_BLACK)


def round_dot(x_mid, y_mid, size):
    """A dot size pixels across with its corners cut."""
    return Circle(x_mid, y_mid, size / 2.0 + 0.25)


def draw_information(size=48):
    c = Canvas(size, size, LIGHT_GREY, size / 48)
    glyph_balloon(c)
    x = 22.5                                     # centre of column 22
    dot = round_dot(x, 9.5, 5)                   # rows 7..11
    stem = Rect(x - 2.5, 14, x + 2.5, 29)        # rows 14..28, 5 wide
    serif = Rect(x - 5.5, 14, x, 16)             # flag to the stem's left
    foot = Rect(x - 6.5, 27, x + 6.5, 29)        # rows 27..28, 13 wide
    c.fill(dot | stem | serif | foot, BLUE)
    return c


def draw_question(size=48):
    c = Canvas(size, size, LIGHT_GREY, size / 48)
    glyph_balloon(c)
    x = 22.5
    # The hook: an arc from the lower left, over the top and down the right,
    # then a bend back to the middle and a short drop.
    hook = Stroke(arc_points(x, 12.5, 5.5, 190, 400, 70)
                  + [(x, 19.5), (x, 21.0)], 4.8)
    dot = round_dot(x, 27.5, 5)                  # rows 25..29
    c.fill(hook | dot, BLUE)
    return c


def draw_exclamation(size=48):
    c = Canvas(size, size, LIGHT_GREY, size / 48)
    x = 22.5                                     # centre column of the apex
    top, base, half = 3, 40, 20
    triangle = Polygon([(x - 0.5, top), (x + 0.5, top),
                        (x + half, base), (x - half, base)])
    pixels = c.mask(triangle)
    shadow = c.px(3)
    c.paint(shifted(pixels, shadow, shadow) - pixels, GREY)
    c.paint(pixels, YELLOW)
    # One pixel per row on each slanted side (more on a larger glyph, peeled
    # off one at a time); the left side in dark yellow, the right side and
    # the whole base (its corners too) in black.
    left, dark = set(), set()
    inner = pixels
    for _ in range(c.px(1)):
        for pixel in inner:
            px, py = pixel
            if (px, py + 1) not in inner or (px + 1, py) not in inner:
                dark.add(pixel)
            elif (px - 1, py) not in inner:
                left.add(pixel)
        inner = pixels - left - dark
    c.paint(left, DARK_YELLOW)
    c.paint(dark, NEAR_BLACK)
    # The mark: a bar narrowing from 5 to 3 pixels with a rounded top, and
    # a dot.
    bar = (Polygon([(x - 2.5, 13.5), (x + 2.5, 13.5), (x + 1.5, 28), (x - 1.5, 28)])
           | RoundRect(x - 2.5, 12, x + 2.5, 16, 1.2))
    dot = round_dot(x, 33.5, 5)                  # rows 31..35
    c.fill(bar | dot, NEAR_BLACK)
    return c


def draw_stop(size=48):
    c = Canvas(size, size, LIGHT_GREY, size / 48)
    cx, cy, r = 22, 22, 19
    disc = c.mask(Circle(cx, cy, r))
    shadow = c.px(3)
    c.paint(shifted(disc, shadow, shadow) - disc, GREY)
    # The rim is the disc's outermost two rings of pixels (more on a larger
    # glyph).
    rim = set().union(*rings(disc, c.px(2)))
    c.paint(disc, RED)
    c.paint(rim, DARK_RED)
    arm = 8.5
    cross = (Stroke([(cx - arm, cy - arm), (cx + arm, cy + arm)], 5.2)
             | Stroke([(cx + arm, cy - arm), (cx - arm, cy + arm)], 5.2))
    c.fill(cross, WHITE)
    return c


def draw_icon(size=32):
    c = Canvas(size, size, PURE_RED, size / 32)
    # The glyph's balloon at two thirds of its size, centred on column 15,
    # its tail in the middle of the lower edge.  White meets the red on the
    # upper left; the lower right is shaded black, with a grey shadow.
    body = (RoundRect(4, 4, 27, 22, 6)
            | Polygon([(11.5, 20), (19.5, 20), (15.5, 27)]))
    draw_balloon(c, body, 2, None, NEAR_BLACK)
    x = 15.5
    dot = Rect(x - 1.5, 6, x + 1.5, 9)           # rows 6..8, 3 x 3
    stem = Rect(x - 1.5, 10, x + 1.5, 19)        # rows 10..18, 3 wide
    serif = Rect(x - 3.5, 10, x, 12)
    foot = Rect(x - 3.5, 17, x + 3.5, 19)        # rows 17..18, 7 wide
    c.fill(dot | stem | serif | foot, BLUE)
    return c


# ---------------------------------------------------------------------------
# Writing the files.

def palette_bytes():
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)


def packed_rows(c):
    """4-bit pixel rows, bottom row first, each padded to 4 bytes."""
    out = bytearray()
    row_bytes = ((c.width + 1) // 2 + 3) // 4 * 4
    for y in range(c.height - 1, -1, -1):
        row = bytearray(row_bytes)
        for x in range(c.width):
            v = c.get(x, y)
            assert 0 <= v < 16
            if x % 2 == 0:
                row[x // 2] |= v << 4
            else:
                row[x // 2] |= v
        out += row
    return bytes(out)


def bitmap_info_header(width, height, image_size, colours_used):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0,
                       image_size, 0, 0, colours_used, 0)


def bmp_bytes(c):
    bits = packed_rows(c)
    offset = 14 + 40 + 64
    size = offset + len(bits)
    data = (struct.pack("<2sIHHI", b"BM", size, 0, 0, offset)
            + bitmap_info_header(c.width, c.height, len(bits), 16)
            + palette_bytes() + bits)
    assert len(data) == size
    return data


def ico_bytes(canvases):
    """An icon file of the canvases' images, in their order."""
    images = []
    for c in canvases:
        assert c.width == c.height and c.width <= 255
        colour_plane = packed_rows(c)
        mask_row_bytes = (c.width + 31) // 32 * 4
        and_mask = bytes(mask_row_bytes * c.height)  # every bit clear: opaque
        images.append(bitmap_info_header(c.width, 2 * c.height, len(colour_plane) + len(and_mask), 0)
                      + palette_bytes() + colour_plane + and_mask)
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for c, image in zip(canvases, images):
        entries += struct.pack("<BBBBHHII", c.width, c.height, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    data = directory + entries + b"".join(images)
    assert len(data) == offset
    return data


# The icon's sizes: 32 first (the image shown at 100 %, as it always was),
# then the small and large icon sizes of 125, 150 and 200 %.
ICON_SIZES = (32, 16, 20, 24, 40, 48, 64)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def same_as_file(path, data):
    try:
        with open(path, "rb") as f:
            return f.read() == data
    except FileNotFoundError:
        return False


# The glyph sizes: 48 pixels at 100 %, then 125, 150 and 200 %.
GLYPH_SIZES = (48, 60, 72, 96)


def glyph_file_name(name, size):
    return name + ("" if size == 48 else "_%d" % size) + ".bmp"


def pictures(root):
    """Every picture file, by its path, with the bytes drawn for it."""
    glyphs = [
        ("Information", draw_information),
        ("Exclamation", draw_exclamation),
        ("Question", draw_question),
        ("Stop", draw_stop),
    ]
    for name, draw in glyphs:
        for size in GLYPH_SIZES:
            c = draw(size)
            assert (c.width, c.height) == (size, size)
            assert PALETTE[c.get(0, size - 1)] == (191, 191, 191), name
            data = bmp_bytes(c)
            row_bytes = (size // 2 + 3) // 4 * 4
            assert len(data) == 14 + 40 + 64 + size * row_bytes
            yield os.path.join(root, "ui", "pictures", glyph_file_name(name, size)), data
    yield os.path.join(root, "app", "Promptwright.ico"), ico_bytes([draw_icon(size) for size in ICON_SIZES])


def main(arguments):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if arguments == ["--check"]:
        # Writes nothing; says which files differ from their drawing.
        stale = [path for path, data in pictures(root) if not same_as_file(path, data)]
        for path in stale:
            print("not as drawn: " + os.path.relpath(path, root))
        return 1 if stale else 0
    if arguments:
        print("usage: draw-pictures.py [--check]", file=sys.stderr)
        return 2
    for path, data in pictures(root):
        write(path, data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
