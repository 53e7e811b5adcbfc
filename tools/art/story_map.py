"""Writes the story map, content/gfx/gui/map/back.jpg.svg.

The map is drawn in screen units (1024 x 768) and rendered at twice that size. The game
plays its effects at fixed places, so every feature below sits where its effect appears:
lava down the big volcano from its crater at (810, 460), smoke from the small volcano at
(297, 442) and from the vents at (546, 465) and (657, 507), glints along the west river and
the forked stream and on the two lakes, fog over the marsh, mist around the peak at
(897, 465), the three magic mists, sparkles over the enchanted wood, snow over the
northern range, the two beacon fires and the watchman's lit door below them, and the glow
of the shining landmark from (635, 388). The middle of the north (x 300-740, y 160-380) is
kept quiet for the flags.
Run: python3 tools/art/story_map.py
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # leave no caches beside the sources

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import Svg, blob, f, lin, mosaic_pattern, rad, smooth  # noqa: E402
from scenery import BRASS, BRASS_LIGHT, mountain, river  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "gfx", "gui", "map", "back.jpg.svg")
W, H = 1024, 768


def circ(x, y, r):
    return f"M{f(x - r)},{f(y)}a{f(r)},{f(r)} 0 1 0 {f(2 * r)},0a{f(r)},{f(r)} 0 1 0 {f(-2 * r)},0"


def tree_icon(rng, x, y, s, dark="#3d6340", mid="#557e4c", light="#7aa05e", trunk="#5a4030"):
    """A round tree standing at (x, y) for the map, s its crown radius."""
    return (f'<rect x="{f(x - s * 0.14)}" y="{f(y - s * 0.9)}" width="{f(s * 0.28)}" height="{f(s * 0.9)}" fill="{trunk}"/>'
            f'<path d="{circ(x + s * 0.08, y - s * 1.45, s)}" fill="{dark}"/>'
            f'<path d="{circ(x - s * 0.05, y - s * 1.55, s * 0.82)}" fill="{mid}"/>'
            f'<path d="{circ(x - s * 0.3, y - s * 1.8, s * 0.35)}" fill="{light}"/>')


def fir_icon(x, y, s, dark="#2f5547", mid="#3f6b55", snow=None):
    out = (f'<path d="M{f(x)},{f(y - s * 2.2)} L{f(x + s * 0.75)},{f(y - s * 0.2)} L{f(x - s * 0.75)},{f(y - s * 0.2)} Z" fill="{dark}"/>'
           f'<path d="M{f(x)},{f(y - s * 2.2)} L{f(x + s * 0.05)},{f(y - s * 0.2)} L{f(x - s * 0.75)},{f(y - s * 0.2)} Z" fill="{mid}"/>'
           f'<rect x="{f(x - s * 0.1)}" y="{f(y - s * 0.25)}" width="{f(s * 0.2)}" height="{f(s * 0.3)}" fill="#5a4030"/>')
    if snow:
        out += f'<path d="M{f(x)},{f(y - s * 2.2)} L{f(x + s * 0.3)},{f(y - s * 1.4)} L{f(x - s * 0.3)},{f(y - s * 1.4)} Z" fill="{snow}"/>'
    return out


def scatter(rng, inside, n, min_gap, box):
    """Up to n points inside a region (inside(x, y) -> bool), at least min_gap apart,
    sorted from back (north) to front."""
    x0, y0, x1, y1 = box
    got = []
    tries = 0
    while len(got) < n and tries < n * 60:
        tries += 1
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if not inside(x, y):
            continue
        if all((x - a) ** 2 + (y - b) ** 2 >= min_gap ** 2 for a, b in got):
            got.append((x, y))
    return sorted(got, key=lambda p: p[1])


def in_ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def build():
    rng = random.Random(2024)
    svg = Svg(W, H, """The story map: the whole land from the snowy range in the north to the sea in
the south, painted to the places where the map's effects play (see the script that
wrote it, tools/art/story_map.py, for the list).""", scale=2)

    # --- sea and land -------------------------------------------------------------------
    svg.d(lin("sea", [(0, "#3a6a73"), (1, "#254a58")], 0, 600, 0, H, units="userSpaceOnUse"))
    svg.group("sea", [f'<rect width="{W}" height="{H}" fill="url(#sea)"/>'] +
              [f'<path d="M{f(x)},{f(y)} q5,-4 10,0 q5,-4 10,0" stroke="#7fb3ad" stroke-width="1.4" fill="none" opacity="0.55"/>'
               for x, y in [(rng.uniform(0, W), rng.uniform(718, 762)) for _ in range(40)]])
    boat = ['<path d="M500,742 q14,8 28,0 Z" fill="#8f4a3c"/><path d="M514,740 v-18 l10,16 Z" fill="#f3e6c8"/>'
            '<path d="M514,740 v-14 l-8,13 Z" fill="#e2c27a"/>',
            '<path d="M840,730 q4,-5 8,0 q4,-5 8,0" stroke="#d9c794" stroke-width="2" fill="none"/>']
    svg.group("a boat and a rock in the sea", boat)
    coast = [(-10, -10), (1034, -10), (1034, 560), (1004, 596), (968, 630), (918, 652), (860, 676), (800, 690),
             (740, 700), (680, 708), (620, 703), (560, 712), (500, 708), (440, 714), (380, 716), (320, 708),
             (260, 714), (200, 712), (150, 702), (110, 700), (86, 712), (62, 704), (30, 700), (-10, 708)]
    coast_d = smooth(coast, closed=True, tension=0.6)
    svg.d(lin("land", [(0, "#86a462"), (0.5, "#7f9e5c"), (1, "#789656")], 0, 0, 0, H, units="userSpaceOnUse"))
    svg.group("beach and land", [f'<path d="{coast_d}" fill="#d9c794" stroke="#d9c794" stroke-width="12" stroke-linejoin="round"/>',
                                 f'<path d="{coast_d}" fill="url(#land)"/>',
                                 f'<path d="{coast_d}" fill="none" stroke="#9fd0c8" stroke-width="2" opacity="0.5" '
                                 f'transform="translate(0,9)"/>'])

    # soft light and shade over the land: rolling ground
    rolls = []
    for _ in range(40):
        x, y = rng.uniform(0, W), rng.uniform(0, 690)
        rolls.append(f'<path d="{blob(rng, x, y, rng.uniform(30, 70), rng.uniform(16, 34), 9, 0.2)}" '
                     f'fill="{rng.choice(["#93b06c", "#7a9858", "#8aa865"])}" opacity="0.5"/>')
    svg.group("rolling ground", rolls)

    # --- tints of the regions: heath on the beacon hills, ash round the volcano,
    #     stony ground under the range ----------------------------------------------------
    svg.d(rad("ashTint", [(0, "#6a5a48", 0.8), (0.6, "#7a6a50", 0.45), (1, "#7a6a50", 0)]))
    svg.d(rad("heathTint", [(0, "#7a6a5e", 0.7), (1, "#7a6a5e", 0)]))
    svg.d(rad("stoneTint", [(0, "#8f9a80", 0.8), (1, "#8f9a80", 0)]))
    svg.d(rad("lightTint", [(0, "#5f7448", 0.8), (1, "#5f7448", 0)]))
    svg.group("region tints", ['<ellipse cx="800" cy="540" rx="150" ry="90" fill="url(#ashTint)"/>',
                               '<ellipse cx="140" cy="305" rx="120" ry="70" fill="url(#heathTint)"/>',
                               '<ellipse cx="500" cy="150" rx="260" ry="40" fill="url(#stoneTint)"/>',
                               '<ellipse cx="668" cy="425" rx="70" ry="50" fill="url(#lightTint)"/>'])

    # --- quiet farmland in the middle north (kept plain: flags stand here) ---------------
    fields = []
    cols = ["#93ad6a", "#a3b572", "#b3b47a", "#88a765", "#b8ad74"]
    ang = math.radians(-8)
    ca, sa = math.cos(ang), math.sin(ang)
    for i in range(-1, 8):
        for j in range(-1, 5):
            u, v = i * 52, j * 40
            x, y = 330 + u * ca - v * sa, 190 + u * sa + v * ca
            if not (310 < x < 720 and 170 < y < 360) or rng.random() < 0.25:
                continue
            if (x - 660) ** 2 / 90 ** 2 + (y - 390) ** 2 / 60 ** 2 < 1:
                continue
            corners = [(0, 0), (48, 0), (48, 36), (0, 36)]
            pts_ = [(x + a_ * ca - b_ * sa + rng.uniform(-2, 2), y + a_ * sa + b_ * ca + rng.uniform(-2, 2)) for a_, b_ in corners]
            fields.append(f'<polygon points="{" ".join(f"{f(a_)},{f(b_)}" for a_, b_ in pts_)}" fill="{rng.choice(cols)}" '
                          f'stroke="#5f7d46" stroke-width="1.2" stroke-opacity="0.5" stroke-linejoin="round"/>')
            if rng.random() < 0.4:
                # furrows
                for k in range(1, 5):
                    a_, b_ = 4, k * 7.2
                    fields.append(f'<path d="M{f(x + a_ * ca - b_ * sa)},{f(y + a_ * sa + b_ * ca)} l{f(40 * ca)},{f(40 * sa)}" '
                                  f'stroke="#7f9457" stroke-width="1" opacity="0.45"/>')
    farm = ['<rect x="505" y="262" width="14" height="9" fill="#f3e6c8"/>',
            '<polygon points="503,262 512,255 521,262" fill="#b8603f"/>',
            '<rect x="522" y="264" width="9" height="7" fill="#c9a54e"/>',
            '<polygon points="521,264 526.5,259 532,264" fill="#8f4a3c"/>']
    svg.group("farmland of the middle", fields + farm)

    # --- the northern range (snow falls here) ------------------------------------------
    back_range = []
    for x in range(290, 720, 44):
        back_range.append(mountain(rng, x + rng.uniform(-8, 8), 118, rng.uniform(56, 74), rng.uniform(70, 90),
                                   light="#8d9db3", shade="#73849e", snow="#e8eef4", snow_shade="#c4d0de", snow_line=0.4))
    front_range = []
    for x in range(310, 700, 56):
        front_range.append(mountain(rng, x + rng.uniform(-10, 10), 146, rng.uniform(58, 84), rng.uniform(80, 100),
                                    light="#7f90a8", shade="#66778f", snow="#edf2f7", snow_shade="#c9d4e2", snow_line=0.38))
    svg.group("the snowy range across the north", back_range + front_range)
    # north-east mountains, greyer and bare
    ne = []
    for x, b, h, w in [(900, 96, 70, 110), (970, 110, 80, 110), (1010, 150, 70, 90), (860, 60, 50, 90), (950, 40, 44, 80)]:
        ne.append(mountain(rng, x, b, h, w, light="#8f9a8c", shade="#75806f", snow="#e6ece6", snow_shade="#c7d0c8", snow_line=0.22))
    svg.group("the north-east hills", ne)

    # --- the north-west: wooded hills and a compass ------------------------------------
    nw = []
    pts_ = scatter(rng, lambda x, y: (x / 280) ** 2 + (y / 240) ** 2 < 1 and not (x > 60 and y < 130 and x < 140), 70, 15,
                   (0, 0, 290, 250))
    for x, y in pts_:
        if rng.random() < 0.45:
            nw.append(fir_icon(x, y, rng.uniform(6, 8)))
        else:
            nw.append(tree_icon(rng, x, y, rng.uniform(6, 8)))
    svg.group("north-west woods", nw)
    comp = [f'<circle cx="76" cy="82" r="40" fill="#e8dcb8" opacity="0.85"/>',
            f'<circle cx="76" cy="82" r="40" fill="none" stroke="{BRASS}" stroke-width="4"/>',
            f'<circle cx="76" cy="82" r="33" fill="none" stroke="#2d5366" stroke-width="1.5"/>']
    for k in range(8):
        a = math.radians(k * 45 - 90)
        L = 36 if k % 2 == 0 else 22
        a1, a2 = a + math.radians(90), a - math.radians(90)
        tip = (76 + math.cos(a) * L, 82 + math.sin(a) * L)
        s1 = (76 + math.cos(a1) * 6, 82 + math.sin(a1) * 6)
        s2 = (76 + math.cos(a2) * 6, 82 + math.sin(a2) * 6)
        col = "#b8603f" if k == 0 else ("#2d5366" if k % 2 == 0 else BRASS)
        comp.append(f'<polygon points="{f(tip[0])},{f(tip[1])} {f(s1[0])},{f(s1[1])} 76,82" fill="{col}"/>'
                    f'<polygon points="{f(tip[0])},{f(tip[1])} {f(s2[0])},{f(s2[1])} 76,82" fill="{col}" opacity="0.75"/>')
    comp.append(f'<circle cx="76" cy="82" r="4" fill="{BRASS_LIGHT}"/>')
    svg.group("compass rose", comp)

    # --- beacon hills: two beacons burn at (143,287) and (185,295); below them, at (98,311),
    #     the watchman's hut, whose open door glows with the hearth inside -------------
    bh = [f'<path d="{blob(rng, 140, 320, 80, 40, 10, 0.1)}" fill="#6d7d52"/>',
          f'<path d="{blob(rng, 100, 330, 42, 24, 9, 0.1)}" fill="#657548"/>',
          f'<path d="{blob(rng, 186, 318, 40, 26, 9, 0.1)}" fill="#657548"/>']
    for x, y in [(143, 287), (185, 295)]:
        bh.append(f'<polygon points="{x - 7},{y + 22} {x - 5},{y + 2} {x + 5},{y + 2} {x + 7},{y + 22}" fill="#9a8f80"/>'
                  f'<polygon points="{x + 1},{y + 22} {x + 1},{y + 2} {x + 5},{y + 2} {x + 7},{y + 22}" fill="#766d62"/>'
                  f'<path d="M{x - 7},{y + 2} h14 l-2,-4 h-10 Z" fill="{BRASS}"/>'
                  f'<path d="M{x - 4},{y - 2} q4,-10 4,-12 q0,2 4,12 Z" fill="#f08a3c"/>')
    hx, hy = 98, 311
    bh.append(f'<rect x="{hx - 9}" y="{hy - 6}" width="18" height="12" fill="#a59a88"/>'
              f'<rect x="{hx + 3}" y="{hy - 6}" width="6" height="12" fill="#857b6c"/>'
              f'<polygon points="{hx - 11},{hy - 5} {hx},{hy - 14} {hx + 11},{hy - 5}" fill="#6b5a3a"/>'
              f'<rect x="{hx + 4}" y="{hy - 16}" width="3" height="6" fill="#857b6c"/>'
              f'<rect x="{hx - 2.5}" y="{hy - 2}" width="5" height="8" rx="2" fill="#f0a04c"/>')
    svg.group("beacon hills", bh)

    # --- the forked stream and the west river -------------------------------------------
    svg.d(lin("riverWater", [(0, "#4f8f98"), (1, "#3a7683")], 0, 280, 0, 720, units="userSpaceOnUse"))
    water = []
    br1 = [(233, 288), (240, 298), (250, 310)]
    br2 = [(273, 311), (262, 311), (250, 310)]
    main = [(250, 310), (236, 330), (213, 353), (208, 380), (218, 415), (226, 446)]
    for line, w in [(br1, 5), (br2, 5), (main, 7)]:
        water.append(f'<path d="{smooth(line)}" stroke="#d9c794" stroke-width="{w + 4}" fill="none" stroke-linecap="round"/>')
    for line, w in [(br1, 5), (br2, 5), (main, 7)]:
        water.append(f'<path d="{smooth(line)}" stroke="#4f8f98" stroke-width="{w}" fill="none" stroke-linecap="round"/>')
    centre = [(298, 408), (270, 424), (232, 448), (196, 466), (165, 490), (138, 520), (125, 550), (116, 584), (115, 614),
              (110, 650), (92, 684), (74, 716)]
    widths = [6, 10, 16, 26, 36, 30, 24, 18, 14, 14, 18, 24]
    rv, _, _ = river(centre, widths, "url(#riverWater)", bank="#d9c794", bank_w=2.5)
    water.append(rv)
    svg.group("the forked stream and the west river", water)
    bridge = ['<path d="M186,458 L206,476" stroke="#8b6a44" stroke-width="7" stroke-linecap="round"/>',
              '<path d="M186,458 L206,476" stroke="#b08a5a" stroke-width="3" stroke-linecap="round"/>']
    svg.group("bridge", bridge)

    # --- the village by the river ------------------------------------------------------
    # The first stage's flag stands at (185, 410) with its title plate running right from
    # the pole over y 398-420: the houses and the mill keep to the left of the pole and
    # above the plate.
    vil = []
    for x, y, s in [(146, 390, 1.0), (162, 383, 0.9), (176, 393, 1.0), (140, 405, 0.8), (157, 404, 0.9), (172, 408, 0.8)]:
        w, h = 12 * s, 8 * s
        vil.append(f'<rect x="{f(x - w / 2)}" y="{f(y - h)}" width="{f(w)}" height="{f(h)}" fill="#f3e6c8"/>'
                   f'<polygon points="{f(x - w * 0.65)},{f(y - h)} {f(x)},{f(y - h - 7 * s)} {f(x + w * 0.65)},{f(y - h)}" fill="#b8603f"/>'
                   f'<rect x="{f(x - 1.5)}" y="{f(y - 4 * s)}" width="3" height="{f(4 * s)}" fill="#2d5366"/>')
    vil.append('<path d="M118,392 L118,370 L126,370 L126,392 Z" fill="#f3e6c8"/>'
               '<path d="M122,372 l-14,-10 M122,372 l14,-10 M122,372 l-10,14 M122,372 l10,14" stroke="#f7eedc" stroke-width="3"/>'
               '<circle cx="122" cy="372" r="2.4" fill="#c9a54e"/>')
    svg.group("the village", vil)

    # --- small volcano (crater (297,442)) ----------------------------------------------
    sv = ['<path d="M258,486 C272,470 284,452 290,443 L305,443 C312,452 322,470 334,486 Z" fill="#6a5450"/>',
          '<path d="M305,443 C312,452 322,470 334,486 L312,486 C306,470 302,455 299,443 Z" fill="#55423f"/>',
          '<ellipse cx="297.5" cy="443" rx="8" ry="2.4" fill="#f08a3c"/>']
    for pts_ in [[(293, 444), (285, 450), (277, 458)], [(292, 446), (282, 462), (277, 473)], [(300, 445), (302, 455), (302, 466)]]:
        sv.append(f'<path d="{smooth(pts_)}" stroke="#a8402a" stroke-width="3" fill="none" stroke-linecap="round"/>'
                  f'<path d="{smooth(pts_)}" stroke="#e8702c" stroke-width="1.4" fill="none" stroke-linecap="round"/>')
    svg.group("the small volcano", sv)

    # --- the enchanted wood (sparkles over x 165-281, y 535-645) -------------------------
    svg.group("floor of the enchanted wood", [f'<path d="{blob(rng, 224, 592, 70, 62, 12, 0.1)}" fill="#3f5f46"/>'])
    wood = []
    for x, y in scatter(rng, in_ellipse(224, 594, 66, 58), 80, 10, (150, 530, 300, 660)):
        s = rng.uniform(6, 8.5)
        if rng.random() < 0.35:
            wood.append(fir_icon(x, y, s * 0.9, dark="#24443c", mid="#2f5a4a"))
        else:
            wood.append(tree_icon(rng, x, y, s, dark="#2a4a3c", mid="#35604a", light="#4f8060"))
    svg.group("the enchanted wood", wood)

    # --- fairy ring (magic mist at x 344-382, y 598-623) -------------------------------
    fr = [f'<ellipse cx="363" cy="612" rx="24" ry="11" fill="#5f7d52"/>']
    for k in range(12):
        a = k * math.pi / 6
        x, y = 363 + math.cos(a) * 18, 612 + math.sin(a) * 8
        fr.append(f'<path d="M{f(x - 3)},{f(y)} q3,-6 6,0 Z" fill="#d9653f"/><rect x="{f(x - 0.8)}" y="{f(y)}" width="1.6" height="2.5" fill="#f3e6c8"/>')
    svg.group("the fairy ring", fr)

    # --- the marsh (fog over x 390-596, y 486-586) -------------------------------------
    marsh = [f'<path d="{blob(rng, 493, 538, 112, 54, 14, 0.1)}" fill="#6c7f58"/>',
             f'<path d="{blob(rng, 493, 540, 96, 44, 14, 0.12)}" fill="#62775a"/>']
    for _ in range(18):
        x, y = rng.uniform(410, 580), rng.uniform(502, 576)
        if ((x - 493) / 100) ** 2 + ((y - 540) / 42) ** 2 > 1:
            continue
        marsh.append(f'<path d="{blob(rng, x, y, rng.uniform(6, 14), rng.uniform(3, 6), 8, 0.2)}" fill="#4f8088"/>')
    reeds = []
    for _ in range(90):
        x, y = rng.uniform(400, 590), rng.uniform(496, 582)
        if ((x - 493) / 104) ** 2 + ((y - 540) / 46) ** 2 > 1:
            continue
        reeds.append(f"M{f(x)},{f(y)} l{f(rng.uniform(-1.5, 1.5))},-6")
    marsh.append(f'<path d="{"".join(reeds)}" stroke="#9aa86a" stroke-width="1.2" stroke-linecap="round"/>')
    svg.group("the marsh", marsh)

    # --- the magic arch (mist arching over (430,435)) ----------------------------------
    arch = ['<ellipse cx="430" cy="440" rx="30" ry="10" fill="#6f8a5a"/>',
            '<path d="M414,440 L414,420 A16,16 0 0 1 446,420 L446,440 L440,440 L440,421 A10,10 0 0 0 420,421 L420,440 Z" fill="#a59c8c"/>',
            '<path d="M440,440 L440,421 A10,10 0 0 0 435,412 L440,408 A16,16 0 0 1 446,420 L446,440 Z" fill="#827a6d"/>',
            '<path d="M421,428 l0,-4 M439,428 l0,-4" stroke="#7fe0d0" stroke-width="2" stroke-linecap="round"/>']
    for x, y in [(400, 444), (458, 444), (408, 452), (452, 452)]:
        arch.append(f'<rect x="{x - 2.5}" y="{y - 9}" width="5" height="9" rx="1.5" fill="#958c7c"/>')
    svg.group("the magic arch", arch)

    # --- crystal grove in the eastern foothills (magic mist at x 650-718, y 113-145) ----
    cg = [f'<path d="{blob(rng, 684, 136, 36, 13, 10, 0.12)}" fill="#6a7a68"/>']
    for x, y, h in [(668, 140, 12), (676, 136, 16), (686, 138, 20), (696, 134, 14), (706, 140, 11), (690, 146, 9)]:
        cg.append(f'<polygon points="{x - 3},{y} {x},{y - h} {x + 3},{y}" fill="#8fd8e0"/>'
                  f'<polygon points="{x},{y} {x},{y - h} {x + 3},{y}" fill="#5fa8c0"/>')
    svg.group("the crystal grove", cg)

    # --- the two lakes -----------------------------------------------------------------
    svg.d(lin("lakeWater", [(0, "#4f8f98"), (1, "#3a7080")], 0, 100, 0, 290, units="userSpaceOnUse"))
    ne_lake = smooth([(760, 140), (772, 116), (796, 108), (818, 118), (828, 142), (822, 168), (800, 180), (774, 176), (758, 160)],
                     closed=True)
    e_lake = smooth([(758, 266), (776, 252), (808, 246), (840, 236), (866, 222), (886, 220), (894, 232), (876, 252),
                     (846, 266), (812, 276), (778, 280)], closed=True)
    svg.group("the lakes", [f'<path d="{ne_lake}" fill="url(#lakeWater)" stroke="#d9c794" stroke-width="4"/>',
                            f'<path d="{e_lake}" fill="url(#lakeWater)" stroke="#d9c794" stroke-width="4"/>',
                            f'<path d="{blob(rng, 803, 155, 10, 6, 8, 0.1)}" fill="#d9c794"/>',
                            f'<path d="{blob(rng, 803, 154, 8, 4.6, 8, 0.1)}" fill="#6f9460"/>',
                            tree_icon(rng, 801, 156, 3.4), tree_icon(rng, 806, 157, 3),
                            '<rect x="803" y="146" width="3" height="6" fill="#f3e6c8"/>'
                            '<polygon points="802,146 804.5,142 807,146" fill="#b8603f"/>'])
    shore = []
    for x, y in scatter(rng, lambda x, y: (in_ellipse(792, 144, 52, 52)(x, y) and not in_ellipse(793, 144, 38, 40)(x, y))
                        or (in_ellipse(826, 250, 84, 44)(x, y) and not in_ellipse(826, 251, 72, 32)(x, y) and y > 250),
                        50, 9, (730, 90, 930, 300)):
        shore.append(fir_icon(x, y, rng.uniform(4.5, 6)))
    svg.group("firs on the lake shores", shore)

    # --- the shining landmark (glow from (635,388)) ------------------------------------
    lm = [f'<path d="{blob(rng, 668, 442, 46, 18, 10, 0.08)}" fill="#8c9a5e"/>',
          '<rect x="646" y="440" width="44" height="6" fill="#d9c7a2"/>',
          '<rect x="650" y="412" width="36" height="29" fill="#d9ccb0"/>',
          '<rect x="672" y="412" width="14" height="29" fill="#b9a888"/>']
    for k in range(4):
        x = 654 + k * 8.4
        lm.append(f'<path d="M{f(x)},{440} v-16 a2.6,2.6 0 0 1 5.2,0 v16 Z" fill="#2d6a73"/>')
    lm.append('<rect x="647" y="408" width="42" height="5" fill="#c9a54e"/>')
    lm.append('<path d="M649,409 C649,392 658,382 668,380 C678,382 687,392 687,409 Z" fill="#c99a48"/>')
    lm.append('<path d="M651,400 h34 M654,392 h28" stroke="#2d6a73" stroke-width="3"/>')
    lm.append('<path d="M668,380 C678,382 687,392 687,409 L676,409 C676,396 673,386 668,380 Z" fill="#8a5a2a" opacity="0.25"/>')
    lm.append('<path d="M668,380 v-8" stroke="#c9a54e" stroke-width="2"/><circle cx="668" cy="370" r="2.6" fill="#fff6d8"/>')
    svg.group("the shining landmark", lm)

    # --- vents (smoke at (546,465) and (657,507)) --------------------------------------
    vents = []
    for x, y in [(546, 465), (657, 507)]:
        vents.append(f'<ellipse cx="{x}" cy="{y + 3}" rx="16" ry="6" fill="#8a8070"/>'
                     f'<ellipse cx="{x}" cy="{y + 2}" rx="9" ry="3.4" fill="#5a5048"/>'
                     f'<ellipse cx="{x}" cy="{y + 2}" rx="5" ry="1.8" fill="#d9c060"/>')
        for k in range(3):
            vents.append(f'<ellipse cx="{f(x + rng.uniform(-22, 22))}" cy="{f(y + rng.uniform(6, 14))}" rx="{f(rng.uniform(5, 8))}" '
                         f'ry="2.4" fill="#5fb8b8" stroke="#efe1c4" stroke-width="1.2"/>')
    svg.group("the steaming vents", vents)

    # --- the big volcano (crater (810,460); lava to (762,520), (778,533), (776,550), (809,514))
    svg.d(lin("bigCone", [(0, "#6e5652"), (1, "#4e3c3c")], 740, 0, 880, 0, units="userSpaceOnUse"))
    vol = [f'<path d="{blob(rng, 812, 566, 96, 22, 12, 0.08)}" fill="#5e4a46"/>',
           '<path d="M728,572 C760,540 786,490 800,462 L820,462 C834,490 860,540 892,572 Z" fill="url(#bigCone)"/>',
           '<path d="M820,462 C834,490 860,540 892,572 L850,572 C836,530 826,490 812,462 Z" fill="#3f3032" opacity="0.6"/>',
           '<ellipse cx="810" cy="462" rx="11" ry="3" fill="#ffb060"/>']
    runs = [[(806, 464), (792, 480), (778, 498), (762, 520)],
            [(806, 466), (796, 488), (786, 510), (778, 533)],
            [(788, 506), (782, 528), (776, 550)],
            [(812, 465), (812, 482), (810, 498), (809, 514)]]
    for pts_ in runs:
        vol.append(f'<path d="{smooth(pts_)}" stroke="#8e3424" stroke-width="5" fill="none" stroke-linecap="round"/>'
                   f'<path d="{smooth(pts_)}" stroke="#e0602c" stroke-width="2.6" fill="none" stroke-linecap="round"/>'
                   f'<path d="{smooth(pts_)}" stroke="#ffb860" stroke-width="1" fill="none" stroke-linecap="round"/>')
    svg.group("the big volcano", vol)

    # --- the misty peak and its tower (mist ring x 860-938, y 425-505 around (897,465)) --
    peak = ['<path d="M856,512 C870,490 884,470 892,452 L904,452 C912,470 926,490 942,512 Z" fill="#7a7890"/>',
            '<path d="M904,452 C912,470 926,490 942,512 L914,512 C908,490 902,468 898,452 Z" fill="#5f5d78"/>',
            f'<path d="{blob(rng, 899, 512, 50, 10, 10, 0.1)}" fill="#6a6880"/>',
            '<polygon points="893,452 894.5,430 901.5,430 903,452" fill="#e6dcc4"/>',
            '<polygon points="898,452 898,430 901.5,430 903,452" fill="#c2b79e"/>',
            '<polygon points="892,431 898,418 904,431" fill="#2d6a73"/>',
            '<rect x="896.6" y="436" width="2.8" height="4" rx="1.2" fill="#ffd27a"/>',
            f'<circle cx="898" cy="416" r="1.6" fill="{BRASS_LIGHT}"/>']
    svg.group("the misty peak and its tower", peak)

    # --- scattered trees on the open land ----------------------------------------------
    free = lambda x, y: not (300 < x < 740 and 160 < y < 380)  # noqa: E731
    groves = []
    for cx, cy, rx, ry, n in [(330, 520, 40, 22, 10), (620, 600, 60, 26, 14), (720, 640, 50, 20, 10), (920, 330, 60, 40, 16),
                              (960, 420, 40, 30, 8), (260, 220, 30, 20, 6), (560, 420, 34, 14, 6), (40, 560, 36, 40, 10),
                              (960, 560, 40, 24, 8), (340, 660, 50, 20, 10), (700, 300, 30, 16, 0)]:
        for x, y in scatter(rng, in_ellipse(cx, cy, rx, ry), n, 9, (cx - rx, cy - ry, cx + rx, cy + ry)):
            if free(x, y):
                groves.append(tree_icon(rng, x, y, rng.uniform(4.5, 6.5)))
    svg.group("groves", groves)

    # --- the journey's road ------------------------------------------------------------
    road = [(186, 430), (196, 468), (214, 540), (250, 600), (300, 606), (350, 596), (410, 570), (470, 552), (540, 500),
            (600, 490), (660, 530), (712, 570), (748, 588), (820, 584), (862, 540), (846, 490), (840, 420), (830, 330),
            (806, 292), (770, 220), (746, 186), (700, 166), (620, 160), (520, 158), (420, 166), (340, 190), (260, 250),
            (200, 300), (170, 340), (220, 372), (320, 392), (440, 398), (540, 404), (626, 420)]
    rd = smooth(road, tension=0.9)
    svg.group("the road of the journey", [f'<path d="{rd}" stroke="#6b5a3a" stroke-width="4" fill="none" stroke-linecap="round" opacity="0.35"/>',
                                          f'<path d="{rd}" stroke="#efe2bf" stroke-width="2" fill="none" stroke-linecap="round" '
                                          f'stroke-dasharray="5 5" opacity="0.9"/>'])

    # --- finish: the mosaic, and a darker rim ------------------------------------------
    svg.d(mosaic_pattern("tesserae", size=210, tile=7, seed=77, grout="#1b2a38", grout_opacity=0.26, gap=1.0, corner=1.2))
    svg.d(rad("rim", [(0, "#0e1a22", 0), (0.7, "#0e1a22", 0), (1, "#0e1a22", 0.45)], cx=W / 2, cy=H / 2, r=math.hypot(W, H) / 2,
              units="userSpaceOnUse"))
    svg.group("the mosaic: the map is laid in small tiles", [f'<rect width="{W}" height="{H}" fill="url(#tesserae)"/>'])
    svg.group("darker rim", [f'<rect width="{W}" height="{H}" fill="url(#rim)"/>'])
    return svg


def main():
    build().write_source(OUT)


if __name__ == "__main__":
    main()
