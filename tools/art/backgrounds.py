"""Writes the ten stage backgrounds, content/gfx/backgrounds/background-N.jpg.svg.

One picture per stage of the journey; the board stands over the middle-left and the side
panel over the right edge, so each picture keeps its middle calm and its interest at the
edges. Run: python3 tools/art/backgrounds.py [N ...]
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import Svg, blob, cloud, f, lin, rad, ridge, smooth  # noqa: E402
from scenery import (AMBER, BRASS, BRASS_LIGHT, CREAM, TEAL, TEAL_DEEP, TERRACOTTA,  # noqa: E402
                     TERRA_DARK, crown, finish, flowers, glow_dots, grass_tufts, house,
                     mountain, pine, poplar, reeds, river, round_tree, soft_puffs, sun)

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "gfx", "backgrounds")
W, H = 1024, 768


def sky(svg, stops, gid="sky", y2=H):
    svg.d(lin(gid, stops, 0, 0, 0, y2, units="userSpaceOnUse"))
    svg.group("sky", [f'<rect width="{W}" height="{H}" fill="url(#{gid})"/>'])


def clouds(rng, items, fill="#fff8e8", shadow="#c9d6cf", opacity=0.9):
    out = []
    for cx, cy, w, h in items:
        out.append(f'<g fill="{shadow}" opacity="{opacity * 0.8}" transform="translate(3,4)">'
                   f'{cloud(cx, cy, w, h, random.Random(rng.random()))}</g>')
        out.append(f'<g fill="{fill}" opacity="{opacity}">{cloud(cx, cy, w, h, random.Random(rng.random()))}</g>')
    return out


# --- 1: the meadow village by the river ---------------------------------------------------
def meadow_village():
    rng = random.Random(101)
    svg = Svg(W, H, """Stage 1: the meadow village by the river, on a bright morning.
A windmill and cottages on the left, an old oak on the right, the river winding out of
the hills toward the foreground; the middle is soft meadow.""")
    sky(svg, [(0, "#86b9bb"), (0.28, "#b9d6cc"), (0.45, "#f2e6c6"), (0.6, "#f6e2b8")])
    sd, sb = sun(210, 120, 34, 260)
    svg.d(sd)
    svg.group("sun", [sb])
    svg.group("clouds", clouds(rng, [(120, 70, 170, 36), (470, 58, 220, 34), (690, 110, 150, 28),
                                     (900, 62, 190, 36), (330, 150, 110, 20)]))
    far, _ = ridge(rng, -20, W + 20, 318, [(10, 260), (6, 120)], bottom=H,
                   peaks=[(620, 26, 160), (880, 40, 200)])
    mid, _ = ridge(rng, -20, W + 20, 352, [(12, 330), (5, 140)], bottom=H)
    svg.d(lin("farHill", [(0, "#a9c7ba"), (1, "#c8d8bb")], 0, 290, 0, 380, units="userSpaceOnUse"))
    svg.d(lin("midHill", [(0, "#b3c98f"), (1, "#c4d09a")], 0, 330, 0, 460, units="userSpaceOnUse"))
    svg.d(lin("meadow", [(0, "#b7c98a"), (0.5, "#a3bd73"), (1, "#7ea259")], 0, 380, 0, H,
              units="userSpaceOnUse"))
    svg.group("far hills", [f'<path d="{far}" fill="url(#farHill)"/>'])
    # distant trees along the middle hills
    trees = []
    for x in range(30, W, 38):
        xx = x + rng.uniform(-12, 12)
        trees.append(f'<ellipse cx="{f(xx)}" cy="{f(352 + rng.uniform(-6, 8))}" rx="{f(rng.uniform(9, 15))}" '
                     f'ry="{f(rng.uniform(6, 9))}" fill="#93b081" opacity="0.8"/>')
    svg.group("distant copses", trees)
    svg.group("middle hills", [f'<path d="{mid}" fill="url(#midHill)"/>'])
    near, _ = ridge(rng, -20, W + 20, 400, [(14, 420), (6, 160)], bottom=H)
    svg.group("meadow", [f'<path d="{near}" fill="url(#meadow)"/>'])
    # soft field strips on the middle ground
    strips = []
    for i, (y, c) in enumerate([(410, "#c9cf8e"), (428, "#b3c47e"), (452, "#c4c98a"), (478, "#a9bf76")]):
        d, _ = ridge(rng, 420, 900, y, [(5, 200)], step=24)
        strips.append(f'<path d="{d}" fill="none" stroke="{c}" stroke-width="{9 + i * 3}" '
                      f'stroke-linecap="round" opacity="0.55"/>')
    svg.group("field strips", strips)
    # left: the windmill and the cottages on their rise
    rise, _ = ridge(rng, -20, 260, 470, [(6, 200)], bottom=H, peaks=[(40, 30, 220)])
    left_parts = [f'<path d="{rise}" fill="#93b26a"/>']
    mill_x, mill_base = 78, 470
    left_parts.append(f'<path d="M{mill_x - 30},{mill_base} L{mill_x - 18},{mill_base - 150} '
                      f'L{mill_x + 18},{mill_base - 150} L{mill_x + 30},{mill_base} Z" fill="{CREAM}"/>')
    left_parts.append(f'<path d="M{mill_x + 8},{mill_base} L{mill_x + 12},{mill_base - 150} '
                      f'L{mill_x + 18},{mill_base - 150} L{mill_x + 30},{mill_base} Z" fill="#d9c49c"/>')
    left_parts.append(f'<path d="M{mill_x - 24},{mill_base - 148} Q{mill_x},{mill_base - 196} '
                      f'{mill_x + 24},{mill_base - 148} Z" fill="{TERRACOTTA}"/>')
    left_parts.append(f'<rect x="{mill_x - 8}" y="{mill_base - 34}" width="16" height="34" rx="8" fill="{TEAL}"/>')
    left_parts.append(f'<rect x="{mill_x - 6}" y="{mill_base - 100}" width="12" height="16" rx="6" fill="#f0b860"/>')
    hub = (mill_x, mill_base - 150)
    sails = []
    for k, a in enumerate((20, 110, 200, 290)):
        r = math.radians(a)
        ex, ey = hub[0] + math.cos(r) * 108, hub[1] + math.sin(r) * 108
        nx, ny = -math.sin(r), math.cos(r)
        p = [(hub[0] + math.cos(r) * 18, hub[1] + math.sin(r) * 18),
             (ex, ey), (ex + nx * 22, ey + ny * 22),
             (hub[0] + math.cos(r) * 22 + nx * 20, hub[1] + math.sin(r) * 22 + ny * 20)]
        sails.append(f'<path d="M{f(hub[0])},{f(hub[1])} L{f(ex)},{f(ey)}" stroke="#6b4a2f" stroke-width="4"/>')
        sails.append(f'<polygon points="{" ".join(f"{f(a_)},{f(b_)}" for a_, b_ in p)}" '
                     f'fill="#f7eedc" stroke="#8b6a44" stroke-width="1.5" opacity="0.95"/>')
    left_parts += sails
    left_parts.append(f'<circle cx="{hub[0]}" cy="{hub[1]}" r="7" fill="{BRASS}"/>')
    left_parts.append(house(130, 500, 56, 38))
    left_parts.append(house(-10, 530, 70, 46, roof="#a4513a"))
    left_parts.append(house(190, 520, 44, 30, roof="#c9773f", flip=True))
    left_parts.append(round_tree(rng, 112, 528, 70))
    left_parts.append(poplar(250, 505, 90))
    left_parts.append(poplar(268, 508, 72))
    svg.group("windmill and cottages", left_parts)
    # the river, from the hills down to the front left
    centre = [(520, 352), (470, 372), (545, 400), (600, 430), (480, 470), (330, 520), (250, 590),
              (220, 660), (150, 740), (100, 800)]
    widths = [3, 6, 10, 16, 24, 36, 52, 72, 96, 120]
    svg.d(lin("water", [(0, "#cfe4dc"), (0.4, "#93c6c6"), (1, "#5f9fa9")], 0, 350, 0, H,
              units="userSpaceOnUse"))
    rv, left, right = river(centre, widths, "url(#water)", bank="#8fa866", bank_w=3)
    glints = []
    for i in range(4, len(centre) - 1):
        x, y = centre[i]
        w = widths[i]
        glints.append(f'<path d="M{f(x - w * 0.25)},{f(y)} h{f(w * 0.3)}" stroke="#eef7f0" '
                      f'stroke-width="{f(1.2 + i * 0.3)}" stroke-linecap="round" opacity="0.6"/>')
    svg.group("river", [rv] + glints)
    # right: an old oak, trunk behind the panel, its crown reaching in from the edge
    oak = [f'<path d="M826,768 C834,650 828,540 822,420 L866,410 C870,540 884,650 904,768 Z" fill="#6b4a2f"/>',
           '<path d="M832,560 C812,520 790,486 770,470 M842,520 C860,470 880,430 910,400" stroke="#6b4a2f" '
           'stroke-width="11" fill="none" stroke-linecap="round"/>',
           '<path d="M842,768 C846,660 840,580 830,500" stroke="#4d3522" stroke-width="7" fill="none"/>']
    oak.append(crown(rng, 905, 300, 170, 190, n=26, puff=0.36))
    oak.append(crown(rng, 800, 420, 56, 44, n=7))
    svg.group("old oak", oak)
    # front: a bank of grass and flowers, a fence on the right, bushes at the left corner
    front, _ = ridge(rng, -20, W + 20, 700, [(8, 300), (4, 90)], bottom=H)
    fr = [f'<path d="{front}" fill="#6f9650"/>', rv]
    fr.append(crown(rng, 40, 700, 70, 46, dark="#3f6438", mid="#557a45", light="#7ea259", n=9))
    fr.append(crown(rng, 370, 750, 60, 34, dark="#3f6438", mid="#557a45", light="#7ea259", n=7))
    fence = []
    for x in range(560, 860, 46):
        fence.append(f'<rect x="{x}" y="{f(676 + (x - 560) * 0.02)}" width="8" height="50" rx="2" fill="#8b6a44"/>')
    fence.append('<path d="M556,690 L860,696 M556,710 L860,716" stroke="#a47e52" stroke-width="6" stroke-linecap="round"/>')
    fr += fence
    fr.append(grass_tufts(rng, 260, W, 705, 768, 130, ["#5c8443", "#88ab5e"], 12, 26))
    fr.append(flowers(rng, 0, 130, 705, 768, 16, ["#e8a04a", "#f3e6c8", "#d96a4f"], 5, 8))
    fr.append(flowers(rng, 420, 860, 715, 768, 30, ["#e8a04a", "#f3e6c8", "#d96a4f", "#c98fc4"], 5, 8))
    svg.group("foreground bank", fr)
    finish(svg, seed=1)
    return svg





def main(args):
    os.makedirs(OUT, exist_ok=True)
    which = [int(a) for a in args] or sorted(BUILDERS)
    for n in which:
        svg = BUILDERS[n]()
        path = os.path.join(OUT, f"background-{n}.jpg.svg")
        svg.write(path)
        print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    main(sys.argv[1:])
