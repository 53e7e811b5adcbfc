#!/usr/bin/env python3
"""Draws the pictures of the game screen around the board: the side panel of either puzzle
kind with its trays, the pause plaque, the Picross tool buttons and their sliding frame,
the palette marks, the hint buttons, the wrong-cells button, the board frame, the clue
band shading, the tutorial arrow, the hint pickup glow and the particle images.

The panel is drawn in screen units and stored at twice that (2x); it hangs from the top
right corner, spanning x 844-1024 of the 1024x768 screen. The places of the controls that
the game draws over it are fixed by the game; the trays below are drawn to fit them.
The particle list content/data/particles.dat is written from this file with --write-data;
the build stops when it no longer matches.
"""
import math
import os
import sys

from tilekit import (main, INK, TEAL, TEAL_LIGHT, BRASS, BRASS_DARK, BRASS_LIGHT, AMBER, svg, lin,
                     rad, blur, rrect, brass_gradient, f, run)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GAME = "gfx/gui/game"

PANEL_X = 844                 # the panel's left edge on the screen; its right edge is 1024
PANEL_W = 1024 - PANEL_X
CENTRE_X = 940                # the column of the controls: counter, tools, palette, hints
# On a wide display the side frame covers the screen's last 8 units (x 1016-1024): every tray
# ends, rim included, two units short of it, and the controls in the right-hand column are
# drawn a little left of their boxes' centres so that they stay inside their trays.
TRAY_RIGHT = 1014

WOOD = "#3a2616"


# --- pieces shared by the panel and the buttons ----------------------------------------

def wood_defs(seed):
    """Walnut: a dark body with long vertical grain, light and dark."""
    return (f'<filter id="grain" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
            f'<feTurbulence type="fractalNoise" baseFrequency="0.012 0.0009" numOctaves="4" seed="{seed}"/>'
            f'<feColorMatrix type="matrix" values="0 0 0 0 0.10 0 0 0 0 0.06 0 0 0 0 0.03 '
            f'2.6 0 0 0 -1.05"/></filter>'
            f'<filter id="grain2" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
            f'<feTurbulence type="fractalNoise" baseFrequency="0.03 0.002" numOctaves="3" seed="{seed + 5}"/>'
            f'<feColorMatrix type="matrix" values="0 0 0 0 0.55 0 0 0 0 0.36 0 0 0 0 0.20 '
            f'2.2 0 0 0 -1.2"/></filter>')


def tray(x, y, w, h, r=9, rim=2.2, inner="well"):
    """A recessed tray of dark stone with a gilt rim, in the current units; drawn, rim and
    shadow included, from x - rim / 2 to x + w + rim / 2."""
    return (rrect(x - rim * 0.5, y - rim * 0.2, w + rim, h + rim * 1.2, r + rim * 0.5,
                  f'fill="#000" fill-opacity="0.45"') +
            rrect(x, y, w, h, r, f'fill="url(#{inner})"') +
            rrect(x, y, w, h, r, 'fill="url(#wellshade)"') +
            rrect(x, y, w, h, r, f'fill="none" stroke="url(#rimv)" stroke-width="{f(rim)}"') +
            rrect(x + rim, y + rim, w - 2 * rim, h - 2 * rim, max(1, r - rim),
                  f'fill="none" stroke="#000" stroke-opacity="0.5" stroke-width="1"'))


def tray_defs():
    return (lin("well", 0, 0, 0, 1, (0, "#0d161d"), (1, "#1c2c36")) +
            rad("wellshade", 0.5, 0.4, 0.8, (0.6, "#000", 0), (1, "#000", 0.35)) +
            lin("rimv", 0, 0, 0, 1, (0, BRASS_LIGHT), (0.5, BRASS), (1, BRASS_DARK)))


def tesserae_strip(x, y, w, h, n, seed=0):
    """A row of small glazed tiles, teal with an amber or brass one here and there."""
    out = []
    gap = 1.2
    cw = (w - gap * (n + 1)) / n
    palette = [TEAL, "#27485a", "#305a6d", TEAL_LIGHT]
    for i in range(n):
        k = (i * 7 + seed * 3) % 11
        c = AMBER if k == 3 else BRASS if k == 8 else palette[(i + seed) % 4]
        tx = x + gap + i * (cw + gap)
        out.append(rrect(tx, y + gap, cw, h - 2 * gap, 1.2, f'fill="{c}"'))
        out.append(rrect(tx + cw * 0.15, y + gap + 0.8, cw * 0.55, 1.0, 0.5,
                         'fill="#fff" fill-opacity="0.18"'))
    return (rrect(x, y, w, h, 1.5, f'fill="{INK}"') + "".join(out))


def rosette(cx, cy, r):
    """A small mosaic rosette: a ring of glazed petals round an amber centre."""
    out = [f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r + 1.5)}" fill="{INK}"/>']
    for i in range(8):
        a = i * math.pi / 4
        px, py = cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.62
        c = TEAL_LIGHT if i % 2 else TEAL
        out.append(f'<circle cx="{f(px)}" cy="{f(py)}" r="{f(r * 0.34)}" fill="{c}"/>')
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.3)}" fill="{AMBER}"/>')
    out.append(f'<circle cx="{f(cx - r * 0.1)}" cy="{f(cy - r * 0.1)}" r="{f(r * 0.1)}" '
               f'fill="#fff" fill-opacity="0.5"/>')
    return "".join(out)


# --- the side panel (2x) ---------------------------------------------------------------

def panel_tray(left, y, h, r=9, rim=2.2):
    """A tray of the side panel from the screen's x = left to TRAY_RIGHT, rim included."""
    x = lx(left) + rim / 2
    return tray(x, y, lx(TRAY_RIGHT) - rim / 2 - x, h, r=r, rim=rim)


def lx(x):
    """A screen x as an x of the panel picture (in units)."""
    return x - PANEL_X


# The controls that the game draws over the panel, in screen units.
HINT_CENTRES = [(884 + 56 * c, 540 + 50 * r) for r in range(3) for c in range(3)]  # 3 to 9
# The palette: three entries a row, 52 apart, up to four rows; its pictures stand 2 units
# left of their boxes' centres (886 + 52 k), so that the right-hand column ends inside its
# tray, short of the side frame.
PALETTE_CENTRES = [(884 + 52 * c, 280 + 52 * r) for r in range(4) for c in range(3)]
PALETTE_WELL = 38             # the side of a paint well; a palette picture (45) covers it
# The stray-cells button (Fill only) stands in a well of its own between the paint box and
# the first row of hints, whose pictures start at y 520: the button picture at x 850,
# y STRAY_TOP, STRAY_W x STRAY_H, its plaque inset STRAY_PLAQUE_L from the picture's left.
STRAY_TOP, STRAY_W, STRAY_H = 468, 164, 40
STRAY_PLAQUE_L = 11
STRAY_WELL_TOP, STRAY_WELL_H = 464, 48


def paint_well(cx, cy):
    """An empty well of the paint box, in panel units round its centre."""
    s = PALETTE_WELL
    return (rrect(cx - s / 2, cy - s / 2, s, s, 6, f'fill="#05090c" fill-opacity="0.6" '
                  f'stroke="{BRASS_DARK}" stroke-opacity="0.8" stroke-width="0.9"') +
            rrect(cx - s / 2 + 2.5, cy - s / 2 + 2.5, s - 5, s - 5, 4,
                  f'fill="none" stroke="{BRASS}" stroke-opacity="0.2" stroke-width="0.6"'))


def mosaic_field(x, y, w, h, seed, tile=7.0):
    """Small dark glazed tesserae laid in rows inside a tray (panel units): the wood between
    the controls reads as inlay, not as a gap. Dim, so that nothing laid on it is lost."""
    out = []
    tones = ["#1c3440", "#203c48", "#192e38", "#244450", "#1d323d", "#284852"]
    rows = max(1, int(h // tile))
    th = h / rows
    for r in range(rows):
        cols = max(1, int(round(w / tile)))
        tw = w / cols
        shift = (tw / 2) if r % 2 else 0
        for c in range(-1, cols):
            tx = x + c * tw + shift
            lo, hi = max(tx, x), min(tx + tw, x + w)
            if hi - lo < 1.5:
                continue
            colour = tones[(r * 5 + c * 3 + (r * c) % 4 + seed) % len(tones)]
            out.append(rrect(lo + 0.6, y + r * th + 0.6, hi - lo - 1.2, th - 1.2, 1,
                             f'fill="{colour}" fill-opacity="0.75"'))
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{INK}"/>' + "".join(out)


def inlay_tray(left, y, h, seed, r=9, rim=2.2):
    """A panel tray (see panel_tray) floored with a mosaic field."""
    x0 = lx(left) + rim / 2
    x1 = lx(TRAY_RIGHT) - rim / 2
    inset = rim + 1.2
    clip = f"inlay{seed}"
    fx, fy, fw, fh = x0 + inset, y + inset, x1 - x0 - 2 * inset, h - 2 * inset
    shade = rrect(x0, y, x1 - x0, h, r, 'fill="url(#wellshade)"')
    field = (f'<clipPath id="{clip}">{rrect(fx, fy, fw, fh, max(1, r - inset))}</clipPath>'
             f'<g clip-path="url(#{clip})">{mosaic_field(fx, fy, fw, fh, seed)}{shade}</g>')
    return panel_tray(left, y, h, r=r, rim=rim) + field


def panel(kind):
    """kind 'pic' (Picross: tool tray and mistake plaque) or 'fill' (button well and palette)."""
    W, H = PANEL_W, 768
    defs = (wood_defs(11 if kind == "pic" else 12) + tray_defs() + brass_gradient("edge", True) +
            lin("woodshade", 0, 0, 1, 0, (0, "#000", 0.35), (0.12, "#000", 0.05),
                (0.85, "#000", 0.05), (1, "#000", 0.4)) +
            lin("vshade", 0, 0, 0, 1, (0, "#000", 0.25), (0.2, "#000", 0), (0.8, "#000", 0),
                (1, "#000", 0.35)))
    b = [f'<rect width="{W}" height="{H}" fill="{WOOD}"/>',
         f'<rect width="{W}" height="{H}" filter="url(#grain)" opacity="0.8"/>',
         f'<rect width="{W}" height="{H}" filter="url(#grain2)" opacity="0.35"/>',
         f'<rect width="{W}" height="{H}" fill="url(#woodshade)"/>',
         f'<rect width="{W}" height="{H}" fill="url(#vshade)"/>',
         # gilt moulding along the inner edge, where the panel meets the board
         f'<rect x="0" y="0" width="6" height="{H}" fill="url(#edge)"/>',
         f'<rect x="6" y="0" width="1.5" height="{H}" fill="{INK}"/>',
         f'<rect x="{W - 1.5}" y="0" width="1.5" height="{H}" fill="{INK}"/>',
         tesserae_strip(9, 4, lx(TRAY_RIGHT) - 9, 9, 14, 1),
         tesserae_strip(9, 755, lx(TRAY_RIGHT) - 9, 9, 14, 2)]
    cx = lx(CENTRE_X)
    rack_top = 510
    # a row of tiles under the pause plaque
    b.append(tesserae_strip(16, 140, W - 26, 6, 16, 3))
    if kind == "pic":
        # the tray of the tools (boxes at x 860-1020, y 170-250; tiles and frame y 170-239)
        b.append(panel_tray(856, 158, 94))
        # one inlaid tray from the tools to the hints, the mistake plaque set into it: the
        # counter's text is centred on x 940 from y 360
        b.append(inlay_tray(856, 262, 236, 4))
        b.append(tray(cx - 58, 322, 116, 78, r=12))
        b.append(mistake_emblem(cx, 338, 7))
        b.append(rosette(cx, 452, 20))
    else:
        # the well of the "show" button, its caption centred on y 205
        b.append(panel_tray(856, 162, 82))
        # the paint box: four rows of three wells, the ones a level does not use left empty
        b.append(panel_tray(856, 252, 210))
        b.extend(paint_well(lx(x), y) for x, y in PALETTE_CENTRES)
        # the stray-cells button's own well between the paint box and the hint rack, floored
        # with mosaic while the button is away
        b.append(inlay_tray(856, STRAY_WELL_TOP, STRAY_WELL_H, 5, r=8))
        rack_top = STRAY_WELL_TOP + STRAY_WELL_H + 2
    # the hint rack: three to nine buttons (their crystals 4 units left of the centres), the
    # sockets of the ones a level lacks left empty
    b.append(panel_tray(857, rack_top, 670 - rack_top, r=10))
    b.extend(hint_socket(lx(x) - 4, y) for x, y in HINT_CENTRES)
    # an inlay with a rosette fills the foot of the panel
    b.append(inlay_tray(857, 680, 68, 6, r=10))
    b.append(rosette(cx, 714, 20))
    body = f'<g transform="scale(2)">{"".join(b)}</g>'
    return svg(W * 2, H * 2, body, defs)


def mistake_emblem(cx, cy, r):
    d = f"M{f(cx - r)},{f(cy - r)} L{f(cx + r)},{f(cy + r)} M{f(cx + r)},{f(cy - r)} L{f(cx - r)},{f(cy + r)}"
    return (f'<path d="{d}" stroke="#2b0508" stroke-width="{f(r * 0.75)}" stroke-linecap="round"/>'
            f'<path d="{d}" stroke="#d8322e" stroke-width="{f(r * 0.42)}" stroke-linecap="round"/>')


def exit_frame():
    """The plaque of the pause widget, hanging from the same corner as the panel: a gilt
    cartouche round the widget at (940, 75), its dark face ~126x46 units, drawn 2 units left
    so that its right stud clears the side frame."""
    W, H = PANEL_W, 150
    cx, cy = lx(CENTRE_X) - 2, 75
    w, h = 140, 62
    defs = (tray_defs() + lin("face", 0, 0, 0, 1, (0, "#24505f"), (1, "#16303b")) +
            lin("rimc", 0, 0, 0, 1, (0, BRASS_LIGHT), (0.5, BRASS), (1, BRASS_DARK)) +
            blur("sd", 2))
    b = [rrect(cx - w / 2 + 1, cy - h / 2 + 3, w, h, 16, 'fill="#000" fill-opacity="0.55" filter="url(#sd)"'),
         rrect(cx - w / 2, cy - h / 2, w, h, 16, 'fill="url(#rimc)"'),
         rrect(cx - w / 2 + 4, cy - h / 2 + 4, w - 8, h - 8, 12, f'fill="{INK}"'),
         rrect(cx - w / 2 + 5.5, cy - h / 2 + 5.5, w - 11, h - 11, 11, 'fill="url(#face)"'),
         rrect(cx - w / 2 + 5.5, cy - h / 2 + 5.5, w - 11, (h - 11) * 0.45, 11,
               'fill="#fff" fill-opacity="0.06"')]
    for sx in (-1, 1):
        b.append(f'<circle cx="{f(cx + sx * (w / 2 + 0.5))}" cy="{cy}" r="5" fill="url(#rimc)" '
                 f'stroke="{INK}" stroke-width="1"/>')
        b.append(f'<circle cx="{f(cx + sx * (w / 2 + 0.5))}" cy="{cy}" r="2" fill="{AMBER}"/>')
    body = f'<g transform="scale(2)">{"".join(b)}</g>'
    return svg(W * 2, H * 2, body, defs)


# --- Picross tools (2x) and their frame (1x) -------------------------------------------

def medallion_defs(over):
    face_top, face_bot = ("#4f8f98", "#24505f") if over else ("#3a6a73", "#1b3a47")
    return (lin("mface", 0, 0, 0, 1, (0, face_top), (1, face_bot)) +
            lin("mrim", 0, 0, 1, 1, (0, BRASS_LIGHT), (0.5, BRASS), (1, BRASS_DARK)) +
            rad("mglow", 0.5, 0.5, 0.5, (0.7, "#ffe9a8", 0.5 if over else 0), (1, "#ffe9a8", 0)) +
            rad("msheen", 0.35, 0.25, 0.6, (0, "#fff", 0.25), (1, "#fff", 0)) +
            lin("icon", 0, 0, 0, 1, (0, "#fffaf0"), (1, "#e4d3ae")) + blur("sd", 1.6))


# The tool tile in its 80-unit box: 60 units square, 2 units left of the box's centre (the
# right-hand box ends under the side frame), and the frame ring round it.
TOOL_X, TOOL_Y, TOOL_S = 8, 10, 60


def medallion(icon, over):
    """A tool button: a teal glazed tile in a brass rim, with its icon. Under the pointer the
    glaze lightens and a warm glow rings it."""
    S = 80
    x, y, s = TOOL_X, TOOL_Y, TOOL_S
    cx, cy = x + s / 2, y + s / 2
    k = s / 64                              # the icons are drawn for a 64-unit tile on 40, 40
    b = [f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(s / 2 + 4)}" fill="url(#mglow)"/>',
         rrect(x, y + 1.5, s, s, 13, 'fill="#000" fill-opacity="0.5" filter="url(#sd)"'),
         rrect(x, y, s, s, 13, 'fill="url(#mrim)"'),
         rrect(x + 3, y + 3, s - 6, s - 6, 10, f'fill="{INK}"'),
         rrect(x + 4.5, y + 4.5, s - 9, s - 9, 9, 'fill="url(#mface)"'),
         rrect(x + 4.5, y + 4.5, s - 9, s - 9, 9, 'fill="url(#msheen)"'),
         f'<g transform="translate({f(cx)},{f(cy)}) scale({f(k)}) translate(-40,-40)">{icon}</g>']
    body = f'<g transform="scale(2)">{"".join(b)}</g>'
    return svg(S * 2, S * 2, body, medallion_defs(over))


def outlined(shapes, width):
    """Shapes drawn once in dark with a wide stroke and once in the icon colour on top: one
    silhouette with an outline round its outside only."""
    return (f'<g fill="{INK}" stroke="{INK}" stroke-width="{f(width * 2)}" stroke-linejoin="round">'
            f'{shapes}</g><g fill="url(#icon)">{shapes}</g>')


def hand_icon():
    """An open hand, fingers up: the tool that uncovers."""
    g = (rrect(29, 40, 24, 22, 7) +                       # palm
         rrect(29.5, 22, 5.4, 26, 2.7) +                   # index
         rrect(35.5, 19, 5.4, 28, 2.7) +                   # middle
         rrect(41.5, 21, 5.4, 26, 2.7) +                   # ring
         rrect(47.2, 26, 5, 22, 2.5) +                     # little
         '<rect x="22" y="38" width="5.6" height="18" rx="2.8" transform="rotate(-38 25 47)"/>'
         + rrect(31, 50, 20, 12, 6))
    return f'<g transform="translate(3,1)">{outlined(g, 1.6)}</g>'


def tick_icon(width=6.5):
    d = "M25,41 L35.5,51.5 L55,29"
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{f(width + 3.4)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="url(#icon)" stroke-width="{f(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def tool_frame():
    """The frame that slides to the tool in use: 80x80, 1x, clear inside. The game draws it a
    unit lower than the tools; its ring keeps 4 units round the tool tile."""
    S = 80
    x0, y0 = TOOL_X - 4, TOOL_Y - 4 + 1
    s = TOOL_S + 8
    defs = lin("fr", 0, 0, 1, 1, (0, BRASS_LIGHT), (0.5, BRASS), (1, BRASS_DARK)) + blur("gl", 1.5)
    b = [rrect(x0, y0, s, s, 14, 'fill="none" stroke="#ffe9a8" stroke-opacity="0.55" '
                                 'stroke-width="4" filter="url(#gl)"'),
         rrect(x0, y0, s, s, 13, f'fill="none" stroke="{INK}" stroke-width="4"'),
         rrect(x0, y0, s, s, 13, 'fill="none" stroke="url(#fr)" stroke-width="2.6"')]
    for x in (x0 + 3, x0 + s - 3):
        for y in (y0 + 3, y0 + s - 3):
            b.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="3" fill="{AMBER}" stroke="{INK}" '
                     f'stroke-width="1"/>')
    return svg(S, S, "".join(b), defs)


# --- the Fill palette marks (2x) -------------------------------------------------------

def checked():
    """The mark of the picked colour: a bright gilt ring hugging the palette tile. The game
    centres it a unit right of the tile, so it is drawn two pixels left of the middle; on the
    right-hand column it then ends just short of the side frame."""
    S = 104
    c, r = 50, 42.4                  # the ring's centre and the half side of its centre line
    x = c - r
    defs = (lin("ck", 0, 0, 1, 1, (0, "#fff3c4"), (0.5, "#f0c95a"), (1, "#b07a25")) +
            blur("gl", 2))
    b = [rrect(x, x + 2, 2 * r, 2 * r, 12, 'fill="none" stroke="#fff0b0" stroke-opacity="0.85" '
                                        'stroke-width="5" filter="url(#gl)"'),
         rrect(x, x + 2, 2 * r, 2 * r, 12, f'fill="none" stroke="{INK}" stroke-width="5.6"'),
         rrect(x, x + 2, 2 * r, 2 * r, 12, 'fill="none" stroke="url(#ck)" stroke-width="4"'),
         rrect(x - 0.8, x + 1.2, 2 * r, 2 * r, 12, 'fill="none" stroke="#fffbe8" '
                                                 'stroke-opacity="0.7" stroke-width="1"')]
    return svg(S, S, "".join(b), defs)


def tick():
    """The mark of a finished colour: a green tick at the tile's lower right."""
    S = 104
    d = "M54,74 L64,84 L84,58"
    b = [f'<path d="{d}" fill="none" stroke="#fffaf0" stroke-width="17" stroke-linecap="round" '
         f'stroke-linejoin="round"/>',
         f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="13" stroke-linecap="round" '
         f'stroke-linejoin="round"/>',
         f'<path d="{d}" fill="none" stroke="#54c244" stroke-width="8" stroke-linecap="round" '
         f'stroke-linejoin="round"/>']
    return svg(S, S, "".join(b))


# --- hint buttons (2x) -----------------------------------------------------------------

# The hint button: a tall crystal in a brass setting, 50x40 units, its axis 4 units left of
# the middle (the right-hand column of buttons stops short of the side frame). A used button
# charges again from the bottom: the game lays the lower share of the charged picture over
# the used one, a quarter of the picture's height for each pickup. So the crystal, the only
# part in which the two pictures differ, runs from the top of the picture to its foot, and
# each quarter shows as a quarter of the crystal.
HINT_W, HINT_H = 50, 40
HINT_AXIS = HINT_W / 2 - 4
HINT_HALF_W = 10.5           # the crystal's half width; its setting adds 2.5 all round
HINT_TOP, HINT_FOOT = 3, 37  # the crystal's ends; the setting spans y 0.5-39.5
HINT_SHOULDER = 5            # from each end to where the sides run straight


def crystal(cx, top, foot, half_w, shoulder):
    """The points of an upright six-sided crystal."""
    return [(cx, top), (cx + half_w, top + shoulder), (cx + half_w, foot - shoulder),
            (cx, foot), (cx - half_w, foot - shoulder), (cx - half_w, top + shoulder)]


def points(pts):
    return " ".join(f"{f(x)},{f(y)}" for x, y in pts)


def hint_button(charged):
    """Charged, the crystal glows green; used, it is dark smoky glass. Both pictures share
    every pixel outside the crystal."""
    W, H = HINT_W, HINT_H
    cx = HINT_AXIS
    top, foot, hw, sh = HINT_TOP, HINT_FOOT, HINT_HALF_W, HINT_SHOULDER
    if charged:
        gem = lin("gem", 0, 0, 1, 1, (0, "#e4ffe4"), (0.3, "#6ee892"), (0.7, "#1f9a5c"),
                  (1, "#0c5a3c"))
        glow = rad("core", 0.45, 0.4, 0.6, (0, "#f4fff0", 0.75), (0.5, "#9dffb8", 0.25),
                   (1, "#9dffb8", 0))
    else:
        gem = lin("gem", 0, 0, 1, 1, (0, "#55625f"), (0.4, "#27302f"), (1, "#0e1413"))
        glow = rad("core", 0.45, 0.4, 0.6, (0, "#ffffff", 0.08), (1, "#ffffff", 0))
    defs = (gem + glow + lin("bz", 0, 0, 1, 1, (0, BRASS_LIGHT), (0.5, BRASS), (1, BRASS_DARK)) +
            blur("sd", 0.8))
    setting = crystal(cx, top - 2.5, foot + 2.5, hw + 2.5, sh + 1)
    body = crystal(cx, top, foot, hw, sh)
    table = crystal(cx, top + 7, foot - 7, hw * 0.45, sh * 0.6)
    b = [f'<polygon points="{points([(x + 0.4, y + 0.6) for x, y in setting])}" fill="#000" '
         f'fill-opacity="0.55" filter="url(#sd)"/>',
         f'<polygon points="{points(setting)}" fill="url(#bz)" stroke="{INK}" stroke-width="0.9" '
         f'stroke-linejoin="round"/>',
         f'<polygon points="{points(body)}" fill="url(#gem)" stroke="{INK}" stroke-width="1" '
         f'stroke-linejoin="round"/>',
         f'<polygon points="{points(body)}" fill="url(#core)"/>',
         f'<polygon points="{points(table)}" fill="#fff" '
         f'fill-opacity="{0.2 if charged else 0.06}"/>']
    # facets: from each corner of the table to the matching corner of the crystal
    for (x1, y1), (x2, y2) in zip(table, body):
        b.append(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="#fff" '
                 f'stroke-opacity="{0.3 if charged else 0.1}" stroke-width="0.6"/>')
    b.append(f'<path d="M{f(cx - hw * 0.6)},{f(top + sh + 2)} L{f(cx - hw * 0.6)},{f(foot - sh - 3)}" '
             f'fill="none" stroke="#fff" stroke-opacity="{0.8 if charged else 0.22}" '
             f'stroke-width="1.5" stroke-linecap="round"/>')
    if charged:
        b.append(sparkle(cx + hw * 0.35, top + sh + 1, 4.2, "#ffffff", 0.95))
    body_svg = f'<g transform="scale(2)">{"".join(b)}</g>'
    return svg(W * 2, H * 2, body_svg, defs)


def hint_socket(cx, cy):
    """The empty setting of a hint button in the tray, in panel units round the crystal's
    centre: a dark recess a button covers whole, so a level with fewer buttons shows the
    rest of the rack unset."""
    mid = (HINT_TOP + HINT_FOOT) / 2
    top, foot = cy - mid + HINT_TOP + 1.5, cy - mid + HINT_FOOT - 1.5
    outer = crystal(cx, top, foot, HINT_HALF_W, HINT_SHOULDER)
    inner = crystal(cx, top + 2.5, foot - 2.5, HINT_HALF_W - 2.2, HINT_SHOULDER - 1)
    return (f'<polygon points="{points(outer)}" fill="#05090c" fill-opacity="0.7" '
            f'stroke="{BRASS_DARK}" stroke-opacity="0.8" stroke-width="0.9" stroke-linejoin="round"/>'
            f'<polygon points="{points(inner)}" fill="none" stroke="{BRASS}" stroke-opacity="0.22" '
            f'stroke-width="0.6" stroke-linejoin="round"/>')


def sparkle(cx, cy, r, colour, op):
    k = r * 0.22
    p = [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k), (cx, cy + r),
         (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)]
    return (f'<path d="M{" L".join(f"{f(a)},{f(b)}" for a, b in p)} Z" fill="{colour}" '
            f'fill-opacity="{f(op)}"/>')


# --- the wrong-cells button (1x) -------------------------------------------------------

def wrong_button(over):
    """A light parchment plaque for a black caption, which the game centres on the picture.
    It stands in its own well of the Fill panel (x 856-1014, see STRAY_WELL_TOP), clear of
    the well's rim on every side: the picture spans x 850-1014, the plaque 861-1009."""
    W, H = STRAY_W, STRAY_H
    top, bot = ("#fff8e4", "#e9d6a6") if over else ("#f4ead0", "#d7c08e")
    defs = (lin("pp", 0, 0, 0, 1, (0, top), (1, bot)) +
            lin("rim", 0, 0, 0, 1, (0, BRASS_LIGHT), (0.5, BRASS), (1, BRASS_DARK)) +
            rad("warm", 0.5, 0.5, 0.7, (0.5, "#ffffff", 0), (1, "#ffb64a", 0.45 if over else 0)))
    L, R = STRAY_PLAQUE_L, 5
    w = W - L - R
    b = [rrect(L, 1, w, H - 2, 9, 'fill="url(#rim)"'),
         rrect(L + 2, 3, w - 4, H - 6, 7, f'fill="{INK}"'),
         rrect(L + 3, 4, w - 6, H - 8, 6, 'fill="url(#pp)"'),
         rrect(L + 3, 4, w - 6, H - 8, 6, 'fill="url(#warm)"'),
         rrect(L + 5, 6, w - 10, H - 12, 4, f'fill="none" stroke="{BRASS_DARK}" '
                                         f'stroke-opacity="0.35" stroke-width="1"')]
    return svg(W, H, "".join(b), defs)


# --- the board frame (1x nine-slice) ---------------------------------------------------

# The whole frame drawn once on a small canvas; each piece is a window onto it. The cells
# start 10 units inside the outer edge on every side; the pieces reach 11 (left) or 10
# (top, right, bottom) units under the cells, where the backing continues the centre.
FRAME_W, FRAME_H = 81, 80
FRAME_PIECES = {               # name: (x, y, w, h) on the canvas
    "lg": (0, 0, 21, 20), "g": (30, 0, 4, 20), "pg": (61, 0, 20, 20),
    "l": (0, 38, 21, 4), "s": (30, 38, 4, 4), "p": (61, 38, 20, 4),
    "ld": (0, 60, 21, 20), "d": (30, 60, 4, 20), "pd": (61, 60, 20, 20),
}


def frame_piece(name):
    x, y, w, h = FRAME_PIECES[name]
    W, H = FRAME_W, FRAME_H
    defs = lin("fw", 0, 0, 0, 1, (0, "#4a3220"), (1, "#2a1a0f"), units="objectBoundingBox")
    b = [rrect(0, 0, W, H, 9, 'fill="url(#fw)"'),
         rrect(1.8, 1.8, W - 3.6, H - 3.6, 7.5, f'fill="none" stroke="{BRASS_DARK}" stroke-width="3"'),
         rrect(1.5, 1.5, W - 3.6, H - 3.6, 7.5, f'fill="none" stroke="{BRASS_LIGHT}" stroke-width="1.1"'),
         rrect(5.5, 5.5, W - 11, H - 11, 5, f'fill="{INK}"'),
         rrect(7, 7, W - 14, H - 14, 3.5, 'fill="#151d23"'),
         rrect(7.5, 7.5, W - 15, H - 15, 3, f'fill="none" stroke="{BRASS}" stroke-opacity="0.7" '
                                            f'stroke-width="1"'),
         f'<rect x="10" y="10" width="{W - 20}" height="{H - 20}" fill="#151d23"/>']
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="{x} {y} {w} {h}"><defs>{defs}</defs>{"".join(b)}</svg>')


def gradient_strip():
    """32x1: white, clear at the left, opaque at the right; the game tints it black."""
    defs = lin("g", 0, 0, 1, 0, (0, "#fff", 0), (0.6, "#fff", 0.45), (1, "#fff", 1))
    return svg(32, 1, '<rect width="32" height="1" fill="url(#g)"/>', defs)


# --- tutorial arrow (1x) ---------------------------------------------------------------

def arrow():
    """A gilt arrow pointing down, 64x80, its tip near the bottom edge."""
    W, H = 64, 80
    p = "M24,6 H40 V42 H54 L32,74 L10,42 H24 Z"
    defs = (lin("ar", 0, 0, 1, 0, (0, BRASS_DARK), (0.35, BRASS_LIGHT), (0.6, "#f0c95a"), (1, BRASS_DARK)) +
            blur("gl", 2.2))
    b = [f'<path d="{p}" fill="#ffe9a8" fill-opacity="0.6" stroke="#ffe9a8" stroke-opacity="0.6" '
         f'stroke-width="6" stroke-linejoin="round" filter="url(#gl)"/>',
         f'<path d="{p}" fill="url(#ar)" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>',
         f'<path d="M28,10 V44 M28,44 L20,44" stroke="#fff" stroke-opacity="0.5" stroke-width="2" '
         f'stroke-linecap="round"/>']
    return svg(W, H, "".join(b), defs)


# --- the hint pickup glow and the particles (1x) ---------------------------------------

def hint_glow():
    """Drawn additively while it spins to a hint button: a green glow with four long rays
    and four short ones."""
    S = 64
    c = S / 2
    defs = (rad("hg", 0.5, 0.5, 0.5, (0, "#f4fff0"), (0.18, "#9dffb0", 0.9), (0.5, "#2fbf5a", 0.35),
                (1, "#0a3a18", 0)) + blur("bl", 1.2))
    b = [f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#hg)"/>',
         f'<g filter="url(#bl)">{sparkle(c, c, 30, "#d8ffd0", 0.9)}</g>',
         f'<g transform="rotate(45 {c} {c})" filter="url(#bl)">{sparkle(c, c, 17, "#f0ffe0", 0.8)}</g>',
         f'<circle cx="{c}" cy="{c}" r="4" fill="#ffffff"/>']
    return svg(S, S, "".join(b), defs)


def p_sparkle4():
    S, c = 64, 32
    defs = rad("g", 0.5, 0.5, 0.5, (0, "#fff", 0.9), (0.25, "#fff", 0.35), (1, "#fff", 0)) + blur("b", 0.8)
    return svg(S, S, f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#g)"/>'
                     f'<g filter="url(#b)">{sparkle(c, c, 30, "#fff", 1)}</g>'
                     f'<circle cx="{c}" cy="{c}" r="3.5" fill="#fff"/>', defs)


def p_flake():
    """A soft round glint with six faint rays: snow and small sparkles."""
    S, c = 64, 32
    defs = rad("g", 0.5, 0.5, 0.5, (0, "#fff", 1), (0.3, "#fff", 0.7), (0.55, "#fff", 0.15),
               (1, "#fff", 0)) + blur("b", 0.7)
    rays = "".join(f'<line x1="{c}" y1="{c}" x2="{f(c + 26 * math.cos(math.radians(a)))}" '
                   f'y2="{f(c + 26 * math.sin(math.radians(a)))}" stroke="#fff" stroke-opacity="0.45" '
                   f'stroke-width="2" stroke-linecap="round"/>' for a in range(0, 360, 60))
    return svg(S, S, f'<g filter="url(#b)">{rays}</g><circle cx="{c}" cy="{c}" r="20" fill="url(#g)"/>', defs)


def p_star8():
    S, c = 64, 32
    defs = rad("g", 0.5, 0.5, 0.5, (0, "#fff", 0.8), (0.3, "#fff", 0.2), (1, "#fff", 0)) + blur("b", 0.6)
    rays = "".join(f'<g transform="rotate({a} {c} {c})">{sparkle(c, c, 30 if a % 90 == 0 else 18, "#fff", 1)}</g>'
                   for a in (0, 45))
    return svg(S, S, f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#g)"/><g filter="url(#b)">{rays}</g>', defs)


def p_ember():
    """A hot spark: a bright core in a ragged glow, at 0.15 scale a few units wide."""
    S, c = 64, 32
    defs = (rad("g", 0.5, 0.5, 0.5, (0, "#fff", 1), (0.2, "#fff", 0.95), (0.45, "#fff", 0.4),
                (1, "#fff", 0)) +
            '<filter id="rag" x="-20%" y="-20%" width="140%" height="140%">'
            '<feTurbulence type="fractalNoise" baseFrequency="0.12" numOctaves="2" seed="4"/>'
            '<feDisplacementMap in="SourceGraphic" scale="9" xChannelSelector="R" yChannelSelector="G"/>'
            '</filter>')
    return svg(S, S, f'<circle cx="{c}" cy="{c}" r="28" fill="url(#g)" filter="url(#rag)"/>', defs)


def p_cloudy(S, seed, freq):
    """A thin white wisp: a round body, densest at a third of full cover and fading long
    before its edge, whose density billows with fractal noise into streaks and holes. The
    map lays a score of these on one spot (fog, smoke and the tinted magic mists), so each
    one stays faint; the many together make the mist."""
    defs = (rad("m", 0.5, 0.5, 0.5, (0, "#fff", 0.5), (0.3, "#fff", 0.4), (0.62, "#fff", 0.14),
                (1, "#fff", 0)) +
            f'<mask id="mk"><rect width="{S}" height="{S}" fill="url(#m)"/></mask>'
            f'<filter id="bil" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{f(freq / S)}" numOctaves="3" seed="{seed}"/>'
            f'<feColorMatrix type="matrix" values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 2.4 0 0 0 -0.55"/>'
            f'<feGaussianBlur stdDeviation="{f(S / 40)}"/></filter>')
    return svg(S, S, f'<g mask="url(#mk)"><rect width="{S}" height="{S}" filter="url(#bil)"/></g>', defs)


def p_glow():
    """The enchanted wood's twinkle, drawn additively, tinted and plain on top of each
    other: a small hot core in a faint halo with four thin rays, so that thirty at once
    read as fairy lights among the trees, not as one glowing cloud."""
    S, c = 128, 64
    defs = (rad("g", 0.5, 0.5, 0.5, (0, "#fff", 1), (0.07, "#fff", 0.85), (0.18, "#fff", 0.3),
                (0.42, "#fff", 0.06), (1, "#fff", 0)) + blur("b", 1))
    rays = "".join(f'<g transform="rotate({a} {c} {c})">{sparkle(c, c, 34 if a == 0 else 20, "#fff", 0.5)}</g>'
                   for a in (0, 45))
    return svg(S, S, f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#g)"/><g filter="url(#b)">{rays}</g>',
               defs)


def p_stub():
    defs = rad("g", 0.5, 0.5, 0.5, (0, "#fff", 0.6), (1, "#fff", 0))
    return svg(16, 16, '<circle cx="8" cy="8" r="8" fill="url(#g)"/>', defs)


PARTICLES = [                     # image number: path, drawing
    ("gfx/particles/sparkle.png", p_sparkle4),
    ("gfx/particles/glint.png", p_flake),
    ("gfx/particles/star.png", p_star8),
    ("gfx/particles/unused.png", p_stub),
    ("gfx/particles/ember.png", p_ember),
    ("gfx/particles/unused.png", None),
    ("gfx/particles/unused.png", None),
    ("gfx/particles/unused.png", None),
    ("gfx/particles/smoke.png", lambda: p_cloudy(128, 21, 3.0)),
    ("gfx/particles/fog.png", lambda: p_cloudy(192, 33, 2.2)),
    ("gfx/particles/glow.png", p_glow),
]


def particles_dat():
    lines = ["particles {", f"\ti = {len(PARTICLES) - 1}"]
    lines += [f'\tp{k} = "{path}"' for k, (path, _) in enumerate(PARTICLES)]
    lines.append("}")
    return "\n".join(lines) + "\n"


def check_data(write):
    path = os.path.join(ROOT, "content/data/particles.dat")
    want = particles_dat()
    have = open(path, encoding="utf-8").read() if os.path.exists(path) else None
    if have == want:
        return
    if write:
        with open(path, "w", encoding="utf-8", newline="\n") as fh:
            fh.write(want)
    else:
        sys.exit("content/data/particles.dat no longer matches tools/art/gamescreen.py: "
                 "run python3 tools/art/gamescreen.py --write-data")


# --- the list --------------------------------------------------------------------------

def pictures():
    out = [
        (f"{GAME}/panel-pic.png", lambda: panel("pic")),
        (f"{GAME}/panel-fill.png", lambda: panel("fill")),
        (f"{GAME}/exit_frame.png", exit_frame),
        (f"{GAME}/reka-normal.png", lambda: medallion(hand_icon(), False)),
        (f"{GAME}/reka-over.png", lambda: medallion(hand_icon(), True)),
        (f"{GAME}/hak-normal.png", lambda: medallion(tick_icon(), False)),
        (f"{GAME}/hak-over.png", lambda: medallion(tick_icon(), True)),
        (f"{GAME}/frame.png", tool_frame),
        (f"{GAME}/checked.png", checked),
        (f"{GAME}/tick.png", tick),
        (f"{GAME}/hint_0.png", lambda: hint_button(True)),
        (f"{GAME}/hint_1.png", lambda: hint_button(False)),
        (f"{GAME}/button0.png", lambda: wrong_button(False)),
        (f"{GAME}/button1.png", lambda: wrong_button(True)),
        (f"{GAME}/gradient.png", gradient_strip),
        ("gfx/gui/tutorial/arrow.png", arrow),
        ("gfx/gui/tutorial/arrow2.png", arrow),
        ("gfx/effects/hint.png", hint_glow),
    ]
    out += [(f"{GAME}/frame/okno_{name}.png", lambda n=name: frame_piece(n)) for name in FRAME_PIECES]
    out += [(path, make) for path, make in PARTICLES if make]
    return out


if __name__ == "__main__":
    main(pictures, "Draws the game screen's pictures around the board.", check_data)
