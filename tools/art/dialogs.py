#!/usr/bin/env python3
"""Writes the pictures of the dialogs as SVG sources under content/gfx/gui/: the options
overlay (options/), the yes/no pop-up (popUp/), the lose dialog (loseScreen/), the continue
dialog (continueQuest/) and the level summary (levelSummary/).

Panels are dark walnut or slate in a gilt rim, trimmed with rows of glazed tesserae, like the
game screen's side panel; the texts the game draws on them are yellow or white. Buttons are
light parchment plaques with dark captions. Where the game fades a widget's picture but not
its text (the pop-up, the continue dialog, the summary), the caption is part of the picture,
in the language folder (en/); elsewhere the layout gives the caption.

Everything is drawn in screen units and stored at twice that (2x), but the summary's panels,
which the game draws at 0.61. The places of what the game draws over a panel are fixed by the
game; the panels are drawn to fit them (see the constants by each picture).
Run: python3 tools/art/dialogs.py
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # leave no caches beside the sources
sys.path.insert(0, os.path.dirname(__file__))
from tilekit import (INK, TEAL, TEAL_LIGHT, BRASS, BRASS_DARK, BRASS_LIGHT, AMBER, IVORY,  # noqa: E402
                     svg, lin, rad, blur, rrect, f)
from gamescreen import wood_defs, tesserae_strip, rosette  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GUI = os.path.join(ROOT, "content", "gfx", "gui")
FONT = 'font-family="Comfortaa" font-weight="bold"'
CAPTION_INK = "#2a1c10"

SLATE_TOP, SLATE_BOTTOM = "#22343f", "#152229"


# --- shared pieces (in units) ----------------------------------------------------------

def panel_defs(seed, stone=False):
    d = (lin("rim", 0, 0, 0, 1, (0, BRASS_LIGHT), (0.3, BRASS), (0.7, BRASS_DARK), (1, "#5e4018")) +
         lin("rimh", 0, 0, 1, 0, (0, "#fff", 0.15), (0.5, "#fff", 0), (1, "#000", 0.2)) +
         lin("vshade", 0, 0, 0, 1, (0, "#000", 0.15), (0.25, "#000", 0), (0.75, "#000", 0),
             (1, "#000", 0.35)) +
         rad("vignette", 0.5, 0.45, 0.75, (0.55, "#000", 0), (1, "#000", 0.45)) +
         lin("groove", 0, 0, 0, 1, (0, "#05080b"), (1, "#1a2830")) +
         blur("drop", 3))
    if stone:
        d += (lin("stone", 0, 0, 0, 1, (0, SLATE_TOP), (1, SLATE_BOTTOM)) +
              f'<filter id="speck" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
              f'<feTurbulence type="fractalNoise" baseFrequency="0.045" numOctaves="3" seed="{seed}"/>'
              f'<feColorMatrix type="matrix" values="0 0 0 0 0.55 0 0 0 0 0.7 0 0 0 0 0.72 '
              f'1.6 0 0 0 -0.78"/></filter>')
    else:
        d += wood_defs(seed)
    return d


def panel_body(W, H, r=16, stone=False, strips=("top", "bottom"), corners=True, margin=0):
    """A panel of W x H units at (margin, margin): a soft shadow, the gilt rim, a dark face of
    wood or slate, a fine gilt line inside, rows of tesserae along the top and the bottom and
    a rosette in each corner."""
    x, y = margin, margin
    fx, fy, fw, fh = x + 5, y + 5, W - 10, H - 10
    face = ([rrect(fx, fy, fw, fh, r - 4, 'fill="url(#stone)"'),
             rrect(fx, fy, fw, fh, r - 4, 'filter="url(#speck)" opacity="0.35"')] if stone else
            [rrect(fx, fy, fw, fh, r - 4, 'fill="#3a2616"'),
             rrect(fx, fy, fw, fh, r - 4, 'filter="url(#grain)" opacity="0.8"'),
             rrect(fx, fy, fw, fh, r - 4, 'filter="url(#grain2)" opacity="0.35"')])
    b = [rrect(x + 1, y + 3, W - 2, H - 2, r, 'fill="#000" fill-opacity="0.55" filter="url(#drop)"'),
         rrect(x, y, W, H, r, 'fill="url(#rim)"'),
         rrect(x, y, W, H, r, 'fill="url(#rimh)"'),
         rrect(x + 3.5, y + 3.5, W - 7, H - 7, r - 3, f'fill="{INK}"')]
    b += face
    b += [rrect(fx, fy, fw, fh, r - 4, 'fill="url(#vignette)"'),
          rrect(fx, fy, fw, fh, r - 4, 'fill="url(#vshade)"'),
          rrect(x + 10, y + 10, W - 20, H - 20, r - 8,
                f'fill="none" stroke="{BRASS}" stroke-opacity="0.55" stroke-width="1"')]
    n = max(8, int((W - 60) / 14))
    if "top" in strips:
        b.append(tesserae_strip(x + 30, y + 13, W - 60, 7, n, 1))
    if "bottom" in strips:
        b.append(tesserae_strip(x + 30, y + H - 20, W - 60, 7, n, 2))
    if corners:
        for cx, cy in ((x + 17, y + 17), (x + W - 17, y + 17), (x + 17, y + H - 17),
                       (x + W - 17, y + H - 17)):
            b.append(rosette(cx, cy, 6.5))
    return "".join(b)


def divider(x, y, w, seed):
    """A thin row of tesserae between two parts of a panel."""
    return tesserae_strip(x, y, w, 6, max(6, int(w / 13)), seed)


def inset(x, y, w, h, r=6):
    """A recessed groove in the face: dark, with a lit lower lip."""
    return (rrect(x, y, w, h, r, 'fill="url(#groove)"') +
            rrect(x, y, w, h, r, 'fill="none" stroke="#000" stroke-opacity="0.6" stroke-width="1"') +
            rrect(x + 0.5, y + 1, w - 1, h - 0.5, r,
                  f'fill="none" stroke="{BRASS_LIGHT}" stroke-opacity="0.18" stroke-width="0.8"'))


def plaque_defs(over):
    top, bot = ("#fffbee", "#f1dcaa") if over else ("#f4ead0", "#d7c08e")
    rim = ((0, "#fff4c8"), (0.5, BRASS_LIGHT), (1, BRASS)) if over else \
        ((0, BRASS_LIGHT), (0.5, BRASS), (1, BRASS_DARK))
    return (lin("pp", 0, 0, 0, 1, (0, top), (1, bot)) +
            lin("prim", 0, 0, 0, 1, *rim) +
            rad("warm", 0.5, 0.5, 0.7, (0.4, "#ffffff", 0), (1, "#ffa93a", 0.6 if over else 0)) +
            rad("halo", 0.5, 0.5, 0.5, (0.55, "#ffe7a0", 0.9 if over else 0), (1, "#ffe7a0", 0)) +
            blur("psd", 1.2))


def plaque_layers(W, H, pad=4, halo=3, rule=True):
    """A parchment plaque without its caption, its elements in paint order, for plaque_defs: the
    plaque fills W x H but pad on every side. The glow round it (its corners rounder than the
    rim's by halo), its shadow, the gilt rim, the face and, with rule, a fine line inside."""
    x, y, w, h = pad, pad, W - 2 * pad, H - 2 * pad
    r = min(12, h / 2 - 1)
    b = [rrect(0.5, 0.5, W - 1, H - 1, r + halo, 'fill="url(#halo)"'),
         rrect(x, y + 1.5, w, h, r, 'fill="#000" fill-opacity="0.5" filter="url(#psd)"'),
         rrect(x, y, w, h, r, 'fill="url(#prim)"'),
         rrect(x + 2, y + 2, w - 4, h - 4, r - 2, f'fill="{INK}"'),
         rrect(x + 3, y + 3, w - 6, h - 6, r - 3, 'fill="url(#pp)"'),
         rrect(x + 3, y + 3, w - 6, h - 6, r - 3, 'fill="url(#warm)"')]
    if rule:
        b.append(rrect(x + 6, y + 6, w - 12, h - 12, max(1, r - 6),
                       f'fill="none" stroke="{BRASS_DARK}" stroke-opacity="0.35" stroke-width="0.8"'))
    return b


def plaque(W, H, caption=None, over=False, size=None):
    """A parchment plaque W x H units with a gilt rim, 2x; a caption in dark ink when given.
    Under the pointer it brightens and a warm glow rings it."""
    pad = 4
    b = plaque_layers(W, H, pad)
    if caption:
        size = size or (H - 2 * pad) * 0.46
        b.append(f'<text x="{f(W / 2)}" y="{f(H / 2 + size * 0.36)}" text-anchor="middle" {FONT} '
                 f'font-size="{f(size)}" fill="{CAPTION_INK}">{caption}</text>')
    return svg(W * 2, H * 2, f'<g transform="scale(2)">{"".join(b)}</g>', plaque_defs(over))


def checkbox(on, over):
    """The choice widgets, 32 units square: an empty dark socket, or a teal glazed tile with
    an ivory tick; a warm glow under the pointer."""
    S = 32
    defs = (lin("brim", 0, 0, 1, 1, (0, BRASS_LIGHT), (0.5, BRASS), (1, BRASS_DARK)) +
            lin("tile", 0, 0, 0, 1, (0, "#5aa3a8" if over else "#4a8b91"), (1, "#1f4e5c")) +
            lin("sock", 0, 0, 0, 1, (0, "#06090c"), (1, "#1e2d36" if not over else "#2c4150")) +
            rad("glow", 0.5, 0.5, 0.5, (0.62, "#ffe9a8", 0.65 if over else 0), (1, "#ffe9a8", 0)))
    b = [rrect(0, 0, S, S, 9, 'fill="url(#glow)"'),
         rrect(4, 5, 24, 24, 6, 'fill="#000" fill-opacity="0.5"'),
         rrect(4, 4, 24, 24, 6, 'fill="url(#brim)"'),
         rrect(6, 6, 20, 20, 4.5, f'fill="{INK}"'),
         rrect(7, 7, 18, 18, 4, f'fill="url(#{"tile" if on else "sock"})"')]
    if on:
        d = "M10.5,16.5 L14.5,20.5 L21.5,11.5"
        b += [rrect(8, 8, 16, 6, 3, 'fill="#fff" fill-opacity="0.18"'),
              f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="4.6" stroke-linecap="round" '
              f'stroke-linejoin="round"/>',
              f'<path d="{d}" fill="none" stroke="{IVORY}" stroke-width="2.6" stroke-linecap="round" '
              f'stroke-linejoin="round"/>']
    return svg(S * 2, S * 2, f'<g transform="scale(2)">{"".join(b)}</g>', defs)


def note_icon(cx, cy):
    """Music: two joined quavers, ivory on the dark face."""
    g = (f'<ellipse cx="{f(cx - 7)}" cy="{f(cy + 9)}" rx="5" ry="3.8" transform="rotate(-20 {f(cx - 7)} {f(cy + 9)})"/>'
         f'<ellipse cx="{f(cx + 8)}" cy="{f(cy + 6)}" rx="5" ry="3.8" transform="rotate(-20 {f(cx + 8)} {f(cy + 6)})"/>'
         f'<rect x="{f(cx - 3.6)}" y="{f(cy - 11)}" width="2.6" height="20"/>'
         f'<rect x="{f(cx + 11.4)}" y="{f(cy - 14)}" width="2.6" height="20"/>'
         f'<polygon points="{f(cx - 3.6)},{f(cy - 11)} {f(cx + 14)},{f(cy - 14)} {f(cx + 14)},{f(cy - 8)} '
         f'{f(cx - 3.6)},{f(cy - 5)}"/>')
    return (f'<g fill="{INK}" stroke="{INK}" stroke-width="3" stroke-linejoin="round">{g}</g>'
            f'<g fill="{IVORY}">{g}</g>')


def speaker_icon(cx, cy):
    """Sound: a speaker with two waves."""
    body = (f'<polygon points="{f(cx - 14)},{f(cy - 5)} {f(cx - 7)},{f(cy - 5)} {f(cx + 2)},{f(cy - 13)} '
            f'{f(cx + 2)},{f(cy + 13)} {f(cx - 7)},{f(cy + 5)} {f(cx - 14)},{f(cy + 5)}"/>')
    waves = "".join(f'<path d="M{f(cx + 6 + k)},{f(cy - 6 - k * 0.9)} Q{f(cx + 11 + k * 1.6)},{f(cy)} '
                    f'{f(cx + 6 + k)},{f(cy + 6 + k * 0.9)}" fill="none" stroke-linecap="round"/>'
                    for k in (0, 6))
    return (f'<g fill="{INK}" stroke="{INK}" stroke-width="3" stroke-linejoin="round">{body}</g>'
            f'<g fill="none" stroke="{INK}" stroke-width="5.4">{waves}</g>'
            f'<g fill="{IVORY}">{body}</g><g fill="none" stroke="{IVORY}" stroke-width="2.6">{waves}</g>')


def icon_socket(cx, cy):
    """The round teal tile that an icon sits on; the speakers' hot spots are 64 units."""
    return (f'<circle cx="{f(cx)}" cy="{f(cy + 1.5)}" r="25" fill="#000" fill-opacity="0.5"/>'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="25" fill="url(#rim)" stroke="{INK}" stroke-width="1"/>'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="21.5" fill="{INK}"/>'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="20.5" fill="url(#sockface)"/>'
            f'<ellipse cx="{f(cx)}" cy="{f(cy - 9)}" rx="13" ry="6" fill="#fff" fill-opacity="0.08"/>')


def write_svg(folder, rel, text):
    """Writes a picture's source, folder/rel.svg, and says so."""
    path = os.path.join(folder, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text + "\n")
    print("wrote", os.path.relpath(path, ROOT))


def write(rel, text):
    write_svg(GUI, rel, text)


# --- the options overlay ---------------------------------------------------------------

OPT_X, OPT_Y = 310, 100       # the panel's top-left corner on the screen
OPT_W, OPT_H = 416, 548       # x 310-726, y 100-648
BAR_X, MUSIC_BAR_Y, SOUND_BAR_Y = 450, 215, 285   # the bars' frames, 244 x 20
MUSIC_SPOT, SOUND_SPOT = (392, 220), (392, 298)   # centres of the speakers' 64-unit hot spots


def opt(x, y):
    """A screen point as a point of the options panel."""
    return x - OPT_X, y - OPT_Y


def options_panel():
    defs = panel_defs(21) + lin("sockface", 0, 0, 0, 1, (0, TEAL_LIGHT), (1, "#163440"))
    b = [panel_body(OPT_W, OPT_H, strips=("bottom",))]
    # the title, 26 units high, is centred on x 518 from y 115: tesserae on either side of it
    b.append(divider(30, 27, 110, 1))
    b.append(divider(OPT_W - 140, 27, 110, 2))
    b.append(divider(60, 56, OPT_W - 120, 3))
    # the bars' grooves under their frames
    for bar_y in (MUSIC_BAR_Y, SOUND_BAR_Y):
        x, y = opt(BAR_X, bar_y)
        b.append(inset(x + 2, y + 2, 240, 16, 7))
    b.append(icon_socket(*opt(*MUSIC_SPOT)))
    b.append(note_icon(*opt(*MUSIC_SPOT)))
    b.append(icon_socket(*opt(*SOUND_SPOT)))
    b.append(speaker_icon(*opt(MUSIC_SPOT[0] + 1, SOUND_SPOT[1])))
    # the three choices between these rows: labels at x 410 and y 400 / 440 / 480 (the last
    # only where the wide screen is offered), their boxes at x 640-672; the buttons below
    # the first divider halfway between the sound bar and the first choice
    b.append(divider(40, 251, OPT_W - 80, 4))
    b.append(divider(40, 412, OPT_W - 80, 5))
    return svg(OPT_W * 2, OPT_H * 2, f'<g transform="scale(2)">{"".join(b)}</g>', defs)


def bar_frame():
    """The frame over a volume fill: 244 x 20 units, clear over the fill at (6, 5), 232 x 10."""
    W, H = 244, 20
    defs = (lin("bf", 0, 0, 0, 1, (0, BRASS_LIGHT), (0.45, BRASS), (1, BRASS_DARK)) +
            '<mask id="hole"><rect width="244" height="20" fill="#fff"/>'
            '<rect x="6" y="5" width="232" height="10" rx="4" fill="#000"/></mask>')
    b = [f'<g mask="url(#hole)">',
         rrect(0.5, 0.5, W - 1, H - 1, 9, f'fill="{INK}"'),
         rrect(1.5, 1.5, W - 3, H - 3, 8, 'fill="url(#bf)"'),
         rrect(4.5, 3.5, W - 9, H - 7, 5.5, f'fill="{INK}"'),
         '</g>',
         rrect(6, 5, 232, 10, 4, f'fill="none" stroke="#000" stroke-opacity="0.45" stroke-width="1"')]
    return svg(W * 2, H * 2, f'<g transform="scale(2)">{"".join(b)}</g>', defs)


def knob():
    """The slider knob, 28 units across: a brass stud with an amber glazed centre."""
    S = 28
    c = S / 2
    defs = (lin("kb", 0, 0, 1, 1, (0, BRASS_LIGHT), (0.5, BRASS), (1, BRASS_DARK)) +
            rad("kc", 0.4, 0.35, 0.7, (0, "#f2c27c"), (1, "#8a4f22")) + blur("ks", 1))
    b = [f'<circle cx="{c}" cy="{c + 1.2}" r="11.5" fill="#000" fill-opacity="0.55" filter="url(#ks)"/>',
         f'<circle cx="{c}" cy="{c}" r="11" fill="url(#kb)" stroke="{INK}" stroke-width="1"/>',
         f'<circle cx="{c}" cy="{c}" r="6.5" fill="{INK}"/>',
         f'<circle cx="{c}" cy="{c}" r="5.6" fill="url(#kc)"/>',
         f'<circle cx="{c - 2}" cy="{c - 2.2}" r="1.6" fill="#fff" fill-opacity="0.7"/>']
    return svg(S * 2, S * 2, f'<g transform="scale(2)">{"".join(b)}</g>', defs)


def slash():
    """The mute mark laid over a speaker, 48 units: a red bar from corner to corner."""
    S = 48
    d = "M12,12 L36,36"
    b = [f'<path d="{d}" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>',
         f'<path d="{d}" stroke="#d8322e" stroke-width="5.5" stroke-linecap="round"/>',
         f'<path d="M13.5,12.5 L34,33" stroke="#ff8a7a" stroke-width="1.2" stroke-linecap="round" '
         f'stroke-opacity="0.8"/>']
    return svg(S * 2, S * 2, f'<g transform="scale(2)">{"".join(b)}</g>')


# --- the yes/no pop-up -----------------------------------------------------------------

POP_W, POP_H = 480, 236       # centred on (512, 384): x 272-752, y 266-502


def popup_panel():
    # The game centres the text in y 298-398 of x 310-730: two lines of the largest size.
    # Under it a rule (y 410), then the buttons stand at y 426-466 (popUp.gui).
    b = [panel_body(POP_W, POP_H, r=18, stone=True),
         divider(70, 410 - 266, POP_W - 140, 3)]
    return svg(POP_W * 2, POP_H * 2, f'<g transform="scale(2)">{"".join(b)}</g>', panel_defs(31, True))


# --- the lose dialog -------------------------------------------------------------------

LOSE_W, LOSE_H = 440, 300     # centred on (412, 384): x 192-632, y 234-534


def broken_tiles(cx, cy):
    """A little mosaic come apart: glazed tesserae scattered and tilted, two of them cracked."""
    tiles = [(-54, -4, -14, TEAL), (-32, 6, 9, TEAL_LIGHT), (-12, -8, -4, AMBER),
             (10, 4, 18, TEAL), (32, -6, -22, BRASS), (52, 8, 12, TEAL_LIGHT),
             (-44, 22, 28, "#27485a"), (22, 24, -35, "#8f4a3c"), (0, 20, 40, TEAL_LIGHT)]
    out = []
    for dx, dy, rot, c in tiles:
        x, y = cx + dx, cy + dy
        out.append(f'<g transform="rotate({rot} {f(x)} {f(y)})">'
                   + rrect(x - 8, y - 7, 16, 16, 2, 'fill="#000" fill-opacity="0.45"')
                   + rrect(x - 8, y - 8, 16, 16, 2, f'fill="{c}" stroke="{INK}" stroke-width="1.2"')
                   + rrect(x - 5, y - 6, 8, 2, 1, 'fill="#fff" fill-opacity="0.2"') + '</g>')
    for x, y in ((cx - 12, cy - 8), (cx + 32, cy - 6)):
        out.append(f'<path d="M{f(x - 6)},{f(y - 7)} L{f(x - 1)},{f(y - 1)} L{f(x - 3)},{f(y + 3)} '
                   f'L{f(x + 4)},{f(y + 8)}" fill="none" stroke="{INK}" stroke-width="1.3"/>')
    return "".join(out)


def lose_panel():
    # the heading stands at y 260 (font 38, white); the buttons at y 452-500
    b = [panel_body(LOSE_W, LOSE_H, r=18, stone=True),
         divider(70, 80, LOSE_W - 140, 4),
         broken_tiles(LOSE_W / 2, 140),
         divider(70, 192, LOSE_W - 140, 5)]
    return svg(LOSE_W * 2, LOSE_H * 2, f'<g transform="scale(2)">{"".join(b)}</g>', panel_defs(41, True))


# --- the continue dialog ---------------------------------------------------------------

CONT_W, CONT_H = 340, 310     # centred on (512, 384): x 342-682, y 229-539


def medallion_mark(cx, cy):
    """A mosaic medallion: a ring of tesserae round a glazed rosette."""
    out = [f'<circle cx="{f(cx)}" cy="{f(cy)}" r="27" fill="url(#rim)" stroke="{INK}" stroke-width="1"/>',
           f'<circle cx="{f(cx)}" cy="{f(cy)}" r="23.5" fill="{INK}"/>']
    for i in range(16):
        a = 2 * math.pi * i / 16
        x, y = cx + math.cos(a) * 18, cy + math.sin(a) * 18
        c = [TEAL, TEAL_LIGHT, AMBER, TEAL_LIGHT][i % 4]
        out.append(f'<g transform="rotate({f(math.degrees(a))} {f(x)} {f(y)})">'
                   + rrect(x - 3, y - 3, 6, 6, 1, f'fill="{c}"') + '</g>')
    out.append(rosette(cx, cy, 11))
    return "".join(out)


def continue_panel():
    # The game writes the campaign's name centred on (512, 276), on a dark band between two
    # short rules; the three buttons stand below it (continueQuest.gui).
    b = [panel_body(CONT_W, CONT_H, r=18),
         rrect(72, 31, CONT_W - 144, 32, 10, f'fill="{INK}" fill-opacity="0.45"'),
         divider(24, 47, 40, 3), divider(CONT_W - 64, 47, 40, 4)]
    return svg(CONT_W * 2, CONT_H * 2, f'<g transform="scale(2)">{"".join(b)}</g>', panel_defs(51))


# --- the level summary (drawn at 0.61) -------------------------------------------------

SUM_SCALE = 0.61
SUM_W, SUM_H = 472, 560       # centred on (512, 374): x 276-748, y 94-654
BOARD = (318, 156, 390, 390)  # the board's square, around (513, 351)
# The statistics picture is centred on (512, 374) as well, but the board it hides lies
# higher: its tablet covers the board's well with the lip (y 147-555) and leaves the rest
# of the picture clear, above the buttons.
IN_W, IN_H = 428, 462         # x 298-726, y 143-605
TABLET_TOP, TABLET_H = 143, 416  # y 143-559


def sum_pt(x, y):
    return x - (512 - SUM_W / 2), y - (374 - SUM_H / 2)


def summary_panel():
    defs = panel_defs(61) + lin("well", 0, 0, 0, 1, (0, "#0d161d"), (1, "#1c2c36"))
    bx, by = sum_pt(BOARD[0], BOARD[1])
    b = [panel_body(SUM_W, SUM_H, r=20, strips=("top",)),
         # the board lies in a dark well
         # a dark lip, so that the sliver of it that the statistics panel leaves stays quiet
         rrect(bx - 9, by - 9, BOARD[2] + 18, BOARD[3] + 18, 12, f'fill="{INK}"'),
         rrect(bx - 7, by - 7, BOARD[2] + 14, BOARD[3] + 14, 10,
               f'fill="none" stroke="{BRASS_DARK}" stroke-opacity="0.8" stroke-width="1.2"'),
         rrect(bx - 4, by - 4, BOARD[2] + 8, BOARD[3] + 8, 8, 'fill="url(#well)"'),
         rrect(bx - 4, by - 4, BOARD[2] + 8, BOARD[3] + 8, 8, 'fill="url(#vignette)"')]
    # the buttons stand below it, at y 592-636
    k = 1 / SUM_SCALE
    return svg(round(SUM_W * k), round(SUM_H * k), f'<g transform="scale({f(k)})">{"".join(b)}</g>', defs)


def summary_stats():
    """Hides the board: an opaque slate tablet with an engraved band behind each row (labels
    end at x 530, values start at x 560; rows at y 220 / 300 / 380, 36-unit text), and a
    mosaic medallion between rows of tesserae under them."""
    defs = panel_defs(71, True)
    top = 374 - IN_H / 2  # the picture's top on the screen
    left = 512 - IN_W / 2

    def y_of(screen_y):
        return screen_y - top

    b = [f'<g transform="translate(0 {f(y_of(TABLET_TOP))})">',
         panel_body(IN_W, TABLET_H, r=16, stone=True), '</g>']
    for row_y in (220, 300, 380):
        y = y_of(row_y - 8)
        b.append(rrect(28, y, IN_W - 56, 56, 10, 'fill="#000" fill-opacity="0.28"'))
        b.append(rrect(28, y, IN_W - 56, 56, 10,
                       f'fill="none" stroke="{BRASS}" stroke-opacity="0.35" stroke-width="1"'))
    b.append(f'<line x1="{f(545 - left)}" y1="{f(y_of(218))}" x2="{f(545 - left)}" '
             f'y2="{f(y_of(424))}" stroke="{BRASS}" stroke-opacity="0.4" stroke-width="1.2"/>')
    # the medallion halfway between the last band (y 428) and the lower tesserae (y 539)
    mid = y_of(486)
    b.append(medallion_mark(IN_W / 2, mid))
    b.append(divider(40, mid - 3, IN_W / 2 - 82, 3))
    b.append(divider(IN_W / 2 + 42, mid - 3, IN_W / 2 - 82, 4))
    k = 1 / SUM_SCALE
    return svg(round(IN_W * k), round(IN_H * k), f'<g transform="scale({f(k)})">{"".join(b)}</g>', defs)


# --- the list --------------------------------------------------------------------------

def main():
    write("options/panel.png", options_panel())
    write("options/bar.png", bar_frame())
    write("options/suwak.png", knob())
    write("options/slash.png", slash())
    for on in (True, False):
        name = "on" if on else "off"
        write(f"options/{name}.png", checkbox(on, False))
        write(f"options/{name}-over.png", checkbox(on, True))
    for folder in ("options", "loseScreen"):
        write(f"{folder}/button.png", plaque(172, 44))
        write(f"{folder}/button-over.png", plaque(172, 44, over=True))

    write("popUp/panel.png", popup_panel())
    for caption, name in (("Yes", "yes"), ("No", "no")):
        write(f"popUp/en/{name}.png", plaque(150, 48, caption, size=22))
        write(f"popUp/en/{name}-over.png", plaque(150, 48, caption, over=True, size=22))

    write("loseScreen/panel.png", lose_panel())

    write("continueQuest/panel.png", continue_panel())
    for caption, name in (("Continue", "resume"), ("Start anew", "new"), ("Back", "exit")):
        write(f"continueQuest/en/{name}.png", plaque(220, 48, caption, size=20))
        write(f"continueQuest/en/{name}-over.png", plaque(220, 48, caption, over=True, size=20))

    write("levelSummary/panel.png", summary_panel())
    write("levelSummary/in.png", summary_stats())
    for caption, name in (("Play again", "replay"), ("Results", "stats"), ("Picture", "view"),
                          ("Next level", "play")):
        write(f"levelSummary/en/{name}.png", plaque(140, 44, caption, size=17))
        write(f"levelSummary/en/{name}-over.png", plaque(140, 44, caption, over=True, size=17))


if __name__ == "__main__":
    main()
