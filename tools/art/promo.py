#!/usr/bin/env python3
"""Writes the pictures of the cross-promotion screens as SVG sources under content/gfx/:
the launcher (launcher/, with the seed package in launcher/package/), the more-puzzles
carousel (gui/more/) and the newsletter panel (newsletter.off/).

The games shown are six classic pencil puzzles, each on a card of our own drawing: a small
board of the puzzle, drawn from a worked example so that its numbers agree with its lines.
Cards are parchment in a gilt rim on the game's walnut and slate; launcher and carousel art
is 1x, the newsletter panel 2x (the panel's layout draws it at 0.5).
Run: python3 tools/art/promo.py
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # leave no caches beside the sources
sys.path.insert(0, os.path.dirname(__file__))
from tilekit import (INK, TEAL, TEAL_LIGHT, BRASS, BRASS_DARK, BRASS_LIGHT, AMBER, IVORY,  # noqa: E402
                     svg, lin, rad, blur, rrect, f)
from gamescreen import wood_defs, tesserae_strip, rosette  # noqa: E402
from dialogs import panel_defs, panel_body, inset, plaque_defs, plaque_layers, write_svg  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GFX = os.path.join(ROOT, "content", "gfx")
FONT = 'font-family="Comfortaa" font-weight="bold"'
BODY_FONT = 'font-family="Open Sans"'
CAPTION_INK = "#2a1c10"
PENCIL = "#2b2118"     # the puzzles' lines and digits on parchment
SHADED = "#3a2a1e"     # filled cells
LOOP = "#8f2f22"       # the solving line of the loop puzzles

# --- the six puzzles: id, name, page, one line about it ----------------------------------

PUZZLES = [
    ("sudoku", "Sudoku", "https://en.wikipedia.org/wiki/Sudoku",
     "Every row, column and box holds 1 to 9"),
    ("kakuro", "Kakuro", "https://en.wikipedia.org/wiki/Kakuro",
     "Runs of digits add up to their clues"),
    ("slitherlink", "Slitherlink", "https://en.wikipedia.org/wiki/Slitherlink",
     "One loop; each number counts its sides"),
    ("hashiwokakero", "Hashiwokakero", "https://en.wikipedia.org/wiki/Hashiwokakero",
     "Bridge the islands into one group"),
    ("nurikabe", "Nurikabe", "https://en.wikipedia.org/wiki/Nurikabe_(puzzle)",
     "Islands of their size in one sea"),
    ("masyu", "Masyu", "https://en.wikipedia.org/wiki/Masyu",
     "One loop through every pearl"),
]


def write(rel, text):
    write_svg(GFX, rel, text)


def label(x, y, text, size, fill, anchor="middle", font=FONT, extra=""):
    return (f'<text x="{f(x)}" y="{f(y)}" text-anchor="{anchor}" {font} font-size="{f(size)}" '
            f'fill="{fill}" {extra}>{text}</text>')


# --- the boards, drawn into a box (x, y, size) ---------------------------------------------

def grid_lines(x, y, n, cell, heavy_every=0, stroke=PENCIL):
    out = []
    for i in range(n + 1):
        w = 1.6 if heavy_every and i % heavy_every == 0 else 0.7
        if i in (0, n):
            w = 1.8
        out.append(f'<line x1="{f(x)}" y1="{f(y + i * cell)}" x2="{f(x + n * cell)}" '
                   f'y2="{f(y + i * cell)}" stroke="{stroke}" stroke-width="{f(w * cell / 12)}"/>')
        out.append(f'<line x1="{f(x + i * cell)}" y1="{f(y)}" x2="{f(x + i * cell)}" '
                   f'y2="{f(y + n * cell)}" stroke="{stroke}" stroke-width="{f(w * cell / 12)}"/>')
    return "".join(out)


def digit(cx, cy, text, size, fill=PENCIL):
    return label(cx, cy + size * 0.36, text, size, fill, font=BODY_FONT, extra='font-weight="600"')


def sudoku(x, y, s):
    # A solved grid built from its first row by shifts, with a scatter of givens.
    base = [5, 3, 4, 6, 7, 8, 9, 1, 2]
    shifts = [0, 3, 6, 1, 4, 7, 2, 5, 8]
    given = {(0, 0), (0, 1), (0, 4), (1, 3), (1, 5), (2, 1), (2, 2), (2, 7), (3, 0), (3, 4),
             (3, 8), (4, 3), (4, 5), (5, 0), (5, 4), (5, 8), (6, 1), (6, 6), (6, 7), (7, 3),
             (7, 5), (8, 4), (8, 7), (8, 8)}
    cell = s / 9
    out = [rrect(x, y, s, s, 0, f'fill="{IVORY}"')]
    for r in range(9):
        for c in range(9):
            if (r, c) in given:
                out.append(digit(x + (c + 0.5) * cell, y + (r + 0.5) * cell,
                                 str(base[(c + shifts[r]) % 9]), cell * 0.62))
    out.append(grid_lines(x, y, 9, cell, 3))
    return "".join(out)


def kakuro(x, y, s):
    # The white cells hold a solution; every clue is the sum of its run.
    sol = {(1, 1): 9, (1, 2): 7, (2, 1): 8, (2, 2): 6, (2, 3): 1, (3, 2): 3, (3, 3): 2,
           (3, 4): 1, (4, 3): 5, (4, 4): 4}
    n = 5
    cell = s / n
    out = []
    for r in range(n):
        for c in range(n):
            cx, cy = x + c * cell, y + r * cell
            if (r, c) in sol:
                out.append(rrect(cx, cy, cell, cell, 0, f'fill="{IVORY}"'))
                continue
            out.append(rrect(cx, cy, cell, cell, 0, f'fill="{SHADED}"'))
            run_a = []
            for k in range(c + 1, n):
                if (r, k) not in sol:
                    break
                run_a.append(sol[(r, k)])
            run_d = []
            for k in range(r + 1, n):
                if (k, c) not in sol:
                    break
                run_d.append(sol[(k, c)])
            if run_a or run_d:
                out.append(f'<line x1="{f(cx)}" y1="{f(cy)}" x2="{f(cx + cell)}" y2="{f(cy + cell)}" '
                           f'stroke="{IVORY}" stroke-opacity="0.7" stroke-width="{f(cell / 30)}"/>')
            if run_a:
                out.append(digit(cx + cell * 0.7, cy + cell * 0.3, str(sum(run_a)), cell * 0.3, IVORY))
            if run_d:
                out.append(digit(cx + cell * 0.3, cy + cell * 0.72, str(sum(run_d)), cell * 0.3, IVORY))
    for (r, c), v in sol.items():
        out.append(digit(x + (c + 0.5) * cell, y + (r + 0.5) * cell, str(v), cell * 0.5))
    out.append(grid_lines(x, y, n, cell))
    return "".join(out)


def slitherlink(x, y, s):
    # The loop is the edge of a region of cells; each shown number counts the loop's sides
    # round its cell.
    inside = {(0, 1), (0, 4), (1, 0), (1, 1), (1, 3), (1, 4), (2, 1), (2, 2), (2, 3), (3, 1),
              (3, 2), (3, 3), (3, 4), (4, 0), (4, 1)}
    n = 5
    cell = s / n
    shown = {(0, 0), (0, 2), (1, 2), (1, 4), (2, 0), (2, 2), (2, 4), (3, 0), (3, 3), (4, 1),
             (4, 3), (0, 4)}

    def count(r, c):
        k = 0
        for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            if ((r, c) in inside) != ((r + dr, c + dc) in inside):
                k += 1
        return k

    out = [rrect(x, y, s, s, 0, f'fill="{IVORY}"')]
    for r, c in shown:
        out.append(digit(x + (c + 0.5) * cell, y + (r + 0.5) * cell, str(count(r, c)), cell * 0.5))
    w = cell * 0.09
    for r in range(n):
        for c in range(n):
            if (r, c) not in inside:
                continue
            x0, y0 = x + c * cell, y + r * cell
            for dr, dc, x1, y1, x2, y2 in ((-1, 0, 0, 0, 1, 0), (1, 0, 0, 1, 1, 1),
                                           (0, -1, 0, 0, 0, 1), (0, 1, 1, 0, 1, 1)):
                if (r + dr, c + dc) not in inside:
                    out.append(f'<line x1="{f(x0 + x1 * cell)}" y1="{f(y0 + y1 * cell)}" '
                               f'x2="{f(x0 + x2 * cell)}" y2="{f(y0 + y2 * cell)}" stroke="{LOOP}" '
                               f'stroke-width="{f(w)}" stroke-linecap="round"/>')
    for r in range(n + 1):
        for c in range(n + 1):
            out.append(f'<circle cx="{f(x + c * cell)}" cy="{f(y + r * cell)}" r="{f(cell * 0.06)}" '
                       f'fill="{PENCIL}"/>')
    return "".join(out)


def hashiwokakero(x, y, s):
    # Islands on a 7 x 7 lattice; each number is the count of its bridges.
    islands = {"a": (0, 0), "b": (0, 4), "c": (0, 6), "d": (2, 0), "e": (2, 3), "f": (2, 6),
               "g": (4, 3), "h": (4, 5), "i": (6, 0), "j": (6, 5)}
    bridges = [("a", "b", 2), ("b", "c", 1), ("a", "d", 1), ("c", "f", 2), ("d", "e", 2),
               ("e", "f", 1), ("e", "g", 1), ("g", "h", 2), ("d", "i", 2), ("i", "j", 1),
               ("h", "j", 1), ("b", "e", 0)]
    n = 7
    cell = s / n
    pos = {k: (x + (c + 0.5) * cell, y + (r + 0.5) * cell) for k, (r, c) in islands.items()}
    counts = {k: 0 for k in islands}
    out = [rrect(x, y, s, s, 0, f'fill="{IVORY}"')]
    for a, b, k in bridges:
        counts[a] += k
        counts[b] += k
        (x1, y1), (x2, y2) = pos[a], pos[b]
        horizontal = y1 == y2
        offsets = [0] if k == 1 else [-cell * 0.1, cell * 0.1] if k == 2 else []
        for o in offsets:
            dx, dy = (0, o) if horizontal else (o, 0)
            out.append(f'<line x1="{f(x1 + dx)}" y1="{f(y1 + dy)}" x2="{f(x2 + dx)}" y2="{f(y2 + dy)}" '
                       f'stroke="{PENCIL}" stroke-width="{f(cell * 0.07)}"/>')
    for k, (cx, cy) in pos.items():
        out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(cell * 0.4)}" fill="{IVORY}" '
                   f'stroke="{PENCIL}" stroke-width="{f(cell * 0.07)}"/>')
        out.append(digit(cx, cy, str(counts[k]), cell * 0.48))
    return "".join(out)


def nurikabe(x, y, s):
    # '#' sea, '.' island; each island shows its size in one of its cells.
    rows = ["#.##.",
            "###..",
            "..#..",
            ".####",
            "##..."]
    numbers = {(0, 1): 1, (1, 4): 5, (2, 0): 3, (4, 3): 3}
    n = 5
    cell = s / n
    out = []
    for r, row in enumerate(rows):
        for c, ch in enumerate(row):
            fill = SHADED if ch == "#" else IVORY
            out.append(rrect(x + c * cell, y + r * cell, cell, cell, 0, f'fill="{fill}"'))
    for (r, c), v in numbers.items():
        out.append(digit(x + (c + 0.5) * cell, y + (r + 0.5) * cell, str(v), cell * 0.55))
    out.append(grid_lines(x, y, n, cell))
    return "".join(out)


def masyu(x, y, s):
    # A loop through cell centres; white pearls where it runs straight, black where it turns.
    path = [(0, 0), (0, 1), (0, 2), (0, 3), (0, 4), (1, 4), (2, 4), (3, 4), (4, 4), (4, 3),
            (4, 2), (3, 2), (2, 2), (2, 1), (3, 1), (4, 1), (4, 0), (3, 0), (2, 0), (1, 0)]
    white = {(0, 2), (2, 4), (4, 3), (3, 0)}
    black = {(0, 4), (4, 4), (2, 2), (4, 0)}
    n = 5
    cell = s / n
    out = [rrect(x, y, s, s, 0, f'fill="{IVORY}"'), grid_lines(x, y, n, cell, stroke="#8a7a62")]
    pts = " ".join(f"{f(x + (c + 0.5) * cell)},{f(y + (r + 0.5) * cell)}" for r, c in path)
    out.append(f'<polygon points="{pts}" fill="none" stroke="{LOOP}" stroke-width="{f(cell * 0.1)}" '
               f'stroke-linejoin="round"/>')
    for (r, c) in white | black:
        fill = IVORY if (r, c) in white else PENCIL
        out.append(f'<circle cx="{f(x + (c + 0.5) * cell)}" cy="{f(y + (r + 0.5) * cell)}" '
                   f'r="{f(cell * 0.3)}" fill="{fill}" stroke="{PENCIL}" stroke-width="{f(cell * 0.06)}"/>')
    return "".join(out)


BOARDS = {"sudoku": sudoku, "kakuro": kakuro, "slitherlink": slitherlink,
          "hashiwokakero": hashiwokakero, "nurikabe": nurikabe, "masyu": masyu}


# --- shared frames ---------------------------------------------------------------------------

def card_defs():
    return (lin("rim", 0, 0, 0, 1, (0, BRASS_LIGHT), (0.4, BRASS), (1, BRASS_DARK)) +
            lin("paper", 0, 0, 0, 1, (0, "#f4ead0"), (1, "#dcc598")) +
            rad("paperglow", 0.5, 0.4, 0.8, (0.5, "#fff", 0), (1, "#7a5522", 0.35)) +
            blur("cardshadow", 4))


def card_face(x, y, w, h, r=10):
    """A parchment card in a gilt rim."""
    return (rrect(x, y, w, h, r, 'fill="url(#rim)"') +
            rrect(x + 3, y + 3, w - 6, h - 6, r - 2, f'fill="{INK}"') +
            rrect(x + 4.5, y + 4.5, w - 9, h - 9, r - 3, 'fill="url(#paper)"') +
            rrect(x + 4.5, y + 4.5, w - 9, h - 9, r - 3, 'fill="url(#paperglow)"') +
            rrect(x + 9, y + 9, w - 18, h - 18, max(1, r - 6),
                  f'fill="none" stroke="{BRASS_DARK}" stroke-opacity="0.45" stroke-width="0.8"'))


def plaque1x(W, H, caption, over=False, size=None):
    """A parchment plaque of W x H pixels with a dark caption; brighter under the pointer."""
    pad = 3
    b = plaque_layers(W, H, pad, halo=2, rule=False)
    size = size or (H - 2 * pad) * 0.46
    b.append(label(W / 2, H / 2 + size * 0.36, caption, size, CAPTION_INK))
    return svg(W, H, "".join(b), plaque_defs(over))


def arrow_button(direction):
    """A tall gilt-rimmed slate key with a chevron, for paging the launcher's row."""
    W, H = 56, 100
    tip = -9 if direction == "left" else 9  # the chevron points the way the row goes
    cx, cy = W / 2, H / 2
    chevron = [(cx - tip, cy - 18), (cx + tip, cy), (cx - tip, cy + 18)]
    pts = " ".join(f"{f(px)},{f(py)}" for px, py in chevron)
    defs = (lin("rim", 0, 0, 0, 1, (0, BRASS_LIGHT), (0.5, BRASS), (1, BRASS_DARK)) +
            lin("slate", 0, 0, 0, 1, (0, "#2a4150"), (1, "#152229")) + blur("drop", 2))
    body = (rrect(4, 6, W - 8, H - 8, 12, 'fill="#000" fill-opacity="0.5" filter="url(#drop)"') +
            rrect(3, 3, W - 6, H - 8, 12, 'fill="url(#rim)"') +
            rrect(5.5, 5.5, W - 11, H - 13, 10, f'fill="{INK}"') +
            rrect(7, 7, W - 14, H - 16, 9, 'fill="url(#slate)"') +
            tesserae_strip(12, H - 20, W - 24, 5, 3, 2 if direction == "left" else 4) +
            f'<polyline points="{pts}" fill="none" stroke="{BRASS_LIGHT}" stroke-width="6" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(W, H, body, defs)


# --- the launcher (1x) -----------------------------------------------------------------------

def launcher_background():
    W, H = 1024, 768
    defs = (wood_defs(21) +
            lin("wallshade", 0, 0, 0, 1, (0, "#000", 0.35), (0.5, "#000", 0), (1, "#000", 0.45)) +
            rad("vig", 0.5, 0.45, 0.75, (0.55, "#000", 0), (1, "#000", 0.5)) +
            lin("rim", 0, 0, 0, 1, (0, BRASS_LIGHT), (0.3, BRASS), (0.7, BRASS_DARK), (1, "#5e4018")) +
            lin("stone", 0, 0, 0, 1, (0, "#22343f"), (1, "#152229")) +
            lin("glow", 0, 0, 0, 1, (0, "#ffe7a0", 0.08), (1, "#ffe7a0", 0)))
    b = [rrect(0, 0, W, H, 0, 'fill="#3a2616"'),
         rrect(0, 0, W, H, 0, 'filter="url(#grain)" opacity="0.8"'),
         rrect(0, 0, W, H, 0, 'filter="url(#grain2)" opacity="0.35"'),
         rrect(0, 0, W, H, 0, 'fill="url(#wallshade)"')]
    # The icon shelf: a slate band in a gilt rim behind the row (x 162-862, icons y 90-190).
    b += [rrect(142, 78, 740, 124, 14, 'fill="url(#rim)"'),
          rrect(146, 82, 732, 116, 11, f'fill="{INK}"'),
          rrect(148, 84, 728, 112, 10, 'fill="url(#stone)"'),
          rrect(148, 84, 728, 112, 10, 'fill="url(#glow)"')]
    # The middle: a parchment note between the row and the button.
    b += [rrect(232, 250, 560, 190, 16, 'fill="url(#rim)"'),
          rrect(236, 254, 552, 182, 13, f'fill="{INK}"'),
          rrect(238, 256, 548, 178, 12, 'fill="#f1e3c1"'),
          tesserae_strip(262, 266, 500, 8, 34, 3),
          tesserae_strip(262, 416, 500, 8, 34, 5),
          label(512, 318, "Puzzles of pencil and paper", 26, CAPTION_INK),
          label(512, 354, "Six classics that share Tessarin's love of logic:", 17, "#4a3522",
                font=BODY_FONT),
          label(512, 380, "pick one to read about it, then come back and play.", 17, "#4a3522",
                font=BODY_FONT)]
    # The banner's frame (the shipped banner is 600 x 160, centred on (512, 670)); it ends
    # above the mosaic border.
    b += [rrect(196, 582, 632, 172, 16, 'fill="url(#rim)"'),
          rrect(200, 586, 624, 164, 13, f'fill="{INK}"')]
    # A mosaic border round the whole wall.
    b += [tesserae_strip(8, 8, W - 16, 10, 80, 1), tesserae_strip(8, H - 12, W - 16, 10, 80, 2)]
    for cx, cy in ((20, 40), (W - 20, 40), (20, H - 40), (W - 20, H - 40)):
        b.append(rosette(cx, cy, 9))
    b.append(rrect(0, 0, W, H, 0, 'fill="url(#vig)"'))
    return svg(W, H, "".join(b), defs)


def launcher_title():
    W, H = 300, 44
    defs = lin("gold", 0, 0, 0, 1, (0, BRASS_LIGHT), (0.6, BRASS), (1, BRASS_DARK)) + blur("ts", 1.5)
    b = (label(4, 34, "More puzzles", 32, "#000", anchor="start", extra='fill-opacity="0.6" filter="url(#ts)" transform="translate(2 2)"') +
         label(4, 34, "More puzzles", 32, "url(#gold)", anchor="start"))
    return svg(W, H, b, defs)


def icon(pid, name):
    S = 100
    defs = card_defs()
    b = [card_face(1, 1, S - 2, S - 2, 10)]
    board = 64
    b.append(BOARDS[pid]((S - board) / 2, 11, board))
    b.append(label(S / 2, 91, name if len(name) < 12 else "Hashi", 11, CAPTION_INK))
    return svg(S, S, "".join(b), defs)


def banner():
    W, H = 600, 160
    defs = (card_defs() + lin("slate", 0, 0, 0, 1, (0, "#2a4150"), (1, "#152229")))
    b = [rrect(0, 0, W, H, 12, 'fill="url(#rim)"'),
         rrect(3, 3, W - 6, H - 6, 10, f'fill="{INK}"'),
         rrect(5, 5, W - 10, H - 10, 9, 'fill="url(#slate)"'),
         tesserae_strip(20, 14, W - 40, 8, 40, 4),
         tesserae_strip(20, H - 22, W - 40, 8, 40, 6)]
    # Three small boards, fanned, on the left.
    for k, pid in enumerate(("sudoku", "slitherlink", "masyu")):
        cx = 70 + k * 34
        b.append(f'<g transform="rotate({(k - 1) * 8} {cx} 80)">'
                 f'{card_face(cx - 36, 44, 72, 72, 6)}{BOARDS[pid](cx - 26, 54, 52)}</g>')
    b.append(label(400, 72, "What is a logic puzzle?", 28, BRASS_LIGHT))
    b.append(label(400, 106, "Read how pencil puzzles came to be", 17, IVORY, font=BODY_FONT))
    b.append(label(400, 128, "and why their solutions are never guessed.", 17, IVORY, font=BODY_FONT))
    return svg(W, H, "".join(b), defs)


# --- the carousel (1x) -----------------------------------------------------------------------

def carousel_background():
    W, H = 1024, 768
    defs = (wood_defs(31) +
            lin("wallshade", 0, 0, 0, 1, (0, "#000", 0.3), (0.6, "#000", 0), (1, "#000", 0.5)) +
            rad("vig", 0.35, 0.45, 0.8, (0.5, "#000", 0), (1, "#000", 0.55)) +
            lin("gold", 0, 0, 0, 1, (0, BRASS_LIGHT), (0.6, BRASS), (1, BRASS_DARK)) +
            lin("stone", 0, 0, 0, 1, (0, "#22343f"), (1, "#152229")) + blur("ts", 1.5) +
            lin("sheet", 0, 0, 0, 1, (0, "#f6efdc"), (1, "#e2d4b4")) +
            lin("lacquer", 0, 0, 0, 1, (0, "#3f7f86"), (0.5, TEAL), (1, "#1d3f47")) +
            rad("lamp", 0.5, 0.5, 0.5, (0, "#ffe7a0", 0.16), (1, "#ffe7a0", 0)))
    b = [rrect(0, 0, W, H, 0, 'fill="#3a2616"'),
         rrect(0, 0, W, H, 0, 'filter="url(#grain)" opacity="0.8"'),
         rrect(0, 0, W, H, 0, 'filter="url(#grain2)" opacity="0.35"'),
         rrect(0, 0, W, H, 0, 'fill="url(#wallshade)"'),
         # a slate shelf under the row of cards, and one for the buttons
         rrect(0, 530, W, 14, 0, 'fill="url(#gold)"'),
         rrect(0, 544, W, 224, 0, 'fill="url(#stone)"'),
         rrect(0, 544, W, 6, 0, 'fill="#000" fill-opacity="0.35"'),
         desk(),
         tesserae_strip(8, 8, W - 16, 10, 80, 3),
         tesserae_strip(8, H - 18, W - 16, 10, 80, 4),
         label(42, 92, "More puzzles", 44, "#000", anchor="start",
               extra='fill-opacity="0.6" filter="url(#ts)" transform="translate(2 2)"'),
         label(42, 92, "More puzzles", 44, "url(#gold)", anchor="start"),
         label(44, 124, "Classics of pencil and paper. Click a card to read about it.", 18,
               IVORY, anchor="start", font=BODY_FONT, extra='fill-opacity="0.85"')]
    b.append(rrect(0, 0, W, H, 0, 'fill="url(#vig)"'))
    return svg(W, H, "".join(b), defs)


LATIN = [[1, 2, 3, 4], [3, 4, 1, 2], [2, 1, 4, 3], [4, 3, 2, 1]]  # the square on the desk


def pencil(x, y, length, angle):
    """A sharpened pencil lying on the desk, its point at (x, y), turned by angle degrees."""
    w = 12
    body = length - 40
    return (f'<g transform="translate({f(x)} {f(y)}) rotate({f(angle)})">'
            f'<rect x="6" y="{f(-w / 2 + 4)}" width="{f(length - 4)}" height="{f(w)}" rx="3" '
            f'fill="#000" fill-opacity="0.45" filter="url(#ts)"/>'
            # the cone of bare wood and the graphite point
            f'<path d="M0,0 L22,{f(-w / 2)} L22,{f(w / 2)} Z" fill="#d9b98a"/>'
            f'<path d="M0,0 L7,-1.9 L7,1.9 Z" fill="{PENCIL}"/>'
            # the painted body, its facets, the brass ferrule and the eraser
            f'<rect x="22" y="{f(-w / 2)}" width="{f(body)}" height="{f(w)}" fill="url(#lacquer)"/>'
            f'<rect x="22" y="{f(-w / 2 + 4)}" width="{f(body)}" height="1" fill="#fff" fill-opacity="0.25"/>'
            f'<rect x="22" y="{f(w / 2 - 4)}" width="{f(body)}" height="1" fill="#000" fill-opacity="0.2"/>'
            f'<rect x="{f(22 + body)}" y="{f(-w / 2)}" width="10" height="{f(w)}" fill="url(#gold)"/>'
            f'<rect x="{f(32 + body)}" y="{f(-w / 2)}" width="10" height="{f(w)}" rx="3" fill="#c98a78"/>'
            '</g>')


def squared_sheet(cx, cy, w, h, angle, worked):
    """A sheet of squared paper centred on (cx, cy), turned by angle degrees; when worked,
    a little number square is being solved on it in pencil, with notes beside it."""
    x, y = -w / 2, -h / 2
    b = [rrect(x + 3, y + 5, w, h, 2, 'fill="#000" fill-opacity="0.5" filter="url(#ts)"'),
         rrect(x, y, w, h, 2, 'fill="url(#sheet)"')]
    step = 12
    for i in range(1, int(w / step)):
        b.append(f'<line x1="{f(x + i * step)}" y1="{f(y)}" x2="{f(x + i * step)}" y2="{f(y + h)}" '
                 f'stroke="#6f8fa6" stroke-opacity="0.28" stroke-width="0.7"/>')
    for i in range(1, int(h / step)):
        b.append(f'<line x1="{f(x)}" y1="{f(y + i * step)}" x2="{f(x + w)}" y2="{f(y + i * step)}" '
                 f'stroke="#6f8fa6" stroke-opacity="0.28" stroke-width="0.7"/>')
    if worked:
        gx, gy, cell = x + 24, y + 13, 30
        for r, row in enumerate(LATIN):
            for c, n in enumerate(row):
                if (r + 2 * c) % 3 == 2:
                    continue  # still to be found
                ink = PENCIL if (r + c) % 2 == 0 else "#5b5048"
                b.append(digit(gx + (c + 0.5) * cell, gy + (r + 0.5) * cell, str(n), 17, ink))
        b.append(grid_lines(gx, gy, 4, cell, 2))
        # notes in pencil: a few lines of writing and a tick
        nx = gx + 4 * cell + 28
        for k, length in enumerate((118, 96, 124, 70)):
            ly = gy + 14 + k * 24
            pts = " ".join(f"{f(nx + t)},{f(ly + 1.6 * math.sin(t / 5.5 + k))}"
                           for t in range(0, length + 1, 3))
            b.append(f'<polyline points="{pts}" fill="none" stroke="{PENCIL}" stroke-opacity="0.55" '
                     f'stroke-width="1.3" stroke-linecap="round"/>')
        tx, ty = nx + 84, gy + 3 * 24 + 20
        b.append(f'<path d="M{f(tx)},{f(ty)} l6,7 l14,-16" fill="none" stroke="{LOOP}" '
                 f'stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>')
    return f'<g transform="translate({f(cx)} {f(cy)}) rotate({f(angle)})">{"".join(b)}</g>'


def desk():
    """What lies on the slate under the row of cards, between Back and the paging buttons:
    two sheets of squared paper, one with a puzzle being worked, a pencil and an eraser, in a
    pool of lamplight; and under the paging buttons, a word on the arrow keys."""
    return "".join([
        f'<ellipse cx="425" cy="658" rx="300" ry="110" fill="url(#lamp)"/>',
        squared_sheet(458, 656, 310, 144, 4, False),
        squared_sheet(420, 658, 330, 146, -2.5, True),
        pencil(446, 732, 196, -9),
        f'<g transform="translate(232 702) rotate(-8)">'
        + rrect(2, 4, 46, 22, 4, 'fill="#000" fill-opacity="0.45" filter="url(#ts)"')
        + rrect(0, 0, 46, 22, 4, 'fill="#e6d3b5"')
        + rrect(0, 0, 16, 22, 4, 'fill="#6f8fa6"')
        + rrect(0, 16, 46, 6, 3, 'fill="#000" fill-opacity="0.15"') + '</g>',
        label(820, 724, "The arrow keys turn the row too.", 15, IVORY, font=BODY_FONT,
              extra='fill-opacity="0.7"'),
    ])


def carousel_card(pid, name, about):
    W, H = 400, 280
    defs = card_defs()
    b = [rrect(6, 8, W - 8, H - 8, 14, 'fill="#000" fill-opacity="0.45" filter="url(#cardshadow)"'),
         card_face(2, 2, W - 8, H - 8, 14),
         label((W - 4) / 2, 44, name, 28, CAPTION_INK),
         BOARDS[pid]((W - 4) / 2 - 85, 60, 170),
         label((W - 4) / 2, 256, about, 14, "#4a3522", font=BODY_FONT)]
    return svg(W, H, "".join(b), defs)


def carousel_button(caption, over, width=150):
    return plaque1x(width, 44, caption, over, 19)


def read_label(over):
    return plaque1x(170, 32, "Read about it", over, 15)


# --- the newsletter panel (2x, drawn at 0.5) ---------------------------------------------------

NL_W, NL_H = 560, 420                 # units; centred on the screen: x 232-792, y 174-594
NL_X, NL_Y = 512 - NL_W / 2, 384 - NL_H / 2
NAME_BOX = (388, 374, 300, 30)         # the entry boxes the game outlines (screen units)
MAIL_BOX = (388, 420, 300, 30)


def newsletter_panel():
    defs = panel_defs(41)
    b = [panel_body(NL_W, NL_H, 18)]
    for bx, by, bw, bh in (NAME_BOX, MAIL_BOX):
        b.append(inset(bx - NL_X - 1, by - NL_Y - 1, bw + 2, bh + 2, 4))
    # A fine gilt rule between the letter's words and the form.
    b.append(rrect(NL_W / 2 - 120, 352 - NL_Y, 240, 1.5, 0.75,
                   f'fill="{BRASS}" fill-opacity="0.5"'))
    return svg(NL_W * 2, NL_H * 2, f'<g transform="scale(2)">{"".join(b)}</g>', defs)


def main():
    for pid, name, _url, about in PUZZLES:
        write(f"launcher/package/{pid}.png", icon(pid, name))
        write(f"gui/more/{pid}.png", carousel_card(pid, name, about))
    write("launcher/background.jpg", launcher_background())
    write("launcher/moreGames.png", launcher_title())
    write("launcher/left.png", arrow_button("left"))
    write("launcher/right.png", arrow_button("right"))
    write("launcher/play.png", plaque1x(200, 56, "Play Tessarin", False, 21))
    write("launcher/back.png", plaque1x(200, 56, "Back", False, 22))
    write("launcher/package/banner.png", banner())
    write("gui/more/back.jpg", carousel_background())
    write("gui/more/read.png", read_label(False))
    write("gui/more/read2.png", read_label(True))
    for key, caption in (("exit", "Back"), ("prev", "Previous"), ("next", "Next")):
        write(f"gui/more/en/{key}.png", carousel_button(caption, False))
        write(f"gui/more/en/{key}-over.png", carousel_button(caption, True))
    write("newsletter.off/panel.png", newsletter_panel())


if __name__ == "__main__":
    main()
