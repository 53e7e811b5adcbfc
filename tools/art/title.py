"""Writes the title screen's background, content/gfx/gui/titleScreen/back.jpg.svg.

Drawn in screen units (1024 x 768), rendered at twice that. We look out from a tiled
terrace over the whole land to the shining dome on the horizon. The logo stands centred
at (512, 220) over a soft halo in the sky, the menu buttons below it over calm meadows.
Run: python3 tools/art/title.py
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # leave no caches beside the sources

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import Svg, f, lin, rad, ridge, smooth  # noqa: E402
from scenery import (BRASS, BRASS_LIGHT, crown, finish, flowers, glow_dots, mountain,  # noqa: E402
                     soft_puffs)
from backgrounds import clouds, sun_dome  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "gfx", "gui", "titleScreen", "back.jpg.svg")
W, H = 1024, 768


def pillar(x, w, top, rng):
    """A mosaic-clad pillar from top down to the terrace: teal glazed tiles in courses,
    a course of brass and amber every few rows, a brass capital."""
    out = [f'<rect x="{f(x)}" y="{f(top)}" width="{f(w)}" height="{f(H - top)}" fill="#1b2a38"/>']
    t = 12
    rows = int((H - top) / t) + 1
    for r in range(rows):
        accent = r % 6 == 3
        cols = int(w / t) + 2
        for c in range(cols):
            xx = x + c * t - (t / 2 if r % 2 else 0)
            x0, x1 = max(x + 1, xx + 1), min(x + w - 1, xx + t - 1)
            if x1 - x0 < 2:
                continue
            if accent:
                col = ["#c9a54e", "#b5763f", "#c9a54e", "#8f4a3c"][c % 4]
            else:
                col = rng.choice(["#2d5366", "#27485a", "#305a6d", "#3a6a73"])
            out.append(f'<rect x="{f(x0)}" y="{f(top + r * t + 1)}" width="{f(x1 - x0)}" height="{t - 2}" rx="1.6" fill="{col}"/>')
    out.append(f'<rect x="{f(x - 6)}" y="{f(top - 16)}" width="{f(w + 12)}" height="18" fill="{BRASS}"/>'
               f'<rect x="{f(x - 6)}" y="{f(top - 16)}" width="{f(w + 12)}" height="5" fill="{BRASS_LIGHT}"/>'
               f'<rect x="{f(x - 2)}" y="{f(top + 2)}" width="{f(w + 4)}" height="5" fill="#6b4a1d"/>')
    return "".join(out)


def build():
    rng = random.Random(4242)
    svg = Svg(W, H, """The title screen: from a tiled terrace we look over the land to the shining
dome on the horizon. The logo stands over the halo in the sky; the menu below it has
calm meadows behind it.""", scale=2)
    svg.d(lin("sky", [(0, "#5f98ad"), (0.3, "#a9cfc6"), (0.5, "#f3e2b8"), (0.6, "#f8dca6")], 0, 0, 0, H,
              units="userSpaceOnUse"))
    svg.group("sky", [f'<rect width="{W}" height="{H}" fill="url(#sky)"/>'])
    svg.d(rad("halo", [(0, "#fff8e4", 0.85), (0.45, "#fff1cc", 0.35), (1, "#fff1cc", 0)], cx=512, cy=250, r=360,
              units="userSpaceOnUse"))
    svg.group("halo behind the logo", [f'<ellipse cx="512" cy="250" rx="520" ry="300" fill="url(#halo)"/>'])
    svg.group("clouds", clouds(rng, [(120, 90, 190, 34), (900, 70, 200, 36), (250, 330, 120, 20), (800, 320, 140, 22),
                                     (60, 250, 120, 22), (980, 220, 110, 20)]))
    # the far land: the snowy range to the left, the volcano to the right, the dome between
    far = []
    for x in range(60, 400, 50):
        far.append(mountain(rng, x + rng.uniform(-8, 8), 440, rng.uniform(60, 96), rng.uniform(80, 110),
                            light="#aab8c8", shade="#93a3b8", snow="#eef2f6", snow_shade="#cdd7e3", snow_line=0.4))
    far.append('<path d="M760,440 C800,410 830,370 846,350 L868,350 C884,372 912,410 950,440 Z" fill="#a89494"/>'
               '<ellipse cx="857" cy="351" rx="11" ry="3" fill="#f7b070"/>')
    sd, smoke = soft_puffs("smoke", "#bfb0b8", [(857 - k * 26, 336 - k * 14, 16 + k * 8, 10 + k * 4, 0.7 - k * 0.09) for k in range(6)])
    svg.d(sd)
    far += smoke
    svg.group("far mountains and the volcano", far)
    h1, _ = ridge(rng, -20, W + 20, 436, [(8, 240), (4, 90)], bottom=H)
    h2, _ = ridge(rng, -20, W + 20, 470, [(10, 300), (4, 110)], bottom=H)
    h3, _ = ridge(rng, -20, W + 20, 530, [(12, 340), (5, 120)], bottom=H)
    svg.d(lin("farLand", [(0, "#b7c69a"), (1, "#a7bc86")], 0, 430, 0, 480, units="userSpaceOnUse"))
    svg.d(lin("midLand", [(0, "#a9bf7e"), (1, "#93ad68")], 0, 460, 0, 560, units="userSpaceOnUse"))
    svg.d(lin("nearLand", [(0, "#94ad66"), (1, "#6f9050")], 0, 520, 0, H, units="userSpaceOnUse"))
    dome, star = sun_dome(720, 442, 36)
    dome = dome.replace('id="domeClip"', 'id="titleDomeClip"').replace("url(#domeClip)", "url(#titleDomeClip)")
    svg.d(rad("domeHalo", [(0, "#fff4c4", 1), (0.25, "#ffe59a", 0.55), (1, "#ffe59a", 0)], cx=720, cy=384, r=150,
              units="userSpaceOnUse"))
    rays = []
    for k in range(14):
        a = math.radians(-172 + k * 12.5 + rng.uniform(-2, 2))
        a2 = a + math.radians(3.5)
        rays.append(f'<polygon points="720,384 {f(720 + math.cos(a) * 1000)},{f(384 + math.sin(a) * 1000)} '
                    f'{f(720 + math.cos(a2) * 1000)},{f(384 + math.sin(a2) * 1000)}" fill="#fff6d8" opacity="0.12"/>')
    svg.group("rays of the dome", rays)
    svg.group("the far land and the shining dome", [f'<path d="{h1}" fill="url(#farLand)"/>',
                                                     '<circle cx="720" cy="384" r="150" fill="url(#domeHalo)"/>', dome])
    copses = [f'<ellipse cx="{f(x)}" cy="{f(452 + rng.uniform(-4, 6))}" rx="{f(rng.uniform(8, 13))}" ry="5" fill="#9db27e"/>'
              for x in range(10, W, 34) if abs(x - 720) > 36]
    svg.group("copses", copses)
    river = smooth([(716, 448), (690, 462), (600, 474), (520, 490), (360, 520), (300, 560), (420, 610), (300, 660), (200, 720), (160, 790)])
    svg.group("middle meadows and the river", [f'<path d="{h2}" fill="url(#midLand)"/>',
                                               f'<path d="{h3}" fill="url(#nearLand)"/>',
                                               f'<path d="{river}" stroke="#d9e8d8" stroke-width="9" fill="none" '
                                               f'stroke-linecap="round" opacity="0.55"/>',
                                               f'<path d="{river}" stroke="#8fc3c4" stroke-width="5" fill="none" '
                                               f'stroke-linecap="round" opacity="0.8"/>'])
    # trees framing the view on both sides
    sides = [crown(rng, 40, 420, 120, 140, dark="#4a6e42", mid="#5f8648", light="#88a85c", n=22, puff=0.34),
             crown(rng, 990, 400, 120, 150, dark="#4a6e42", mid="#5f8648", light="#88a85c", n=22, puff=0.34),
             crown(rng, 160, 600, 70, 50, dark="#44683e", mid="#5a8046", light="#7fa258", n=10),
             crown(rng, 870, 610, 80, 52, dark="#44683e", mid="#5a8046", light="#7fa258", n=10)]
    svg.group("trees at the sides", sides)
    # the terrace we stand on: pillars at both sides and a tiled floor at the bottom
    svg.group("pillars of the terrace", [pillar(0, 56, 120, rng), pillar(W - 56, 56, 120, rng)])
    floor = ['<path d="M0,700 L1024,700 L1024,768 L0,768 Z" fill="#22404f"/>']
    # a band of tiles in perspective: rows get taller toward the viewer
    y = 702
    row = 0
    while y < H:
        th = 10 + row * 4
        n = 34 + row * 4
        for c in range(n + 1):
            x0 = (c - 0.5 * (row % 2)) * (W / n)
            col = ["#2d5366", "#305a6d", "#3a6a73", "#27485a"][(c + row) % 4]
            if (c + row * 3) % 11 == 0:
                col = ["#c9a54e", "#b5763f", "#8f4a3c"][(c + row) % 3]
            floor.append(f'<rect x="{f(x0 + 1.2)}" y="{f(y + 1.2)}" width="{f(W / n - 2.4)}" height="{f(th - 2.4)}" rx="2" fill="{col}"/>')
        y += th
        row += 1
    floor.append(f'<rect x="0" y="690" width="{W}" height="12" fill="{BRASS}"/><rect x="0" y="690" width="{W}" height="3" fill="{BRASS_LIGHT}"/>')
    for x0 in (64, 700):
        floor.append(f'<path d="M{x0},690 C{x0 + 20},660 {x0 + 240},660 {x0 + 260},690 Z" fill="#5f8648"/>')
        floor.append(flowers(rng, x0 + 10, x0 + 250, 668, 690, 26, ["#e8a04a", "#f3e6c8", "#d96a4f", "#c98fc4"], 5, 7))
    svg.group("the tiled terrace in front", floor)
    gd, sparkles = glow_dots("sparkle", "#fff0b0", [(rng.uniform(80, 300), rng.uniform(60, 640), rng.uniform(1.2, 2.2)) for _ in range(8)]
                             + [(rng.uniform(724, 944), rng.uniform(60, 640), rng.uniform(1.2, 2.2)) for _ in range(8)])
    svg.d(gd)
    svg.group("sparkles", sparkles)
    finish(svg, seed=42, tint="#fbf2da", haze=0.16, board=(512, 420), calm=0.5, tile=9, mottle=0)
    return svg


def main():
    build().write_source(OUT)


if __name__ == "__main__":
    main()
