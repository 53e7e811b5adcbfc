#!/usr/bin/env python3
"""Draws the pictures of the puzzle board: the cover of an undecided cell, the Picross
tesserae, the Fill paints and X mark, the clue digits and the ticks of met clues, the dot
of a cell decided empty and the mistake mark.

The colours come from the two tables beside this file: tesserae.txt (the Picross mosaic
pieces) and paints.txt (the Fill palette). The data files that name these pictures,
content/data/atiles.dat and content/data/colors.dat, are written from the same tables with
--write-data; the build stops when they no longer match the tables.

Sizes: the board has five size classes; a class-s cell is T[s] screen units wide. Cell
pictures are stored at twice that (2x), the digits, ticks and mistake marks at one pixel per
unit.
"""
import math
import os
import sys

from tilekit import (main, INK, BRASS, BRASS_DARK, BRASS_LIGHT, svg, lin, rad, blur, rrect, f,
                     lighten, darken, luma, read_table, run)

T = [60, 45, 32, 24, 20]          # cell size in units per size class; the cover sets it
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

TESSERAE = [(int(i), name, colour) for i, name, colour in read_table("tesserae.txt")]
PAINTS = [(int(i), name, colour, tint, motif)
          for i, name, colour, tint, motif in read_table("paints.txt")]


def tessera_path(name, s):
    return f"gfx/tiles/mosaic/{name}{s}.png"


def paint_prefix(pid, name):
    return "gfx/tiles/x" if pid == 1 else f"gfx/tiles/paint/{name}"


# --- the cell body shared by the cover, the tesserae and the paints -------------------

def geometry(P):
    """Grout margin, body corner radius and face inset of a cell picture P pixels wide."""
    return P * 0.028, P * 0.10, P * 0.065


def grout(P):
    # The joint between neighbouring cells: half of it belongs to each picture.
    return f'<rect width="{P}" height="{P}" fill="{INK}" fill-opacity="0.5"/>'


def noise_filter(id_, P, freq, seed, strength):
    """A filter that turns any shape into dark mottling (alpha from fractal noise)."""
    return (f'<filter id="{id_}" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{f(freq / P)}" numOctaves="3" '
            f'seed="{seed}"/>'
            f'<feColorMatrix type="matrix" values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 '
            f'{f(strength * 3)} 0 0 0 {f(-strength * 1.2)}"/></filter>')


def glazed(P, colour, seed, motif=None):
    """A glazed tessera: bevelled body, a face whose glaze pools darker at the rim, mottling,
    an optional motif in the glaze and a soft sheen at the upper left."""
    m, r, b = geometry(P)
    face = (m + b, m + b, P - 2 * (m + b), P - 2 * (m + b))
    fr = r * 0.6
    dark_glaze = luma(colour) < 0.18
    defs = (
        lin("bv", 0, 0, 1, 1, (0, lighten(colour, 0.45)), (0.45, colour),
            (1, darken(colour, 0.45))) +
        lin("fc", 0, 0, 0, 1, (0, lighten(colour, 0.10)), (1, darken(colour, 0.06))) +
        rad("pl", 0.5, 0.45, 0.72, (0.5, colour, 0), (1, darken(colour, 0.4), 0.55)) +
        rad("sh", 0.3, 0.22, 0.55, (0, "#ffffff", 0.55 if not dark_glaze else 0.35),
            (1, "#ffffff", 0)) +
        f'<clipPath id="cf">{rrect(*face, fr)}</clipPath>' +
        noise_filter("mt", P, 5, seed, 0.5 if luma(colour) < 0.7 else 0.3) +
        blur("bl", max(0.4, P * 0.012))
    )
    body = [grout(P),
            rrect(m, m, P - 2 * m, P - 2 * m, r, 'fill="url(#bv)"'),
            rrect(*face, fr, 'fill="url(#fc)"'),
            f'<g clip-path="url(#cf)">',
            f'<rect x="0" y="0" width="{P}" height="{P}" filter="url(#mt)" opacity="0.16"/>']
    if motif:
        body.append(motif_svg(motif, colour, face))
    body += [rrect(*face, fr, 'fill="url(#pl)"'),
             '</g>',
             rrect(*face, fr, 'fill="url(#sh)"'),
             # the bright lick of glaze on the upper-left rim
             f'<path d="M{f(m + r * 0.9)},{f(m + P * 0.035)} H{f(P * 0.55)}" stroke="#ffffff" '
             f'stroke-opacity="0.55" stroke-width="{f(max(0.8, P * 0.022))}" '
             f'stroke-linecap="round" filter="url(#bl)"/>',
             f'<path d="M{f(m + P * 0.035)},{f(m + r * 0.9)} V{f(P * 0.45)}" stroke="#ffffff" '
             f'stroke-opacity="0.35" stroke-width="{f(max(0.8, P * 0.018))}" '
             f'stroke-linecap="round" filter="url(#bl)"/>']
    return svg(P, P, "".join(body), defs)


# --- the motifs of the Fill paints -----------------------------------------------------

def motif_svg(name, colour, face):
    """A motif in the glaze, drawn in a unit square mapped onto the face. Light paints get a
    darker motif, dark paints a lighter one, so the motif stands apart in lightness, not hue."""
    x, y, w, h = face
    light = luma(colour) > 0.45
    ink = darken(colour, 0.36) if light else lighten(colour, 0.40)
    op = 0.95
    bold = 1.0 if face[2] > 70 else 1.3         # small cells get a bolder motif
    sw = 0.085 * bold                           # stroke width in face units
    bw = 0.15 * bold                            # band width
    thin = 0.06 * bold
    st = f'fill="none" stroke="{ink}" stroke-width="{sw}" stroke-linecap="round" stroke-linejoin="round"'
    fl = f'fill="{ink}"'
    m = {
        "plain": "",
        "bands": f'<rect x="0" y="{f(0.245 - bw / 2)}" width="1" height="{f(bw)}" {fl}/>'
                 f'<rect x="0" y="{f(0.755 - bw / 2)}" width="1" height="{f(bw)}" {fl}/>',
        "pillars": f'<rect x="{f(0.245 - bw / 2)}" y="0" width="{f(bw)}" height="1" {fl}/>'
                   f'<rect x="{f(0.755 - bw / 2)}" y="0" width="{f(bw)}" height="1" {fl}/>',
        "dots": "".join(f'<circle cx="{cx}" cy="{cy}" r="{f(0.1 * bold)}" {fl}/>'
                        for cx in (0.2, 0.8) for cy in (0.2, 0.8)),
        "diagonal": "".join(f'<path d="M{f(d)},0 L{f(d - 1)},1" stroke="{ink}" '
                            f'stroke-width="{f(0.13 * bold)}"/>'
                            for d in (0.25, 0.75, 1.25, 1.75)),
        "waves": "".join(f'<path d="M-0.1,{f(yy)} q0.15,-0.14 0.3,0 t0.3,0 t0.3,0 t0.3,0" {st}/>'
                         for yy in (0.24, 0.78)),
        "diamond": f'<path d="M0.5,0.06 L0.94,0.5 L0.5,0.94 L0.06,0.5 Z" {st}/>',
        "squares": f'<rect x="0.12" y="0.12" width="0.76" height="0.76" {st}/>',
        "chevron": "".join(f'<path d="M0.1,{f(yy + 0.16)} L0.5,{f(yy)} L0.9,{f(yy + 0.16)}" {st}/>'
                           for yy in (0.1, 0.7)),
        "brick": f'<path d="M0,0.33 H1 M0,0.67 H1 M0.5,0 V0.33 M0.25,0.33 V0.67 M0.75,0.33 V0.67 '
                 f'M0.5,0.67 V1" fill="none" stroke="{ink}" stroke-width="{f(thin)}"/>',
        "petals": "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="{f(0.12 * bold)}" ry="{f(0.07 * bold)}" '
                          f'transform="rotate({rot} {cx} {cy})" {fl}/>'
                          for cx, cy, rot in ((0.16, 0.16, 45), (0.84, 0.16, -45),
                                              (0.16, 0.84, -45), (0.84, 0.84, 45))),
        "stars": "".join(star4(cx, cy, 0.15 * bold, fl) for cx in (0.18, 0.82) for cy in (0.18, 0.82)),
        "checker": f'<rect x="0" y="0" width="0.5" height="0.5" {fl}/>'
                   f'<rect x="0.5" y="0.5" width="0.5" height="0.5" {fl}/>',
        "grid": f'<path d="M0.33,0 V1 M0.67,0 V1 M0,0.33 H1 M0,0.67 H1" fill="none" '
                f'stroke="{ink}" stroke-width="{f(thin)}"/>',
        "ring": f'<circle cx="0.5" cy="0.5" r="0.36" {st}/>',
        "corners": "".join(f'<path d="{d}" {fl}/>' for d in
                           ("M0,0 H0.38 L0,0.38 Z", "M1,0 H0.62 L1,0.38 Z",
                            "M0,1 H0.38 L0,0.62 Z", "M1,1 H0.62 L1,0.62 Z")),
        "scales": "".join(f'<path d="M{f(cx - 0.25)},{f(cy)} a0.25,0.25 0 0 0 0.5,0" {st}/>'
                          for cy in (0.18, 0.68) for cx in (0.0, 0.5, 1.0)),
        "zigzag": "".join(f'<path d="M-0.05,{f(yy)} l0.175,-0.12 l0.175,0.12 l0.175,-0.12 '
                          f'l0.175,0.12 l0.175,-0.12 l0.175,0.12" {st}/>'
                          for yy in (0.27, 0.85)),
    }[name]
    return (f'<g transform="translate({f(x)},{f(y)}) scale({f(w)},{f(h)})" '
            f'opacity="{op}">{m}</g>')


def star4(cx, cy, r, attrs):
    k = r * 0.32
    p = [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k), (cx, cy + r),
         (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)]
    return f'<path d="M{" L".join(f"{f(a)},{f(b)}" for a, b in p)} Z" {attrs}/>'


# --- the cover -------------------------------------------------------------------------

COVER_FACE = ("#58615f", "#434b49")       # slate, lighter at the top
COVER_WELL = ("#2e3433", "#242928")       # the dark well inside the gilt line


def cover(P):
    """The lid over an undecided cell: a matte slate tile, raised, with a gilt hairline
    around a dark well. Matte, bordered and darker in the middle where the tesserae are
    glossy and even, so no colour of a picture is taken for a cell still to be decided; and
    a Fill clue drawn faint still stands out on the dark well."""
    m, r, b = geometry(P)
    b = P * 0.08
    face = (m + b, m + b, P - 2 * (m + b), P - 2 * (m + b))
    line_in = P * 0.055
    gl = (face[0] + line_in, face[1] + line_in, face[2] - 2 * line_in, face[3] - 2 * line_in)
    defs = (
        lin("bv", 0, 0, 1, 1, (0, "#98a29e"), (0.42, "#59625f"), (1, "#1e2524")) +
        lin("fc", 0, 0, 0, 1, (0, COVER_FACE[0]), (1, COVER_FACE[1])) +
        lin("wl", 0, 0, 0, 1, (0, COVER_WELL[0]), (1, COVER_WELL[1])) +
        rad("vg", 0.5, 0.5, 0.75, (0.55, "#000000", 0), (1, "#000000", 0.28)) +
        f'<clipPath id="cf">{rrect(*face, r * 0.5)}</clipPath>' +
        noise_filter("mt", P, 9, 7, 0.7) +
        noise_filter("mt2", P, 2.5, 3, 0.6)
    )
    hair = max(0.9, P * 0.016)
    body = (
        grout(P) +
        rrect(m, m, P - 2 * m, P - 2 * m, r, 'fill="url(#bv)"') +
        rrect(*face, r * 0.5, 'fill="url(#fc)"') +
        '<g clip-path="url(#cf)">' +
        rrect(*gl, r * 0.3, 'fill="url(#wl)"') +
        f'<rect width="{P}" height="{P}" filter="url(#mt2)" opacity="0.22"/>' +
        f'<rect width="{P}" height="{P}" filter="url(#mt)" opacity="0.22"/>' +
        rrect(*face, r * 0.5, 'fill="url(#vg)"') +
        '</g>' +
        # gilt hairline: a dark cut and a bright line just inside it
        rrect(gl[0] + hair * 0.5, gl[1] + hair * 0.5, gl[2], gl[3], r * 0.3,
              f'fill="none" stroke="#10181d" stroke-opacity="0.5" stroke-width="{f(hair)}"') +
        rrect(*gl, r * 0.3, f'fill="none" stroke="{BRASS}" stroke-opacity="0.8" '
                            f'stroke-width="{f(hair)}"')
    )
    return svg(P, P, body, defs)


# --- the Fill X mark -------------------------------------------------------------------

def x_mark(P):
    """An ivory X with a dark rim: "not this colour here". Only its four arms are drawn,
    from the corners inward, so that a clue digit under the mark stays in sight. Drawn over
    the cover, and over a paint on the X marker's palette button."""
    a, z = P * 0.12, P * 0.88
    g = P * 0.255                            # where the arms stop, from the corners
    w = P * 0.095
    rim = P * 0.035
    d = (f"M{f(a)},{f(a)} L{f(g)},{f(g)} M{f(z)},{f(z)} L{f(P - g)},{f(P - g)} "
         f"M{f(z)},{f(a)} L{f(P - g)},{f(g)} M{f(a)},{f(z)} L{f(g)},{f(P - g)}")
    defs = lin("xf", 0, 0, 0, 1, (0, "#fffaf0"), (1, "#d9ccb0")) + blur("sd", P * 0.02)
    body = (
        f'<path d="{d}" stroke="#000000" stroke-opacity="0.45" stroke-width="{f(w + 2 * rim)}" '
        f'stroke-linecap="round" transform="translate({f(P * 0.012)},{f(P * 0.022)})" filter="url(#sd)"/>'
        f'<path d="{d}" stroke="{INK}" stroke-width="{f(w + 2 * rim)}" stroke-linecap="round"/>'
        f'<path d="{d}" stroke="url(#xf)" stroke-width="{f(w)}" stroke-linecap="round"/>'
    )
    return svg(P, P, body, defs)


# --- clue digits and met-clue marks (1x) ----------------------------------------------------

DIGIT_T = {1: 45, 2: 32, 3: 24, 4: 20}     # image size of class k; class 0 uses class 1


def digit(d, t, black):
    """A clue digit in Open Sans Condensed Bold, t pixels square: narrow, so it can stand
    tall in its cell. The light set is a thick white body in a thin black rim: the game's
    tint colours the body, and the rim keeps a digit drawn at full strength apart from a
    light paint. A clue of a paint that is not picked is drawn faint; then what reads is
    the body's hue against the cover's dark well (paints.txt gives every paint a hue of its
    own), and the rim, kept thin, leaves the counters of 6, 8 and 9 open on a light paint.
    The black set is black in a light rim."""
    fs = t * 1.06
    base = t / 2 + 0.72 * fs / 2             # lining digits stand 0.72 em tall
    ow = max(1.2, t * 0.06)                  # rim width outside the glyph
    bold = t * 0.06                          # the body thickened by a stroke of its own
    txt = (f'font-family="Open Sans Condensed" font-weight="bold" font-size="{f(fs)}" '
           f'text-anchor="middle" x="{f(t / 2)}" y="{f(base)}" stroke-linejoin="round"')
    ink, rim = ("#15110d", "#fff7e6") if black else ("#ffffff", "#000000")
    body = (f'<text {txt} fill="{rim}" stroke="{rim}" stroke-width="{f(bold + ow * 2)}">{d}</text>'
            f'<text {txt} fill="{ink}" stroke="{ink}" stroke-width="{f(bold)}">{d}</text>')
    return svg(t, t, body)


# The tick of a met clue per class: its ink's width and height, pixels. The game sets the
# picture's top left at 0.26 of the digit's width right of the cell's centre, which leaves
# 0.24 of a cell (a class-0 cell has class-1 digits, so more) before the next cell's cover,
# drawn over anything beyond; the smallest ticks reach a little into the joint.
TICK = [(13, 15), (12, 14), (8, 9.5), (6, 7), (5.4, 6)]


def done_mark(s, black):
    """The mark of a met clue, set at the digit's upper right: a tick, the same sign as the
    palette's tick of a finished paint, so that it reads as "done" and not as a ring or a
    degree sign after the number. Its short arm starts low, which keeps the picture's top
    left, next to the digit, clear. The light set is tinted with the paint's digit colour like
    the digits; the black set is black in a light rim."""
    w, h = TICK[s]
    body = max(1.4, w * 0.25)                # the tick's stroke
    rim = max(0.8, w * 0.1)
    e = body / 2 + rim                       # the ink around the path
    x0, y0, x1, y1 = e, e, w - e, h - e
    d = (f"M{f(x0)},{f(y0 + (y1 - y0) * 0.52)} L{f(x0 + (x1 - x0) * 0.38)},{f(y1)} "
         f"L{f(x1)},{f(y0)}")
    ink, edge = ("#15110d", "#fff7e6") if black else ("#ffffff", "#000000")
    lines = "".join(f'<path d="{d}" fill="none" stroke="{c}" stroke-width="{f(sw)}" '
                    f'stroke-linecap="round" stroke-linejoin="round"/>'
                    for c, sw in ((edge, body + 2 * rim), (ink, body)))
    return svg(math.ceil(w), math.ceil(h), lines)


# --- a Picross cell decided empty: the grid dot (2x) -----------------------------------

def grid_dot(s):
    """A small gilt stud set where the cover was; the cell shows the board's backing."""
    t = T[s]
    d = max(4.0, t * 0.15) * 2               # diameter in image pixels (2x)
    S = math.ceil(d + 6)
    c = S / 2
    defs = rad("gd", 0.38, 0.32, 0.7, (0, BRASS_LIGHT), (0.6, BRASS), (1, BRASS_DARK))
    body = (f'<circle cx="{f(c)}" cy="{f(c + 0.6)}" r="{f(d / 2 + 1.4)}" fill="#000" fill-opacity="0.55"/>'
            f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(d / 2)}" fill="url(#gd)"/>')
    return svg(S, S, body, defs)


# --- the mistake mark (1x) -------------------------------------------------------------

def mistake(s):
    """A red glass X that pops up on a wrongly decided cell and flies to the counter."""
    t = T[s]
    S = t
    a, z = S * 0.22, S * 0.78
    w = S * 0.19
    rim = max(1.2, S * 0.05)
    d = f"M{f(a)},{f(a)} L{f(z)},{f(z)} M{f(z)},{f(a)} L{f(a)},{f(z)}"
    defs = (lin("mf", 0, 0, 0, 1, (0, "#ff8a70"), (0.45, "#e3262a"), (1, "#8c0d16")) +
            blur("mb", S * 0.03))
    hl = f"M{f(a + w * 0.1)},{f(a + w * 0.1)} L{f(S * 0.42)},{f(S * 0.42)}"
    body = (
        f'<path d="{d}" stroke="#2b0508" stroke-width="{f(w + 2 * rim)}" stroke-linecap="round"/>'
        f'<path d="{d}" stroke="url(#mf)" stroke-width="{f(w)}" stroke-linecap="round"/>'
        f'<path d="{hl}" stroke="#fff3e8" stroke-opacity="0.8" stroke-width="{f(w * 0.28)}" '
        f'stroke-linecap="round" filter="url(#mb)"/>'
    )
    return svg(S, S, body, defs)


# --- the data files --------------------------------------------------------------------

def atiles_dat():
    lines = ["tiles {", f"\ti = {len(TESSERAE)}"]
    for k, (tid, name, _) in enumerate(TESSERAE, 1):
        lines.append(f"\ttile{k} {{")
        lines.append(f"\t\tid = {tid}")
        for s in range(5):
            lines.append(f'\t\tgfx{s} = "{tessera_path(name, s)}"')
        lines.append("\t}")
    lines.append("}")
    return "\n".join(lines) + "\n"


def colors_dat():
    lines = ["colors {", f"\ti = {len(PAINTS)}"]
    for k, (pid, name, colour, tint, _) in enumerate(PAINTS, 1):
        shown = colour if colour != "-" else tint
        r, g, b = (int(tint[i:i + 2], 16) for i in (1, 3, 5))
        sr, sg, sb = (int(shown[i:i + 2], 16) for i in (1, 3, 5))
        prefix = paint_prefix(pid, name)
        lines += [f"\tcolor{k} {{", f"\t\tid = {pid}", f"\t\trgb = {r}, {g}, {b}",
                  f"\t\tshowRGB = {sr}, {sg}, {sb}", f'\t\timg0 = "{prefix}"',
                  f'\t\timg1 = "{prefix}"', "\t}"]
    lines.append("}")
    return "\n".join(lines) + "\n"


DATA = {"content/data/atiles.dat": atiles_dat, "content/data/colors.dat": colors_dat}


def check_data(write):
    stale = []
    for rel, make in DATA.items():
        path = os.path.join(ROOT, rel)
        want = make()
        have = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if have != want:
            if write:
                with open(path, "w", encoding="utf-8", newline="\n") as fh:
                    fh.write(want)
            else:
                stale.append(rel)
    if stale:
        sys.exit(f"{', '.join(stale)} no longer match tools/art/tesserae.txt and paints.txt: "
                 "run python3 tools/art/board.py --write-data")


# --- the list --------------------------------------------------------------------------

def pictures():
    out = []
    for s in range(5):
        P = 2 * T[s]
        out.append((f"gfx/tiles/empty{s}.png", lambda P=P: cover(P)))
        out.append((f"gfx/tiles/x{s}.png", lambda P=P: x_mark(P)))
        out.append((f"gfx/tiles/points/grid-{s}.png", lambda s=s: grid_dot(s)))
        out.append((f"gfx/effects/x{s}.png", lambda s=s: mistake(s)))
        out.append((f"gfx/gui/game/point{s}.png", lambda s=s: done_mark(s, False)))
        out.append((f"gfx/gui/game/bpoint{s}.png", lambda s=s: done_mark(s, True)))
        for tid, name, colour in TESSERAE:
            out.append((tessera_path(name, s), lambda P=P, c=colour, i=tid: glazed(P, c, i)))
        for pid, name, colour, _, motif in PAINTS:
            if pid != 1:
                out.append((f"{paint_prefix(pid, name)}{s}.png",
                            lambda P=P, c=colour, i=pid, mo=motif: glazed(P, c, 40 + i, mo)))
    for k, t in DIGIT_T.items():
        for d in range(10):
            out.append((f"gfx/numbers/{d}_{k}.png", lambda d=d, t=t: digit(d, t, False)))
            out.append((f"gfx/numbers/b{d}_{k}.png", lambda d=d, t=t: digit(d, t, True)))
    return out


if __name__ == "__main__":
    main(pictures, "Draws the board pictures.", check_data)
