#!/usr/bin/env python3
"""Writes the picture sources of the title screen's frames and buttons and of the mode
picker, as SVG files under content/gfx/gui/titleScreen/ and content/gfx/gui/pickTryb/.

Every picture is drawn in screen units and stored at twice that (2x), like most of the
game's art. The SVG files are what the build renders and what gets edited afterwards;
rerunning this script writes them anew, the same every time.
Run: python3 tools/art/menus.py
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # leave no caches beside the sources

sys.path.insert(0, os.path.dirname(__file__))
from tilekit import (AMBER, BRASS, BRASS_DARK, BRASS_LIGHT, INK, IVORY, SLATE_DARK, TEAL,  # noqa: E402
                     TEAL_LIGHT, blur, f, lin, rad, rrect, svg)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
TITLE = "gfx/gui/titleScreen"
PICKER = "gfx/gui/pickTryb"

TERRACOTTA = "#b8603f"
CREAM = "#f3e6c8"


def at2x(w, h, body, defs=""):
    """A picture drawn in units w x h and stored at twice that."""
    return svg(w * 2, h * 2, f'<g transform="scale(2)">{body}</g>', defs)


def glaze_defs(over, prefix=""):
    """The teal glaze of a button face, lighter under the pointer, and its brass rim."""
    top, bot = ("#56a0a6", "#275a68") if over else ("#3a6a73", "#1b3a47")
    return (lin(prefix + "face", 0, 0, 0, 1, (0, top), (1, bot)) +
            lin(prefix + "rim", 0, 0, 0, 1, (0, BRASS_LIGHT), (0.5, BRASS), (1, BRASS_DARK)) +
            rad(prefix + "sheen", 0.3, 0.1, 0.7, (0, "#fff", 0.28 if over else 0.2), (1, "#fff", 0)) +
            blur(prefix + "sd", 1.8) + blur(prefix + "gl", 3.5))


def tesserae_row(x, y, w, h, n, seed):
    """A row of small glazed tiles: teal, now and then amber or terracotta."""
    out = []
    gap = 1.2
    cw = (w - gap * (n + 1)) / n
    for i in range(n):
        k = (i * 7 + seed * 5) % 9
        c = AMBER if k == 2 else TERRACOTTA if k == 6 else (TEAL, "#27485a", "#305a6d", TEAL_LIGHT)[(i + seed) % 4]
        tx = x + gap + i * (cw + gap)
        out.append(rrect(tx, y + gap, cw, h - 2 * gap, 1, f'fill="{c}"'))
        out.append(rrect(tx + cw * 0.15, y + gap + 0.7, cw * 0.55, 0.9, 0.4, 'fill="#fff" fill-opacity="0.2"'))
    return rrect(x, y, w, h, 1.5, f'fill="{INK}"') + "".join(out)


def stud(cx, cy, r):
    """A round amber stud in a brass ring."""
    return (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r + 1.2)}" fill="{INK}"/>'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{BRASS}"/>'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.62)}" fill="{AMBER}"/>'
            f'<circle cx="{f(cx - r * 0.25)}" cy="{f(cy - r * 0.25)}" r="{f(r * 0.22)}" fill="#fff" fill-opacity="0.55"/>')


def rosette(cx, cy, r):
    """A mosaic rosette: glazed petals round an amber heart."""
    out = [f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r + 1.5)}" fill="{INK}"/>',
           f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{BRASS_DARK}"/>']
    for i in range(8):
        a = i * math.pi / 4
        px, py = cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.62
        out.append(f'<circle cx="{f(px)}" cy="{f(py)}" r="{f(r * 0.32)}" fill="{TEAL_LIGHT if i % 2 else TEAL}"/>')
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.3)}" fill="{AMBER}"/>')
    out.append(f'<circle cx="{f(cx - r * 0.1)}" cy="{f(cy - r * 0.1)}" r="{f(r * 0.1)}" fill="#fff" fill-opacity="0.5"/>')
    return "".join(out)


# --- the title screen's buttons ----------------------------------------------------------

def plaque(w, h, over, studs=True):
    """A button: a teal glazed plaque in a brass rim, w x h units with a margin of 8 for
    its shadow and, under the pointer, a warm glow. The caption is the layout's text."""
    m = 8
    r = h * 0.32
    b = []
    if over:
        b.append(rrect(m - 3, m - 3, w + 6, h + 6, r + 3,
                       'fill="#ffe2a0" fill-opacity="0.6" filter="url(#gl)"'))
    b += [rrect(m, m + 2.5, w, h, r, 'fill="#000" fill-opacity="0.45" filter="url(#sd)"'),
          rrect(m, m, w, h, r, 'fill="url(#rim)"'),
          rrect(m + 3.5, m + 3.5, w - 7, h - 7, r - 3, f'fill="{INK}"'),
          rrect(m + 5, m + 5, w - 10, h - 10, r - 4, 'fill="url(#face)"'),
          rrect(m + 5, m + 5, w - 10, (h - 10) * 0.5, r - 4, 'fill="url(#sheen)"'),
          rrect(m + 1.5, m + 1.2, w - 3, h - 3, r - 1, 'fill="none" stroke="#fff8e0" '
                'stroke-opacity="0.55" stroke-width="0.8"')]
    if studs:
        b.append(stud(m + r * 0.75, m + h / 2, h * 0.11))
        b.append(stud(m + w - r * 0.75, m + h / 2, h * 0.11))
    return at2x(w + 2 * m, h + 2 * m, "".join(b), glaze_defs(over))


def exit_button(over):
    """The quit button: a round teal tile with a cream cross, 44 units across."""
    s = 60
    c = s / 2
    b = []
    if over:
        b.append(f'<circle cx="{c}" cy="{c}" r="25" fill="#ffe2a0" fill-opacity="0.6" filter="url(#gl)"/>')
    b += [f'<circle cx="{c}" cy="{c + 2}" r="22" fill="#000" fill-opacity="0.45" filter="url(#sd)"/>',
          f'<circle cx="{c}" cy="{c}" r="22" fill="url(#rim)"/>',
          f'<circle cx="{c}" cy="{c}" r="18.5" fill="{INK}"/>',
          f'<circle cx="{c}" cy="{c}" r="17" fill="url(#face)"/>',
          f'<circle cx="{c}" cy="{c}" r="17" fill="url(#sheen)"/>']
    d = f"M{c - 7},{c - 7} L{c + 7},{c + 7} M{c + 7},{c - 7} L{c - 7},{c + 7}"
    b.append(f'<path d="{d}" stroke="{INK}" stroke-width="7.5" stroke-linecap="round"/>')
    b.append(f'<path d="{d}" stroke="{"#fff6dc" if over else CREAM}" stroke-width="4.5" stroke-linecap="round"/>')
    return at2x(s, s, "".join(b), glaze_defs(over))


# --- the title screen's frames ----------------------------------------------------------

def ramka_gora():
    """The top frame, against the top right corner: a brass-edged mosaic band along the top
    edge that ends in a round brass seat for the quit button, which sits centred on
    (984, 40). The seat hangs from the band as a medallion: nothing runs down the side, so
    the pillar's capital below stays clear."""
    W, H = 190, 76
    defs = (lin("band", 0, 0, 0, 1, (0, "#23384a"), (1, SLATE_DARK)) +
            lin("brassv", 0, 0, 0, 1, (0, BRASS_LIGHT), (0.5, BRASS), (1, BRASS_DARK)) +
            lin("brassh", 0, 0, 1, 0, (0, BRASS_DARK), (0.5, BRASS_LIGHT), (1, BRASS)) +
            rad("seat", 0.5, 0.5, 0.5, (0.55, "#0d161d"), (1, "#1c2c36")) + blur("sd", 2))
    b = []
    band = 20  # thickness of the band along the top
    cx, cy = W - 40, 40  # the seat's centre
    # The band's outline: along the top edge from the left tip to the corner, and back
    # along its lower edge to the seat, which covers the band's end.
    outline = f"M0,0 H{W} V{band} H{cx} H14 Q4,{band} 0,{band - 8} Z"
    b.append(f'<path d="{outline}" fill="#000" fill-opacity="0.35" filter="url(#sd)" transform="translate(-1,2)"/>')
    b.append(f'<circle cx="{cx}" cy="{cy}" r="31" fill="#000" fill-opacity="0.4" filter="url(#sd)" transform="translate(-1,2.5)"/>')
    b.append(f'<path d="{outline}" fill="url(#band)"/>')
    # Tesserae along the band, up to the seat.
    for i in range(13):
        x = 18 + i * 10.4
        if x > cx - 34:
            break
        c = AMBER if i % 5 == 2 else TERRACOTTA if i % 7 == 4 else (TEAL, "#305a6d", TEAL_LIGHT)[i % 3]
        b.append(rrect(x, 5, 8.6, 9.5, 1.2, f'fill="{c}"'))
    # The brass lower edge of the band, from the left tip to the seat.
    edge = f"M0,{band - 8} Q4,{band} 14,{band} H{cx - 20}"
    b.append(f'<path d="{edge}" fill="none" stroke="{INK}" stroke-width="5"/>')
    b.append(f'<path d="{edge}" fill="none" stroke="url(#brassh)" stroke-width="3"/>')
    # The seat for the quit button: a brass ring round a dark well, with a collar where
    # it meets the band.
    b.append(f'<circle cx="{cx}" cy="{cy}" r="30" fill="{INK}"/>')
    b.append(f'<circle cx="{cx}" cy="{cy}" r="28" fill="url(#brassv)"/>')
    b.append(f'<circle cx="{cx}" cy="{cy}" r="25" fill="url(#seat)"/>')
    for k in range(12):
        a = k * math.pi / 6
        b.append(f'<circle cx="{f(cx + math.cos(a) * 26.5)}" cy="{f(cy + math.sin(a) * 26.5)}" r="1.1" fill="{BRASS_DARK}"/>')
    b.append(stud(22, band - 2, 3.2))
    return at2x(W, H, "".join(b), defs)


def ramka_dol():
    """The bottom frame: a low arched plaque of glazed tiles on the terrace's bottom band,
    brass-edged, with a rosette at its crown."""
    W, H = 560, 84
    defs = (lin("plate", 0, 0, 0, 1, (0, "#27485a"), (1, SLATE_DARK)) +
            lin("brassv", 0, 0, 0, 1, (0, BRASS_LIGHT), (0.5, BRASS), (1, BRASS_DARK)) +
            blur("sd", 2.2))
    top = 22  # the arch's height above the plaque's ends
    arch = f"M0,{H} V{top + 18} Q{W / 2},{-top + 18} {W},{top + 18} V{H} Z"
    b = [f'<path d="{arch}" fill="#000" fill-opacity="0.35" filter="url(#sd)" transform="translate(0,-2)"/>',
         f'<path d="{arch}" fill="{INK}"/>',
         f'<path d="M4,{H} V{top + 20} Q{W / 2},{-top + 24} {W - 4},{top + 20} V{H} Z" fill="url(#brassv)"/>',
         f'<path d="M9,{H} V{top + 23} Q{W / 2},{-top + 30} {W - 9},{top + 23} V{H} Z" fill="{INK}"/>',
         f'<path d="M11,{H} V{top + 24} Q{W / 2},{-top + 32} {W - 11},{top + 24} V{H} Z" fill="url(#plate)"/>']
    # Courses of tesserae following the arch.
    clip = f'<clipPath id="inside"><path d="M12,{H} V{top + 25} Q{W / 2},{-top + 33} {W - 12},{top + 25} V{H} Z"/></clipPath>'
    rows = []
    for r in range(6):
        y0 = 16 + r * 11
        for i in range(40):
            x = 14 + i * 13.4 - (6.7 if r % 2 else 0)
            k = (i * 5 + r * 3) % 11
            c = AMBER if k == 4 else BRASS if k == 9 else TERRACOTTA if k == 1 else (TEAL, "#27485a", "#305a6d", TEAL_LIGHT)[(i + r) % 4]
            rows.append(rrect(x, y0, 11.6, 9.4, 1.2, f'fill="{c}" fill-opacity="0.92"'))
    b.append(f'<g clip-path="url(#inside)">{"".join(rows)}</g>')
    b.append(rosette(W / 2, 30, 15))
    b.append(stud(26, top + 34, 4))
    b.append(stud(W - 26, top + 34, 4))
    return at2x(W, H, "".join(b), defs + clip)


# --- the mode picker --------------------------------------------------------------------

PANEL_W, PANEL_H = 480, 452   # centred on (512, 384): x 272-752, y 158-610; it hides the logo
WELL_W = 184  # the wells under the mode buttons hold the labels and a row of ten markers


def picker_panel():
    """The mode picker's panel: a walnut board in a brass frame, with a header band for the
    title (y 200 on the screen) and two wells under the mode buttons for their labels and
    stage markers (labels y 480, markers y 530; columns x 392 and 633). The wells stand
    well inside the frame and wide enough for the longer label and the marker row."""
    W, H = PANEL_W, PANEL_H
    ox, oy = 512 - W / 2, 384 - H / 2  # the panel's top left on the screen

    def sx(x):
        return x - ox

    def sy(y):
        return y - oy

    defs = (lin("wood", 0, 0, 0, 1, (0, "#4a3220"), (1, "#2e1e12")) +
            lin("rimv", 0, 0, 0, 1, (0, BRASS_LIGHT), (0.5, BRASS), (1, BRASS_DARK)) +
            lin("well", 0, 0, 0, 1, (0, "#0d161d"), (1, "#1c2c36")) +
            lin("head", 0, 0, 0, 1, (0, "#23384a"), (1, SLATE_DARK)) +
            rad("vign", 0.5, 0.45, 0.75, (0.6, "#000", 0), (1, "#000", 0.4)) +
            '<filter id="grain" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
            '<feTurbulence type="fractalNoise" baseFrequency="0.01 0.2" numOctaves="3" seed="7"/>'
            '<feColorMatrix type="matrix" values="0 0 0 0 0.55 0 0 0 0 0.36 0 0 0 0 0.2 2 0 0 0 -1.1"/>'
            '</filter>' + blur("sd", 3))
    m = 4  # margin for the frame's shadow
    b = [rrect(m, m + 3, W - 2 * m, H - 2 * m, 22, 'fill="#000" fill-opacity="0.5" filter="url(#sd)"'),
         rrect(m, m, W - 2 * m, H - 2 * m, 22, 'fill="url(#rimv)"'),
         rrect(m + 4, m + 4, W - 2 * m - 8, H - 2 * m - 8, 18, f'fill="{INK}"'),
         rrect(m + 6, m + 6, W - 2 * m - 12, H - 2 * m - 12, 16, 'fill="url(#wood)"'),
         rrect(m + 6, m + 6, W - 2 * m - 12, H - 2 * m - 12, 16, 'fill="#000" filter="url(#grain)" opacity="0.5"'),
         rrect(m + 6, m + 6, W - 2 * m - 12, H - 2 * m - 12, 16, 'fill="url(#vign)"')]
    # The header band behind the title.
    hy0, hy1 = sy(166), sy(250)
    b.append(rrect(m + 6, hy0, W - 2 * m - 12, hy1 - hy0, 12, 'fill="url(#head)"'))
    b.append(tesserae_row(m + 22, hy1 - 1, W - 2 * m - 44, 7, 34, 2))
    b.append(f'<path d="M{m + 20},{f(hy1 - 2)} H{W - m - 20}" stroke="{BRASS}" stroke-width="1.2"/>')
    # Wells for the labels and markers of both modes.
    for cx in (392, 633):
        x0 = sx(cx) - WELL_W / 2
        b.append(rrect(x0 - 1, sy(470) - 1, WELL_W + 2, 80, 10, f'fill="{INK}"'))
        b.append(rrect(x0, sy(470), WELL_W, 78, 9, 'fill="url(#well)"'))
        b.append(rrect(x0, sy(470), WELL_W, 78, 9, 'fill="none" stroke="url(#rimv)" stroke-width="1.4"'))
    # Corner studs.
    for x, y in ((m + 16, m + 16), (W - m - 16, m + 16), (m + 16, H - m - 16), (W - m - 16, H - m - 16)):
        b.append(stud(x, y, 4))
    # A frieze along the foot, with a rosette at its middle.
    b.append(tesserae_row(m + 22, sy(570), W - 2 * m - 44, 7, 34, 5))
    b.append(rosette(W / 2, sy(573.5), 11))
    return at2x(W, H, "".join(b), defs)


def marker(on):
    """A stage marker: a small square tessera, dull slate while the stage is not passed,
    glowing gold once it is. 16 units, centred."""
    s = 18
    if on:
        defs = (rad("g", 0.4, 0.35, 0.7, (0, "#fff4c0"), (0.55, "#f0c24a"), (1, "#b07a25")) + blur("gl", 1.2))
        b = [rrect(0.5, 0.5, 17, 17, 4, 'fill="#ffd970" fill-opacity="0.55" filter="url(#gl)"'),
             rrect(2, 2, 14, 14, 3, f'fill="{INK}"'),
             rrect(3, 3, 12, 12, 2.4, 'fill="url(#g)"'),
             rrect(4.5, 4, 6, 1.6, 0.8, 'fill="#fff" fill-opacity="0.7"')]
    else:
        defs = lin("g", 0, 0, 0, 1, (0, "#3a4c58"), (1, "#22303a"))
        b = [rrect(2, 2, 14, 14, 3, f'fill="{INK}"'),
             rrect(3, 3, 12, 12, 2.4, 'fill="url(#g)"'),
             rrect(3, 3, 12, 12, 2.4, f'fill="none" stroke="{BRASS_DARK}" stroke-width="0.8"'),
             rrect(4.5, 4, 6, 1.4, 0.7, 'fill="#fff" fill-opacity="0.15"')]
    return at2x(s, s, "".join(b), defs)


CARD_W, CARD_H = 176, 200


def card_frame(over):
    """The body of a mode button: a glazed plaque with a board window in its upper part;
    the name is the layout's text, under the window."""
    W, H = CARD_W, CARD_H
    m = 8
    b = []
    if over:
        b.append(rrect(m - 4, m - 4, W - 2 * m + 8, H - 2 * m + 8, 22,
                       'fill="#ffe2a0" fill-opacity="0.65" filter="url(#gl)"'))
    b += [rrect(m, m + 3, W - 2 * m, H - 2 * m, 18, 'fill="#000" fill-opacity="0.5" filter="url(#sd)"'),
          rrect(m, m, W - 2 * m, H - 2 * m, 18, 'fill="url(#rim)"'),
          rrect(m + 3.5, m + 3.5, W - 2 * m - 7, H - 2 * m - 7, 15, f'fill="{INK}"'),
          rrect(m + 5, m + 5, W - 2 * m - 10, H - 2 * m - 10, 14, 'fill="url(#face)"'),
          rrect(m + 5, m + 5, W - 2 * m - 10, (H - 2 * m - 10) * 0.4, 14, 'fill="url(#sheen)"'),
          # The window for the little board.
          rrect(W / 2 - 58, m + 14, 116, 116, 8, f'fill="{INK}"'),
          rrect(W / 2 - 56, m + 16, 112, 112, 7, 'fill="#efe4c8"')]
    return b


def kestrava_board():
    """A little Picross board: clue runs at the top and left, picture cells uncovered as
    glazed tesserae, an empty cell broken to a dot, the rest still covered."""
    W = CARD_W
    x0, y0 = W / 2 - 56 + 26, 8 + 16 + 26  # the grid's top left inside the window
    c = 16.4  # cell size
    picture = ["..#..", ".###.", "#####", ".#.#.", ".#.#."]
    shown = {(0, 2), (1, 1), (1, 2), (1, 3), (2, 0), (2, 1), (2, 2), (3, 1), (4, 1)}
    broken = {(0, 0), (0, 1), (3, 2)}
    out = []
    rows = ["1", "3", "5", "1 1", "1 1"]
    cols = ["1", "4", "3", "4", "1"]
    for r, txt in enumerate(rows):
        out.append(f'<text x="{f(x0 - 3)}" y="{f(y0 + r * c + c * 0.72)}" text-anchor="end" '
                   f'font-family="Open Sans" font-weight="bold" font-size="9.5" fill="{SLATE_DARK}">{txt}</text>')
    for k, txt in enumerate(cols):
        out.append(f'<text x="{f(x0 + k * c + c / 2)}" y="{f(y0 - 5)}" text-anchor="middle" '
                   f'font-family="Open Sans" font-weight="bold" font-size="9.5" fill="{SLATE_DARK}">{txt}</text>')
    tones = [AMBER, TERRACOTTA, "#d08a3c", BRASS]
    for r in range(5):
        for k in range(5):
            x, y = x0 + k * c, y0 + r * c
            if (r, k) in shown and picture[r][k] == "#":
                out.append(rrect(x + 0.8, y + 0.8, c - 1.6, c - 1.6, 2.4, f'fill="{tones[(r * 3 + k) % 4]}"'))
                out.append(rrect(x + 3, y + 2.2, c * 0.45, 1.6, 0.8, 'fill="#fff" fill-opacity="0.5"'))
            elif (r, k) in broken:
                out.append(rrect(x + 0.8, y + 0.8, c - 1.6, c - 1.6, 2.4, 'fill="#d9ccae"'))
                out.append(f'<circle cx="{f(x + c / 2)}" cy="{f(y + c / 2)}" r="1.8" fill="{SLATE_DARK}"/>')
            else:
                out.append(rrect(x + 0.8, y + 0.8, c - 1.6, c - 1.6, 2.4, 'fill="#5f7884"'))
                out.append(rrect(x + 0.8, y + 0.8, c - 1.6, c * 0.45, 2.4, 'fill="#fff" fill-opacity="0.12"'))
    return "".join(out)


def dovod_board():
    """A little Fill board: clue digits count their colour around them; some cells are
    painted, one is crossed out."""
    W = CARD_W
    x0, y0 = W / 2 - 50, 8 + 16 + 6
    c = 20
    paint = {(0, 1): "a", (0, 2): "a", (1, 1): "a", (1, 3): "b", (2, 3): "b", (3, 0): "b",
             (3, 3): "b", (4, 2): "a"}
    clues = {(1, 2): ("3", "a"), (2, 2): ("3", "b"), (3, 1): ("1", "b"), (4, 3): ("1", "a")}
    crossed = {(0, 4), (2, 0)}
    colours = {"a": "#2f8f8a", "b": TERRACOTTA}
    digit_col = {"a": "#1d6f6a", "b": "#9a4428"}
    out = []
    for r in range(5):
        for k in range(5):
            x, y = x0 + k * c, y0 + r * c
            if (r, k) in paint:
                out.append(rrect(x + 0.9, y + 0.9, c - 1.8, c - 1.8, 3, f'fill="{colours[paint[(r, k)]]}"'))
                out.append(rrect(x + 3.5, y + 2.6, c * 0.45, 1.8, 0.9, 'fill="#fff" fill-opacity="0.45"'))
            else:
                out.append(rrect(x + 0.9, y + 0.9, c - 1.8, c - 1.8, 3, 'fill="#d9ccae"'))
            if (r, k) in clues:
                d, col = clues[(r, k)]
                fill = "#fffaf0" if (r, k) in paint else digit_col[col]
                out.append(f'<text x="{f(x + c / 2)}" y="{f(y + c * 0.74)}" text-anchor="middle" '
                           f'font-family="Open Sans" font-weight="bold" font-size="13" fill="{fill}">{d}</text>')
            if (r, k) in crossed:
                d = f"M{f(x + 6)},{f(y + 6)} L{f(x + c - 6)},{f(y + c - 6)} M{f(x + c - 6)},{f(y + 6)} L{f(x + 6)},{f(y + c - 6)}"
                out.append(f'<path d="{d}" stroke="{SLATE_DARK}" stroke-width="2.2" stroke-linecap="round"/>')
    return "".join(out)


def mode_card(board, over):
    return at2x(CARD_W, CARD_H, "".join(card_frame(over)) + board(), glaze_defs(over))


# --- writing ----------------------------------------------------------------------------

PICTURES = [
    (f"{TITLE}/ramka-gora.png", ramka_gora),
    (f"{TITLE}/ramka-dol.png", ramka_dol),
    (f"{TITLE}/play.png", lambda: plaque(260, 70, False)),
    (f"{TITLE}/play-over.png", lambda: plaque(260, 70, True)),
    (f"{TITLE}/button.png", lambda: plaque(250, 54, False)),
    (f"{TITLE}/button-over.png", lambda: plaque(250, 54, True)),
    (f"{TITLE}/exit.png", lambda: exit_button(False)),
    (f"{TITLE}/exit-over.png", lambda: exit_button(True)),
    (f"{PICKER}/panel.png", picker_panel),
    (f"{PICKER}/off.png", lambda: marker(False)),
    (f"{PICKER}/on.png", lambda: marker(True)),
    (f"{PICKER}/kestrava.png", lambda: mode_card(kestrava_board, False)),
    (f"{PICKER}/kestrava-over.png", lambda: mode_card(kestrava_board, True)),
    (f"{PICKER}/dovod.png", lambda: mode_card(dovod_board, False)),
    (f"{PICKER}/dovod-over.png", lambda: mode_card(dovod_board, True)),
]


def main():
    for path, draw in PICTURES:
        out = os.path.join(ROOT, path + ".svg")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w") as fh:
            fh.write(draw() + "\n")
        print(os.path.normpath(out))


if __name__ == "__main__":
    main()
