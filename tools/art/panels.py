"""Writes the frames and buttons of the stage screen, the outro and the profile dialogs, and
the stage pictures:

  content/gfx/gui/stageScreen/  panel, panel-papirus, level-*, button*, stages/stage1..10
  content/gfx/outro/panel
  content/gfx/gui/profileManager/  panel, tick, button*
  content/gfx/gui/profileName/  panel, button*

The look is the game's own: dark wood under gilt mouldings and brass studs, navy bands
edged with a row of tesserae, teal buttons, and a light parchment wherever text is black.
Everything is drawn in screen units and rendered at twice that, but the tick (1x) and the
stage pictures (1x crops of the stage backgrounds, so a stage looks the same before and
while it is played).
Run: python3 tools/art/panels.py
"""
import os
import random
import re
import sys

sys.dont_write_bytecode = True  # leave no caches beside the sources

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import f, mosaic_pattern, rounded_rect_path  # noqa: E402
from scenery import BRASS, BRASS_LIGHT, CREAM, TEAL, TEAL_DEEP, TEAL_MID, TERRA_DARK  # noqa: E402

HERE = os.path.dirname(__file__)
CONTENT = os.path.join(HERE, "..", "..", "content")
GUI = os.path.join(CONTENT, "gfx", "gui")

WOOD_TOP, WOOD_FOOT = "#4a3220", "#2e1e12"
NAVY_TOP, NAVY_FOOT = "#23384a", "#1b2a38"
INK = "#120d09"  # the dark line between a moulding and what it holds
ACCENTS = [TEAL, TEAL_MID, "#305a6d", BRASS, "#b5763f", TEAL, "#27485a", TERRA_DARK]


# ---- The kit ----------------------------------------------------------------------------

def defs_common(seed=7):
    """Gradients and filters that every frame uses."""
    return f"""
<linearGradient id="wood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{WOOD_TOP}"/><stop offset="1" stop-color="{WOOD_FOOT}"/></linearGradient>
<linearGradient id="navy" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{NAVY_TOP}"/><stop offset="1" stop-color="{NAVY_FOOT}"/></linearGradient>
<linearGradient id="gilt" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f0d893"/><stop offset="0.5" stop-color="{BRASS}"/><stop offset="1" stop-color="#6b4a1d"/></linearGradient>
<linearGradient id="giltH" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#6b4a1d"/><stop offset="0.5" stop-color="{BRASS_LIGHT}"/><stop offset="1" stop-color="#6b4a1d"/></linearGradient>
<linearGradient id="well" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0d161d"/><stop offset="1" stop-color="#1c2c36"/></linearGradient>
<radialGradient id="vign" cx="0.5" cy="0.45" r="0.75"><stop offset="0.6" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.4"/></radialGradient>
<filter id="grain" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB"><feTurbulence type="fractalNoise" baseFrequency="0.012 0.22" numOctaves="3" seed="{seed}"/><feColorMatrix type="matrix" values="0 0 0 0 0.55 0 0 0 0 0.36 0 0 0 0 0.2 2 0 0 0 -1.1"/></filter>
<filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="3"/></filter>
<filter id="softer" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="6"/></filter>
"""


def parchment_defs(pid="paper", seed=3):
    """A light, faintly mottled paper; its fibres come from noise."""
    return f"""
<linearGradient id="{pid}Base" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f7ecd2"/><stop offset="0.55" stop-color="#f1e2c0"/><stop offset="1" stop-color="#e8d3a8"/></linearGradient>
<radialGradient id="{pid}Edge" cx="0.5" cy="0.5" r="0.7"><stop offset="0.55" stop-color="#8a6234" stop-opacity="0"/><stop offset="1" stop-color="#8a6234" stop-opacity="0.45"/></radialGradient>
<filter id="{pid}Fibre" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB"><feTurbulence type="fractalNoise" baseFrequency="0.006 0.05" numOctaves="4" seed="{seed}"/><feColorMatrix type="matrix" values="0 0 0 0 0.52 0 0 0 0 0.38 0 0 0 0 0.2 0 0 0 1.1 -0.55"/></filter>
"""


def parchment_fills(pid="paper"):
    """The paints of the paper of parchment_defs(pid), bottom first, for one shape each."""
    return (f'fill="url(#{pid}Base)"', f'fill="#000" filter="url(#{pid}Fibre)" opacity="0.35"',
            f'fill="url(#{pid}Edge)"')


def panel_body(x, y, w, h, r, rim=4):
    """A wooden board in a gilt moulding, with its soft shadow."""
    return (f'<rect x="{f(x)}" y="{f(y + 3)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" fill="#000" fill-opacity="0.5" filter="url(#soft)"/>'
            f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" fill="url(#gilt)"/>'
            f'<rect x="{f(x + rim)}" y="{f(y + rim)}" width="{f(w - 2 * rim)}" height="{f(h - 2 * rim)}" rx="{f(r - rim)}" fill="{INK}"/>'
            + wood(x + rim + 2, y + rim + 2, w - 2 * rim - 4, h - 2 * rim - 4, r - rim - 2))


def wood(x, y, w, h, r=0):
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" fill="url(#wood)"/>'
            f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" fill="#000" filter="url(#grain)" opacity="0.5"/>'
            f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" fill="url(#vign)"/>')


def lift(x, y, w, h, r, over, glow=0.55, shadow=0.45):
    """What a button of w x h at (x, y) stands out on: a warm glow round it under the
    pointer, else a soft shadow below it."""
    if over:
        return f'<rect x="{x - 1}" y="{y - 1}" width="{w + 2}" height="{h + 2}" rx="{f(r + 1)}" fill="#ffd98a" fill-opacity="{glow}" filter="url(#soft)"/>'
    return f'<rect x="{x}" y="{y + 2}" width="{w}" height="{h}" rx="{f(r)}" fill="#000" fill-opacity="{shadow}" filter="url(#soft)"/>'


def stud(x, y, r=4.5):
    """A brass stud with a glint."""
    return (f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r * 1.25)}" fill="{INK}"/>'
            f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{BRASS}"/>'
            f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r * 0.6)}" fill="#b5763f"/>'
            f'<circle cx="{f(x - r * 0.3)}" cy="{f(y - r * 0.3)}" r="{f(r * 0.25)}" fill="#fff" fill-opacity="0.55"/>')


def tesserae_row(x, y, w, h=7, tile=10.2, seed=1):
    """A strip of little glazed tiles in a dark bed, the game's signature border."""
    rng = random.Random(seed)
    out = [f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="1.5" fill="{INK}"/>']
    n = max(1, int((w - 2) / (tile + 1.2)))
    step = (w - 2) / n
    for i in range(n):
        col = ACCENTS[rng.randrange(len(ACCENTS))] if i % 4 else ACCENTS[i // 4 % 3]
        tx = x + 1.2 + i * step
        out.append(f'<rect x="{f(tx)}" y="{f(y + 1.2)}" width="{f(step - 1.2)}" height="{f(h - 2.4)}" rx="1" fill="{col}"/>')
        out.append(f'<rect x="{f(tx + 1.4)}" y="{f(y + 1.8)}" width="{f((step - 1.2) * 0.55)}" height="0.9" rx="0.4" fill="#fff" fill-opacity="0.22"/>')
    return "".join(out)


def tesserae_column(x, y, h, w=7, tile=10.2, seed=1):
    """The strip of tiles standing upright."""
    strip = tesserae_row(0, 0, h, w, tile, seed)
    return f'<g transform="translate({f(x + w)},{f(y)}) rotate(90)">{strip}</g>'


def medallion(x, y, r, seed=2):
    """A round brass-framed boss with a tiny rosette of tesserae."""
    rng = random.Random(seed)
    out = [f'<circle cx="{f(x)}" cy="{f(y + 1.5)}" r="{f(r + 1)}" fill="#000" fill-opacity="0.45" filter="url(#soft)"/>',
           f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="url(#gilt)"/>',
           f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r * 0.82)}" fill="{INK}"/>',
           f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r * 0.74)}" fill="{TEAL_DEEP}"/>']
    petals = 8
    for i in range(petals):
        col = [TEAL_MID, BRASS, "#b5763f", TEAL][i % 4] if rng.random() < 0.9 else CREAM
        out.append(f'<rect x="{f(x - r * 0.12)}" y="{f(y - r * 0.66)}" width="{f(r * 0.24)}" height="{f(r * 0.3)}" rx="{f(r * 0.05)}" '
                   f'fill="{col}" transform="rotate({i * 360 / petals} {f(x)} {f(y)})"/>')
    out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r * 0.2)}" fill="{BRASS_LIGHT}"/>')
    return "".join(out)


def framed(x, y, w, h, r, rim, fills):
    """A face of w x h at (x, y) with corners of r in a gilt frame rim wide, a dark line between
    the two; fills: the paints laid on the face, bottom first. Returns the list of elements."""
    return ([f'<rect x="{x - rim}" y="{y - rim}" width="{w + 2 * rim}" height="{h + 2 * rim}" rx="{r + 4}" fill="url(#gilt)"/>',
             f'<rect x="{x - rim + 3}" y="{y - rim + 3}" width="{w + 2 * rim - 6}" height="{h + 2 * rim - 6}" rx="{r + 2}" fill="{INK}"/>']
            + [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" {fill}/>' for fill in fills])


def moulding(x, y, w, h, width=5, r=3):
    """A gilt moulding drawn around the rectangle (x, y, w, h), which it leaves free."""
    return (f'<rect x="{f(x - width - 1.5)}" y="{f(y - width - 1.5)}" width="{f(w + 2 * width + 3)}" height="{f(h + 2 * width + 3)}" rx="{f(r + 2)}" fill="{INK}"/>'
            f'<rect x="{f(x - width)}" y="{f(y - width)}" width="{f(w + 2 * width)}" height="{f(h + 2 * width)}" rx="{f(r + 1)}" fill="url(#gilt)"/>'
            f'<rect x="{f(x - width + 1)}" y="{f(y - width + 1)}" width="{f(w + 2 * width - 2)}" height="{f(h + 2 * width - 2)}" rx="{f(r + 1)}" fill="none" stroke="#fff8e0" stroke-opacity="0.45" stroke-width="0.8"/>'
            f'<rect x="{f(x - 1.5)}" y="{f(y - 1.5)}" width="{f(w + 3)}" height="{f(h + 3)}" rx="{f(r)}" fill="{INK}"/>')


def svg_doc(w, h, comment, body, defs, scale=2):
    c = "\n     ".join(comment.strip().split("\n"))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * scale}" height="{h * scale}" viewBox="0 0 {w} {h}">\n'
            f'<!-- {c} -->\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(text)


# ---- Buttons ----------------------------------------------------------------------------

def button(w, h, over=False, studs=True):
    """A teal button in a gilt rim with a brass stud at each end; the caption comes from
    the layout. The hovered look is lighter, with a warm glow, and covers the normal one."""
    face_top, face_foot = ("#4f8f97", "#24505d") if over else ("#3a6a73", "#1b3a47")
    r = h * 0.32
    defs = (f'<linearGradient id="face" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{face_top}"/><stop offset="1" stop-color="{face_foot}"/></linearGradient>'
            '<radialGradient id="sheen" cx="0.3" cy="0.1" r="0.7"><stop offset="0" stop-color="#fff" stop-opacity="0.22"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
            + defs_common())
    m = 4  # room for the shadow and the glow
    bw, bh = w - 2 * m, h - 2 * m
    body = [lift(m, m, bw, bh, r, over)]
    body += [f'<rect x="{m}" y="{m}" width="{bw}" height="{bh}" rx="{f(r)}" fill="url(#gilt)"/>',
             f'<rect x="{m + 2.5}" y="{m + 2.5}" width="{bw - 5}" height="{bh - 5}" rx="{f(r - 2.5)}" fill="{INK}"/>',
             f'<rect x="{m + 3.5}" y="{m + 3.5}" width="{bw - 7}" height="{bh - 7}" rx="{f(r - 3.5)}" fill="url(#face)"/>',
             f'<rect x="{m + 3.5}" y="{m + 3.5}" width="{bw - 7}" height="{f((bh - 7) / 2)}" rx="{f(r - 3.5)}" fill="url(#sheen)"/>',
             f'<rect x="{m + 1}" y="{m + 0.8}" width="{bw - 2}" height="{bh - 2}" rx="{f(r - 1)}" fill="none" stroke="#fff8e0" stroke-opacity="0.55" stroke-width="0.6"/>']
    if studs:
        sr = min(3.6, bh * 0.09)
        body += [stud(m + 3.5 + sr * 2.2, h / 2, sr), stud(w - m - 3.5 - sr * 2.2, h / 2, sr)]
    return svg_doc(w, h, "A teal button in a gilt rim" + (", hovered." if over else "."), "".join(body), defs)


# ---- The stage screen ---------------------------------------------------------------------

W, H = 1024, 768
WINDOW = (117, 86, 790, 410)  # the stage picture shows through here
# Under the ten level buttons, which stand centred on x 217 to 809 in steps of 148 and on
# y 617 and 711: the tray leaves 14 units round them and clears the bottom edge by 8.
TRAY = (149, 574, 728, 180)
SIDE_BUTTON_Y = 420           # the MAP and PLAY buttons stand in the side columns here


def screen_frame(window, title_cartouche, bottom, comment, seed):
    """A full-screen wooden frame round a clear window, with a navy band along its top."""
    wx, wy, ww, wh = window
    defs = defs_common(seed) + parchment_defs()
    defs += (f'<mask id="hole" maskUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">'
             f'<rect width="{W}" height="{H}" fill="#fff"/>'
             f'<rect x="{wx}" y="{wy}" width="{ww}" height="{wh}" fill="#000"/></mask>')
    body = ['<g mask="url(#hole)">', wood(0, 0, W, H),
            # the band along the top, edged with tiles
            f'<rect x="0" y="0" width="{W}" height="70" fill="url(#navy)"/>',
            tesserae_row(0, 70, W, 8, 11, seed),
            f'<rect x="0" y="78" width="{W}" height="1.5" fill="{INK}"/>']
    if title_cartouche:
        cx, cw = 512, 640
        body += [f'<rect x="{cx - cw / 2}" y="12" width="{cw}" height="54" rx="14" fill="{INK}" fill-opacity="0.55"/>',
                 f'<rect x="{cx - cw / 2 + 1}" y="13" width="{cw - 2}" height="52" rx="13" fill="none" stroke="url(#giltH)" stroke-width="1.6"/>',
                 medallion(cx - cw / 2 - 26, 39, 15, seed), medallion(cx + cw / 2 + 26, 39, 15, seed + 1)]
    else:
        body += [medallion(512, 38, 22, seed)]
        body += [tesserae_row(120, 35, 340, 7, 10, seed + 3), tesserae_row(564, 35, 340, 7, 10, seed + 4)]
    # the side columns: an upright strip of tiles and studs between window and edge
    for x in (44, W - 44 - 7):
        body.append(tesserae_column(x, 120, 270, 7, 10, seed + x))
        body.append(stud(x + 3.5, 108, 4))
        body.append(stud(x + 3.5, 402, 4))
    # brass corners of the window
    body.append(moulding(wx, wy, ww, wh, 6, 3))
    for (x, y) in ((wx - 3, wy - 3), (wx + ww + 3, wy - 3), (wx - 3, wy + wh + 3), (wx + ww + 3, wy + wh + 3)):
        body.append(stud(x, y, 5))
    body += bottom
    # the screen's own edge: a thin gilt line, as on the side frames
    body += [f'<rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" fill="none" stroke="url(#gilt)" stroke-width="3"/>',
             '</g>']
    return svg_doc(W, H, comment, "\n".join(body), defs)


def stage_panel():
    tx, ty, tw, th = TRAY
    bottom = [
        # a ribbon of tiles under the window with a boss in its middle
        tesserae_row(150, 530, 320, 7, 10, 11), tesserae_row(554, 530, 320, 7, 10, 12),
        medallion(512, 533, 14, 5),
        # the tray of the level buttons
        *framed(tx, ty, tw, th, 12, 6, ('fill="url(#well)"', 'fill="url(#stageMosaic)" opacity="0.9"')),
        # niches behind the MAP and PLAY buttons
        f'<rect x="10" y="{SIDE_BUTTON_Y - 6}" width="97" height="68" rx="12" fill="{INK}" fill-opacity="0.5"/>',
        f'<rect x="{W - 107}" y="{SIDE_BUTTON_Y - 6}" width="97" height="68" rx="12" fill="{INK}" fill-opacity="0.5"/>',
        stud(30, 600, 4), stud(30, 700, 4), stud(W - 30, 600, 4), stud(W - 30, 700, 4),
    ]
    text = screen_frame(WINDOW, True, bottom,
                        """The stage screen's frame, drawn at half size over the whole screen. The stage
picture shows through the window at (117, 86); the title stands on the navy band at y 24;
the ten level buttons sit in the tray below; MAP and PLAY in the side columns at y 420.""", 7)
    mosaic = mosaic_pattern("stageMosaic", size=160, tile=10, seed=4, grout="#05080c", grout_opacity=0.35,
                            tones=[("#2d5366", 0.16), ("#3a6a73", 0.12), (None, 0), ("#c9a54e", 0.06), ("#10202a", 0.2)])
    return text.replace("</defs>", mosaic + "</defs>", 1)


def papirus():
    """The story sheet: a parchment scroll between two wooden rollers, in a picture of
    850 x 272 units drawn from y 496. The parchment takes only the picture's lower part, y 70
    to 258 (566 to 754 on the screen), so that it centres on the story, whose lines centre on
    y 660 (six lines, the longest story, fill y 579 to 741), leaves the ribbon and the boss
    above it clear, and the rollers' caps end 8 units above the screen's bottom edge; a
    rosette at each end of the sheet's middle line frames the text from the sides."""
    w, h = 850, 272
    defs = defs_common(5) + parchment_defs("paper", 9) + (
        '<linearGradient id="roller" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#2e1e12"/>'
        '<stop offset="0.45" stop-color="#7a5430"/><stop offset="1" stop-color="#2e1e12"/></linearGradient>'
        '<linearGradient id="curlL" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#7a5a32" stop-opacity="0.55"/><stop offset="1" stop-color="#7a5a32" stop-opacity="0"/></linearGradient>'
        '<linearGradient id="curlR" x1="1" y1="0" x2="0" y2="0"><stop offset="0" stop-color="#7a5a32" stop-opacity="0.55"/><stop offset="1" stop-color="#7a5a32" stop-opacity="0"/></linearGradient>')
    px0, px1 = 26, w - 26
    top, bot = 70, 258
    mid = (top + bot) / 2
    sheet = (f"M{px0},{top + 4} Q{w / 2},{top - 6} {px1},{top + 4} L{px1},{bot - 4} "
             f"Q{w / 2},{bot + 4} {px0},{bot - 4} Z")
    body = [f'<path d="{sheet}" fill="#000" fill-opacity="0.45" transform="translate(0 3)" filter="url(#soft)"/>',
            *(f'<path d="{sheet}" {fill}/>' for fill in parchment_fills()),
            f'<rect x="{px0}" y="{top}" width="60" height="{bot - top}" fill="url(#curlL)"/>',
            f'<rect x="{px1 - 60}" y="{top}" width="60" height="{bot - top}" fill="url(#curlR)"/>',
            # a faint ruled border in brown ink, with a dot at each corner
            f'<rect x="{px0 + 34}" y="{top + 6}" width="{px1 - px0 - 68}" height="{bot - top - 12}" rx="6" fill="none" stroke="#8a6234" stroke-opacity="0.45" stroke-width="1.2"/>']
    for x in (px0 + 34, px1 - 34):
        for y in (top + 6, bot - 6):
            body.append(f'<circle cx="{x}" cy="{y}" r="3.2" fill="#8a6234" fill-opacity="0.5"/>')
    # a rosette at each end of the middle line, between the border and the story's lines,
    # which reach 340 units either side of the middle
    for x in (px0 + 50, px1 - 50):
        body += [f'<path d="M{x},{f(mid - 30)} V{f(mid - 14)} M{x},{f(mid + 14)} V{f(mid + 30)}" stroke="#8a6234" stroke-opacity="0.45" stroke-width="1.2"/>',
                 medallion(x, mid, 9, 12)]
    for x in (14, w - 14):
        body += [f'<rect x="{x - 10}" y="{top - 8}" width="20" height="{bot - top + 12}" rx="9" fill="url(#roller)"/>',
                 f'<rect x="{x - 12}" y="{top - 10}" width="24" height="12" rx="4" fill="url(#gilt)"/>',
                 f'<rect x="{x - 12}" y="{bot - 6}" width="24" height="12" rx="4" fill="url(#gilt)"/>']
    return svg_doc(w, h, """The story sheet under a stage's story: parchment between two rollers, drawn at
half size with its corner at (87, 496); the parchment itself covers y 566-754 of the screen.
The story's black lines centre on y 660.""",
                   "\n".join(body), defs)


def level_button(kind, over=False):
    """A level button: a framed tile of tesserae, 110 x 66 units in a picture of 120 x 86
    (the picture's size is the button's hover box, so the margins keep it), which leaves
    even gaps of 38 and 28 units between the buttons of the stage screen. Current: a glowing
    teal face with a play mark; passed: a finished mosaic of warm colours with a gold tick;
    locked: dull slate with a padlock, and no hovered look."""
    w, h = 120, 86
    m, my = 5, 10
    bw, bh = w - 2 * m, h - 2 * my
    rng = random.Random({"actual": 3, "passed": 5, "locked": 8}[kind])
    if kind == "actual":
        rim, face = "url(#gilt)", ("#4f8f97" if over else "#3a6a73", "#1b3a47")
        tiles = [TEAL, TEAL_MID, "#305a6d", "#4f8f97", "#27485a"]
    elif kind == "passed":
        rim, face = "url(#gilt)", ("#8a5a35" if over else "#6e4528", "#3e2617")
        tiles = [BRASS, "#b5763f", TERRA_DARK, "#d08a3c", TEAL_MID, CREAM, "#b8603f"]
    else:
        rim, face = "url(#dull)", ("#3c4347", "#24292c")
        tiles = ["#40484c", "#373e42", "#4a5357", "#30363a"]
    defs = defs_common() + (
        f'<linearGradient id="face" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{face[0]}"/><stop offset="1" stop-color="{face[1]}"/></linearGradient>'
        '<linearGradient id="dull" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8c8470"/><stop offset="0.5" stop-color="#5e574a"/><stop offset="1" stop-color="#2f2b24"/></linearGradient>'
        '<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff3c4" stop-opacity="0.9"/><stop offset="1" stop-color="#fff3c4" stop-opacity="0"/></radialGradient>'
        f'<clipPath id="inside"><rect x="{m + 4}" y="{my + 4}" width="{bw - 8}" height="{bh - 8}" rx="7"/></clipPath>')
    body = [lift(m, my, bw, bh, 12, over, glow=0.6, shadow=0.5)]
    body += [f'<rect x="{m}" y="{my}" width="{bw}" height="{bh}" rx="12" fill="{rim}"/>',
             f'<rect x="{m + 3}" y="{my + 3}" width="{bw - 6}" height="{bh - 6}" rx="9" fill="{INK}"/>',
             f'<rect x="{m + 4}" y="{my + 4}" width="{bw - 8}" height="{bh - 8}" rx="7" fill="url(#face)"/>']
    # the tesserae of the face, in a few uneven courses
    t = ['<g clip-path="url(#inside)">']
    y = my + 5
    row = 0
    while y < my + bh - 5:
        x = m + 5 - rng.uniform(0, 6)
        th = 7.2
        while x < m + bw - 5:
            tw = rng.uniform(6, 10)
            col = tiles[rng.randrange(len(tiles))]
            op = 0.9 if kind != "locked" else 0.8
            t.append(f'<rect x="{f(x)}" y="{f(y)}" width="{f(tw - 1.1)}" height="{f(th - 1.1)}" rx="1.2" fill="{col}" fill-opacity="{op}"/>')
            if kind != "locked":
                t.append(f'<rect x="{f(x + 1)}" y="{f(y + 0.8)}" width="{f((tw - 1.1) * 0.5)}" height="0.8" rx="0.4" fill="#fff" fill-opacity="0.25"/>')
            x += tw
        y += th
        row += 1
    t.append("</g>")
    body += t
    cx, cy = w / 2, h / 2
    if kind == "actual":
        body += [f'<circle cx="{cx}" cy="{cy}" r="28" fill="url(#glow)" opacity="{0.9 if over else 0.65}"/>',
                 f'<circle cx="{cx}" cy="{cy}" r="17" fill="{INK}" fill-opacity="0.7"/>',
                 f'<circle cx="{cx}" cy="{cy}" r="15.5" fill="none" stroke="url(#gilt)" stroke-width="2.2"/>',
                 f'<path d="M{cx - 5},{cy - 8.5} L{cx + 9},{cy} L{cx - 5},{cy + 8.5} Z" fill="{"#fff3c4" if over else CREAM}"/>']
    elif kind == "passed":
        body += [f'<circle cx="{cx}" cy="{cy}" r="17" fill="{INK}" fill-opacity="0.65"/>',
                 f'<circle cx="{cx}" cy="{cy}" r="15.5" fill="url(#gilt)"/>',
                 f'<circle cx="{cx}" cy="{cy}" r="12.5" fill="{"#2f6a58" if over else "#245446"}"/>',
                 f'<path d="M{cx - 7},{cy + 0.5} L{cx - 2},{cy + 5.5} L{cx + 7.5},{cy - 5.5}" fill="none" stroke="{BRASS_LIGHT}" stroke-width="3.4" stroke-linecap="round" stroke-linejoin="round"/>']
    else:
        body += [f'<rect x="{m + 4}" y="{my + 4}" width="{bw - 8}" height="{bh - 8}" rx="7" fill="#000" fill-opacity="0.35"/>',
                 f'<path d="M{cx - 7},{cy - 2} v-5 a7,7 0 0 1 14,0 v5" fill="none" stroke="#8c8470" stroke-width="3"/>',
                 f'<rect x="{cx - 10}" y="{cy - 3}" width="20" height="16" rx="3" fill="#6e6759"/>',
                 f'<rect x="{cx - 10}" y="{cy - 3}" width="20" height="4" rx="2" fill="#8c8470"/>',
                 f'<circle cx="{cx}" cy="{cy + 5}" r="2.2" fill="#2f2b24"/>']
    body.append(f'<rect x="{m + 1}" y="{my + 0.8}" width="{bw - 2}" height="{bh - 2}" rx="11" fill="none" stroke="#fff8e0" stroke-opacity="{0.2 if kind == "locked" else 0.5}" stroke-width="0.6"/>')
    name = {"actual": "current", "passed": "passed", "locked": "locked"}[kind]
    return svg_doc(w, h, f"A stage screen level button: {name}" + (", hovered." if over else "."), "".join(body), defs)


# The part of each stage background that its picture shows: the top of a 1024 x 531 crop,
# which scales to the 790 x 410 picture.
STAGE_CROP_TOP = {1: 70, 2: 150, 3: 100, 4: 110, 5: 140, 6: 40, 7: 170, 8: 60, 9: 190, 10: 110}
CROP_H = 531


def stage_picture(n):
    """Stage n's picture: its background, cropped, at 790 x 410."""
    with open(os.path.join(CONTENT, "gfx", "backgrounds", f"background-{n}.jpg.svg")) as fh:
        src = fh.read()
    head = re.match(r"<svg[^>]*>", src)
    top = STAGE_CROP_TOP[n]
    new_head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="790" height="410" '
                f'viewBox="0 {top} 1024 {CROP_H}" preserveAspectRatio="xMidYMid slice">\n'
                f"<!-- Stage {n}'s picture for the stage screen and the outro: background-{n}.jpg.svg\n"
                f"     cropped to y {top}-{top + CROP_H} (written by tools/art/panels.py) -->")
    return new_head + src[head.end():]


# ---- The outro ----------------------------------------------------------------------------

def outro_panel():
    # The page centres on the text, whose lines centre on y 666, and ends well clear of the
    # screen's bottom edge; above its right end, on the wood, stands the line that says a
    # click goes on.
    sx, sy, sw, sh = 126, 584, 772, 164
    bottom = [
        tesserae_row(150, 508, 320, 7, 10, 21), tesserae_row(554, 508, 320, 7, 10, 22),
        medallion(512, 511, 12, 6),
        # the page: parchment in a thin gilt frame
        *framed(sx, sy, sw, sh, 6, 5, parchment_fills()),
        f'<rect x="{sx + 12}" y="{sy + 10}" width="{sw - 24}" height="{sh - 20}" rx="4" fill="none" stroke="#8a6234" stroke-opacity="0.4" stroke-width="1.1"/>',
        stud(sx + 12, sy + 10, 3), stud(sx + sw - 12, sy + 10, 3), stud(sx + 12, sy + sh - 10, 3), stud(sx + sw - 12, sy + sh - 10, 3),
        stud(60, 600, 4), stud(60, 700, 4), stud(W - 60, 600, 4), stud(W - 60, 700, 4),
    ]
    return screen_frame(WINDOW, True, bottom, """The outro's frame, drawn at half size over the whole screen. The ending's title
stands in the cartouche of the header; the stage picture shows through the window at
(117, 86); each page's black text centres on (512, 666) on the parchment below, and the
prompt to click on stands over the parchment's right end.""", 13)


# ---- The profile dialogs --------------------------------------------------------------------

def profile_panel():
    """404 x 466 units at (310, 200): a navy band for the title (y 214), a dark well with a
    band for each of the eight rows of names, and room for the buttons below. The game
    draws the names from y 260, 32 units apart, and the current player's tick 18 units
    below a row's top: each band is centred there."""
    w, h = 404, 466
    top = 260 - 200  # the first row's top in the panel
    pitch = 32
    well_top, well_bottom = top - 2, top + 8 * pitch + 4
    defs = defs_common(17)
    body = [panel_body(2, 2, w - 4, h - 4, 20),
            f'<rect x="8" y="7" width="{w - 16}" height="46" rx="14" fill="url(#navy)"/>',
            tesserae_row(22, 47, w - 44, 6, 10, 4),
            stud(24, 30, 4), stud(w - 24, 30, 4),
            f'<rect x="22" y="{well_top - 2}" width="{w - 44}" height="{well_bottom - well_top + 4}" rx="10" fill="{INK}"/>',
            f'<rect x="24" y="{well_top}" width="{w - 48}" height="{well_bottom - well_top}" rx="9" fill="url(#well)"/>']
    # The bands leave a thin gap between the descenders of one name and the accents of
    # the next (Ż, Ó, Ç); every other one is a shade lighter, so that neighbours read apart.
    for k in range(8):
        opacity = 0.10 if k % 2 else 0.065
        body.append(f'<rect x="32" y="{top + pitch * k + 3}" width="{w - 64}" height="{pitch - 3}" rx="6" fill="#7fb3ad" fill-opacity="{opacity}"/>')
    body += [stud(24, h - 24, 4), stud(w - 24, h - 24, 4)]
    return svg_doc(w, h, "The profile screen's panel, drawn at half size at (310, 200).", "\n".join(body), defs)


def name_panel():
    """560 x 310 units at (245, 215): the prompt (y 300) over the wood, the entry in its
    dark field (y 380), the buttons below."""
    w, h = 560, 310
    defs = defs_common(23)
    body = [panel_body(2, 2, w - 4, h - 4, 22),
            f'<rect x="8" y="7" width="{w - 16}" height="56" rx="16" fill="url(#navy)"/>',
            tesserae_row(26, 60, w - 52, 7, 10, 6),
            medallion(w / 2, 33, 16, 3),
            tesserae_row(60, 30, 190, 6, 9, 7), tesserae_row(w - 250, 30, 190, 6, 9, 8),
            stud(26, 34, 4), stud(w - 26, 34, 4),
            moulding(50, 155, 460, 58, 4, 8),
            f'<rect x="50" y="155" width="460" height="58" rx="8" fill="url(#well)"/>',
            stud(26, h - 26, 4), stud(w - 26, h - 26, 4)]
    return svg_doc(w, h, "The profile name dialog's panel, drawn at half size at (245, 215).", "\n".join(body), defs)


def tick():
    """The mark beside the current profile (1x, centred): a gold disc with a dark tick."""
    w = h = 28
    defs = defs_common()
    body = [f'<circle cx="14" cy="14.8" r="12" fill="#000" fill-opacity="0.45"/>',
            f'<circle cx="14" cy="14" r="12" fill="url(#gilt)"/>',
            f'<circle cx="14" cy="14" r="9.5" fill="#245446"/>',
            f'<path d="M8.6,14.3 L12.4,18 L19.6,10.2" fill="none" stroke="{BRASS_LIGHT}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>']
    return svg_doc(w, h, "The tick beside the current profile's name.", "".join(body), defs, scale=1)


def main():
    stage = os.path.join(GUI, "stageScreen")
    write(os.path.join(stage, "panel.png.svg"), stage_panel())
    write(os.path.join(stage, "panel-papirus.png.svg"), papirus())
    for kind in ("actual", "passed"):
        write(os.path.join(stage, f"level-{kind}.png.svg"), level_button(kind))
        write(os.path.join(stage, f"level-{kind}-over.png.svg"), level_button(kind, True))
    write(os.path.join(stage, "level-locked.png.svg"), level_button("locked"))
    write(os.path.join(stage, "button.png.svg"), button(92, 56, studs=False))
    write(os.path.join(stage, "button-over.png.svg"), button(92, 56, True, studs=False))
    for n in range(1, 11):
        write(os.path.join(stage, "stages", f"stage{n}.jpg.svg"), stage_picture(n))

    write(os.path.join(CONTENT, "gfx", "outro", "panel.png.svg"), outro_panel())

    manager = os.path.join(GUI, "profileManager")
    write(os.path.join(manager, "panel.png.svg"), profile_panel())
    write(os.path.join(manager, "tick.png.svg"), tick())
    write(os.path.join(manager, "button.png.svg"), button(116, 48, studs=False))
    write(os.path.join(manager, "button-over.png.svg"), button(116, 48, True, studs=False))

    name = os.path.join(GUI, "profileName")
    write(os.path.join(name, "panel.png.svg"), name_panel())
    write(os.path.join(name, "button.png.svg"), button(150, 50))
    write(os.path.join(name, "button-over.png.svg"), button(150, 50, True))


if __name__ == "__main__":
    main()
