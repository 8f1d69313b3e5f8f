#!/usr/bin/env python3
"""Draws the program's raster images into resources/ (and the icon's scalable twin).

usage: scripts/draw_images.py [OUT_DIR]   # rewrites resources/menu_*.png, icon32.png, icon.svg

Standard library only, so the pixels are the same on every machine. The build does not run
this script; the images it writes are committed next to the sources.
"""

import os
import struct
import sys
import zlib

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "resources")


# --- PNG writing -------------------------------------------------------------------------------

def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, width, height, color_type, bit_depth, rows, palette=None):
    """Writes rows (one bytes object per scan line, already packed) with filter 0."""
    assert len(rows) == height
    raw = b"".join(b"\x00" + row for row in rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, bit_depth, color_type, 0, 0, 0))
    if palette is not None:
        png += _chunk(b"PLTE", b"".join(bytes(c) for c in palette))
    png += _chunk(b"IDAT", zlib.compress(raw, 9))
    png += _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_rgb_png(path, pixels):
    """pixels: list of rows of (r, g, b); written as 8-bit RGB, no alpha channel."""
    rows = [bytes(v for p in row for v in p) for row in pixels]
    write_png(path, len(pixels[0]), len(pixels), 2, 8, rows)


def write_indexed4_png(path, indices, palette):
    """indices: list of rows of palette indices 0..15; 4 bits per pixel, no transparency."""
    assert len(palette) == 16
    rows = []
    for row in indices:
        padded = list(row) + [0] * (len(row) % 2)
        rows.append(bytes((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2)))
    write_png(path, len(indices[0]), len(indices), 3, 4, rows, palette)


# --- Menu buttons ------------------------------------------------------------------------------

MENU_SIZE = 15
SILVER = (192, 192, 192)  # the menu paints no pixel of the lower-left pixel's colour
WHITE = (255, 255, 255)
DARK_BLUE = (0, 102, 179)  # lower-left of the disc
LIGHT_BLUE = (111, 195, 255)  # upper-right of the disc

# Silver pixels per row in the top-left corner, from row 0 down: 5 + 3 + 2 + 1 = 11 per corner,
# mirrored into the other three, so that 44 pixels round the square off into a disc.
CORNER_ROW_WIDTHS = (5, 3, 2, 1)

# The symbols: '#' white, '+' a light-blue edge pixel halfway between the disc and white,
# '.' the disc. Rows and columns count from 0 at the top left.
SYMBOLS = {
    # Upright left side on column 6, rows 4..11; apex at column 9, row 7.
    "menu_calculate.png": """
        ...............
        ...............
        ...............
        ...............
        ......#+.......
        ......##+......
        ......###+.....
        ......####+....
        ......###+.....
        ......##+......
        ......#+.......
        ......#........
        ...............
        ...............
        ...............
    """,
    # Bars two pixels wide on columns 5-6 and 9-10, rows 4..10, with soft ends.
    "menu_exit.png": """
        ...............
        ...............
        ...............
        .....++..++....
        .....##..##....
        .....##..##....
        .....##..##....
        .....##..##....
        .....##..##....
        .....##..##....
        .....##..##....
        .....++..++....
        ...............
        ...............
        ...............
    """,
    # Question mark over columns 4..11, rows 2..9; its dot on columns 7-8, rows 11-12.
    "menu_about.png": """
        ...............
        ...............
        .....+####+....
        ....###..###...
        ....##....##...
        ....+....+##...
        .........##+...
        ........##+....
        .......##+.....
        .......##......
        ...............
        .......##......
        .......##......
        ...............
        ...............
    """,
    # Two triangles pointing left: right sides on columns 6 and 11, rows 4..10;
    # apexes at column 4 (rows 7-8) and column 8 (row 7).
    "menu_back.png": """
        ...............
        ...............
        ...............
        ...............
        ......#...+#...
        .....+#...##...
        .....##..###...
        ....###.####...
        ....###..###...
        ....+##...##...
        .....+#...+#...
        ...............
        ...............
        ...............
        ...............
    """,
}


def is_corner(x, y):
    """True for the 11 silver pixels of each corner."""
    row = min(y, MENU_SIZE - 1 - y)
    col = min(x, MENU_SIZE - 1 - x)
    return row < len(CORNER_ROW_WIDTHS) and col < CORNER_ROW_WIDTHS[row]


def disc_colour(x, y):
    """The disc's shading: dark at the left and bottom, light towards the upper right."""
    t = (x + (MENU_SIZE - 1 - y)) / (2 * (MENU_SIZE - 1))
    return tuple(round(d + (l - d) * t) for d, l in zip(DARK_BLUE, LIGHT_BLUE))


def menu_image(art):
    lines = [line.strip() for line in art.strip().splitlines()]
    assert len(lines) == MENU_SIZE and all(len(line) == MENU_SIZE for line in lines)
    pixels = []
    for y, line in enumerate(lines):
        row = []
        for x, mark in enumerate(line):
            if is_corner(x, y):
                assert mark == ".", (x, y)
                row.append(SILVER)
            elif mark == "#":
                row.append(WHITE)
            elif mark == "+":
                row.append(tuple((c + 255 + 1) // 2 for c in disc_colour(x, y)))
            else:
                row.append(disc_colour(x, y))
        pixels.append(row)
    return pixels


# --- Application icon --------------------------------------------------------------------------

# The 16-colour palette of the Windows desktop, in its usual order.
PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_GREY, RED, LIME = 0, 8, 9, 10
ICON_SIZE = 32

# The drawing, in pixel coordinates (a point is a pixel's centre). Two NPN transistors on the
# left share the node at mid-height, from which the primary winding zigzags to the right edge
# under a bar for the core.
TRANSISTORS = [  # circle centre; the emitter's last-but-one point is the arrow's tip
    {"centre": (8, 8), "base": (2, 8), "bar": (6, 5, 11),
     "collector": [(7, 6), (12, 3), (12, 1)], "emitter": [(7, 10), (12, 13), (12, 14)],
     "arrow": [(10, 12), (11, 11)]},
    {"centre": (8, 23), "base": (2, 23), "bar": (6, 20, 26),
     "collector": [(7, 21), (12, 18), (12, 17)], "emitter": [(7, 25), (12, 28), (12, 30)],
     "arrow": [(10, 27), (11, 26)]},
]
CIRCLE_RADIUS = 5
NODE = [(x, y) for y in (15, 16) for x in range(11, 14)] + [(12, 14), (12, 17)]
ZIGZAG = [(13, 15), (15, 15), (17, 13), (20, 16), (23, 13), (26, 16), (29, 13), (30, 14)]
CORE_BAR = (17, 8, 28, 9)  # x0, y0, x1, y1 inclusive


def line_points(a, b):
    """Bresenham's line from a to b, both ends included."""
    (x0, y0), (x1, y1) = a, b
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x1 > x0 else -1), (1 if y1 > y0 else -1)
    err = dx + dy
    points = []
    while True:
        points.append((x0, y0))
        if (x0, y0) == (x1, y1):
            return points
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def circle_points(cx, cy, r):
    """The midpoint circle of radius r round (cx, cy)."""
    points = set()
    x, y, err = r, 0, 1 - r
    while x >= y:
        for px, py in ((x, y), (y, x), (-y, x), (-x, y), (-x, -y), (-y, -x), (y, -x), (x, -y)):
            points.add((cx + px, cy + py))
        y += 1
        if err < 0:
            err += 2 * y + 1
        else:
            x -= 1
            err += 2 * (y - x) + 1
    return points


def polyline_points(points):
    out = []
    for a, b in zip(points, points[1:]):
        out += line_points(a, b)
    return out


def icon_indices():
    grid = [[LIME] * ICON_SIZE for _ in range(ICON_SIZE)]

    def plot(points, colour):
        for x, y in points:
            assert 0 < x < ICON_SIZE - 1 and 0 < y < ICON_SIZE - 1, (x, y)  # inside the border
            grid[y][x] = colour

    for t in TRANSISTORS:
        plot(circle_points(*t["centre"], CIRCLE_RADIUS), BLACK)
        bar_x, bar_y0, bar_y1 = t["bar"]
        plot(line_points((bar_x, bar_y0), (bar_x, bar_y1)), BLACK)
        plot(line_points(t["base"], (bar_x, t["base"][1])), BLACK)
        plot(polyline_points(t["collector"]), BLACK)
        plot(polyline_points(t["emitter"]), BLACK)
        plot(t["arrow"], DARK_GREY)
    plot(NODE, BLACK)
    plot(polyline_points(ZIGZAG), BLACK)
    x0, y0, x1, y1 = CORE_BAR
    plot([(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)], BLACK)
    for i in range(ICON_SIZE):
        for x, y in ((i, 0), (i, ICON_SIZE - 1), (0, i), (ICON_SIZE - 1, i)):
            grid[y][x] = RED
    return grid


def icon_svg():
    """The same drawing as vectors; a pixel centre (x, y) is the point (x + 0.5, y + 0.5)."""

    def pt(p):
        return f"{p[0] + 0.5:g},{p[1] + 0.5:g}"

    def path(points):
        return "M" + " L".join(pt(p) for p in points)

    out = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        "<!-- The program's icon: the half-bridge's two transistors, their common node and the",
        "     output transformer's primary under its core. Written by scripts/draw_images.py. -->",
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"',
        f'     width="{ICON_SIZE}" height="{ICON_SIZE}" viewBox="0 0 {ICON_SIZE} {ICON_SIZE}">',
        f'  <rect x="0" y="0" width="{ICON_SIZE}" height="{ICON_SIZE}" fill="#ff0000"/>',
        f'  <rect x="1" y="1" width="{ICON_SIZE - 2}" height="{ICON_SIZE - 2}" fill="#00ff00"/>',
        '  <g fill="none" stroke="#000000" stroke-width="1">',
    ]
    for t in TRANSISTORS:
        cx, cy = t["centre"]
        bar_x, bar_y0, bar_y1 = t["bar"]
        out.append(f'    <circle cx="{cx + 0.5:g}" cy="{cy + 0.5:g}" r="{CIRCLE_RADIUS}"/>')
        out.append(f'    <path d="{path([(bar_x, bar_y0), (bar_x, bar_y1)])}'
                   f' {path([t["base"], (bar_x, t["base"][1])])}"/>')
        out.append(f'    <path d="{path(t["collector"])} {path(t["emitter"])}"/>')
    out.append(f'    <path d="{path(ZIGZAG)}"/>')
    out.append("  </g>")
    x0, y0, x1, y1 = CORE_BAR
    out.append(f'  <rect x="{x0}" y="{y0}" width="{x1 - x0 + 1}" height="{y1 - y0 + 1}"'
               ' fill="#000000"/>')
    out.append('  <circle cx="12.5" cy="16" r="1.8" fill="#000000"/>')
    # Emitter arrows: small grey heads at the emitter's end, pointing away from the base.
    out.append('  <g fill="#808080" stroke="none">')
    for t in TRANSISTORS:
        (ax, ay), (bx, by) = t["emitter"][0], t["emitter"][1]
        length = ((bx - ax) ** 2 + (by - ay) ** 2) ** 0.5
        ux, uy = (bx - ax) / length, (by - ay) / length
        tip = (bx + 0.5, by + 0.5)
        back = (tip[0] - 3 * ux, tip[1] - 3 * uy)
        left = (back[0] - 1.5 * uy, back[1] + 1.5 * ux)
        right = (back[0] + 1.5 * uy, back[1] - 1.5 * ux)
        corners = " L".join(f"{x:.2f},{y:.2f}" for x, y in (tip, left, right))
        out.append(f'    <path d="M{corners} Z"/>')
    out.append("  </g>")
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) > 1 and sys.argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return
    out_dir = sys.argv[1] if len(sys.argv) > 1 else RESOURCES
    for name, art in SYMBOLS.items():
        write_rgb_png(os.path.join(out_dir, name), menu_image(art))
    write_indexed4_png(os.path.join(out_dir, "icon32.png"), icon_indices(), PALETTE16)
    with open(os.path.join(out_dir, "icon.svg"), "w", encoding="utf-8") as f:
        f.write(icon_svg())


if __name__ == "__main__":
    main()
