"""Writes the ten stage backgrounds, content/gfx/backgrounds/background-N.jpg.svg.

One picture per stage of the journey; the board stands over the middle-left and the side
panel over the right edge, so each picture keeps its middle calm and its interest at the
edges. Run: python3 tools/art/backgrounds.py [N ...]
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # leave no caches beside the sources

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import Svg, blob, cloud, f, hill, lin, rad, ridge, smooth  # noqa: E402
from scenery import (BRASS, BRASS_LIGHT, CREAM, TEAL, TERRACOTTA,  # noqa: E402
                     crown, finish, flowers, glow_dots, grass_tufts, house,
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
    svg.group("clouds", clouds(rng, [(120, 70, 170, 36), (770, 150, 150, 26), (690, 110, 150, 28),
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





# --- 2: the enchanted wood ----------------------------------------------------------------
def trunk(x, y_top, y_bot, w, col, moss=None, roots=True):
    """A tree trunk, a little wider at its foot, with roots and a mossy lit side."""
    out = [f'<path d="M{f(x - w / 2)},{f(y_top)} C{f(x - w * 0.45)},{f(y_top + (y_bot - y_top) * 0.5)} '
           f'{f(x - w * 0.6)},{f(y_bot - 30)} {f(x - w * (1.1 if roots else 0.6))},{f(y_bot)} '
           f'L{f(x + w * (1.1 if roots else 0.6))},{f(y_bot)} C{f(x + w * 0.6)},{f(y_bot - 30)} '
           f'{f(x + w * 0.45)},{f(y_top + (y_bot - y_top) * 0.5)} {f(x + w / 2)},{f(y_top)} Z" fill="{col}"/>']
    if moss:
        out.append(f'<path d="M{f(x - w / 2)},{f(y_top)} C{f(x - w * 0.45)},{f(y_top + (y_bot - y_top) * 0.5)} '
                   f'{f(x - w * 0.6)},{f(y_bot - 30)} {f(x - w * (1.1 if roots else 0.6))},{f(y_bot)} '
                   f'L{f(x - w * 0.25)},{f(y_bot)} C{f(x - w * 0.3)},{f(y_bot - 40)} {f(x - w * 0.2)},'
                   f'{f(y_top + (y_bot - y_top) * 0.5)} {f(x - w * 0.2)},{f(y_top)} Z" fill="{moss}"/>')
    return "".join(out)


def mushroom(x, y, s, cap="#d9653f", stem="#f3e6c8", dots="#fff4e0"):
    return (f'<path d="M{f(x - s * 0.18)},{f(y)} Q{f(x - s * 0.12)},{f(y - s * 0.5)} {f(x - s * 0.1)},{f(y - s * 0.7)} '
            f'L{f(x + s * 0.1)},{f(y - s * 0.7)} Q{f(x + s * 0.12)},{f(y - s * 0.5)} {f(x + s * 0.18)},{f(y)} Z" fill="{stem}"/>'
            f'<path d="M{f(x - s * 0.6)},{f(y - s * 0.62)} Q{f(x - s * 0.55)},{f(y - s * 1.25)} {f(x)},{f(y - s * 1.25)} '
            f'Q{f(x + s * 0.55)},{f(y - s * 1.25)} {f(x + s * 0.6)},{f(y - s * 0.62)} Z" fill="{cap}"/>'
            f'<circle cx="{f(x - s * 0.25)}" cy="{f(y - s * 0.9)}" r="{f(s * 0.09)}" fill="{dots}"/>'
            f'<circle cx="{f(x + s * 0.18)}" cy="{f(y - s * 1.05)}" r="{f(s * 0.07)}" fill="{dots}"/>'
            f'<circle cx="{f(x + s * 0.3)}" cy="{f(y - s * 0.78)}" r="{f(s * 0.06)}" fill="{dots}"/>')


def fern(rng, x, y, s, col="#5f8a4a"):
    """A fan of fronds, each a curve with leaflets along it."""
    d = []
    for k in range(5):
        a = math.radians(-160 + k * 35 + rng.uniform(-8, 8))
        L = s * rng.uniform(0.8, 1.1)
        ex, ey = x + math.cos(a) * L, y + math.sin(a) * L * 0.8
        mx, my = x + math.cos(a) * L * 0.5, y + math.sin(a) * L * 0.5 - s * 0.2
        for i in range(1, 8):
            t = i / 8
            qx = (1 - t) ** 2 * x + 2 * (1 - t) * t * mx + t * t * ex
            qy = (1 - t) ** 2 * y + 2 * (1 - t) * t * my + t * t * ey
            r = s * 0.09 * (1 - t * 0.6)
            d.append(f"M{f(qx - r)},{f(qy)}a{f(r)},{f(r * 0.55)} 0 1 0 {f(2 * r)},0a{f(r)},{f(r * 0.55)} 0 1 0 {f(-2 * r)},0")
        d.append(f"M{f(x)},{f(y)} Q{f(mx)},{f(my)} {f(ex)},{f(ey)}")
    return f'<path d="{"".join(d)}" fill="{col}" stroke="{col}" stroke-width="1.5"/>'


def enchanted_wood():
    rng = random.Random(202)
    svg = Svg(W, H, """Stage 2: the enchanted wood at dusk. Old trunks frame a dim clearing; glowing
mushrooms, ferns and fireflies gather at the edges, faint moonbeams fall through the
middle.""")
    # The wood at dusk, darkest down the middle: the credits scroll over this picture in
    # bright magenta to cyan letters, which read only on a deep ground.
    sky(svg, [(0, "#0d2024"), (0.35, "#14302e"), (0.55, "#183a30"), (0.75, "#1b3a2a"), (1, "#142c20")])
    svg.d(rad("clearing", [(0, "#9fd8c8", 0.12), (0.5, "#9fd8c8", 0.05), (1, "#9fd8c8", 0)],
              cx=440, cy=360, r=420, units="userSpaceOnUse"))
    svg.group("light of the clearing", [f'<rect width="{W}" height="{H}" fill="url(#clearing)"/>'])
    far = []
    for i in range(22):
        x = rng.uniform(-20, W + 20)
        w = rng.uniform(8, 16)
        far.append(f'<rect x="{f(x)}" y="-10" width="{f(w)}" height="{f(470 + rng.uniform(-10, 10))}" '
                   f'fill="#2c5650" opacity="0.55"/>')
    svg.group("far trunks", far)
    ground, _ = ridge(rng, -20, W + 20, 455, [(8, 380), (4, 120)], bottom=H)
    svg.d(lin("woodFloor", [(0, "#2a4a34"), (0.4, "#223e2c"), (1, "#172e20")], 0, 440, 0, H,
              units="userSpaceOnUse"))
    svg.group("forest floor", [f'<path d="{ground}" fill="url(#woodFloor)"/>',
                               '<path d="M470,455 C430,520 520,560 430,640 C380,690 420,730 380,780 '
                               'L520,780 C520,720 500,680 540,640 C600,570 500,520 490,455 Z" '
                               'fill="#6f7a5a" opacity="0.35"/>'])
    mid = []
    for x, w in [(190, 22), (300, 16), (600, 18), (690, 26), (140, 14), (540, 12)]:
        mid.append(trunk(x, -10, 470 + rng.uniform(-5, 10), w, "#25443e", roots=False))
    svg.group("middle trunks", mid)
    shafts = []
    for x0, w0 in [(250, 70), (380, 44), (520, 80), (650, 40)]:
        shafts.append(f'<polygon points="{x0},-10 {x0 + w0},-10 {x0 + w0 + 130},620 {x0 + 100},620" '
                      f'fill="#cdeee0" opacity="0.06"/>')
    svg.group("shafts of light", shafts)
    near = [trunk(40, -10, 768, 96, "#152521", moss="#2c5238"),
            trunk(150, -10, 720, 34, "#1a2e29", moss="#305a3e"),
            trunk(790, -10, 740, 58, "#152521", moss="#2c5238"),
            trunk(960, -10, 768, 110, "#12221e", moss="#294c34")]
    svg.group("near trunks", near)
    canopy = ['<path d="M-20,-10 H1044 V26 C900,40 700,20 520,34 C340,46 160,24 -20,40 Z" fill="#10201a"/>']
    for cx in range(-40, W + 80, 70):
        canopy.append(crown(rng, cx + rng.uniform(-20, 20), rng.uniform(0, 26), 80, 46,
                            dark="#10201a", mid="#18302a", light="#244634", n=14, puff=0.3))
    vines = []
    for x in [96, 128, 180, 742, 832, 870, 900]:
        L = rng.uniform(110, 260)
        vines.append(f'<path d="M{x},20 Q{f(x + rng.uniform(-14, 14))},{f(L * 0.5)} {f(x + rng.uniform(-8, 8))},{f(L)}" '
                     f'stroke="#284a34" stroke-width="3" fill="none"/>')
        for k in range(int(L / 20)):
            yy = 30 + k * 20
            vines.append(f'<ellipse cx="{f(x + (6 if k % 2 else -6))}" cy="{f(yy)}" rx="8" ry="4.5" '
                         f'fill="#35603f" transform="rotate({30 if k % 2 else -30} {f(x)} {f(yy)})"/>')
    svg.group("canopy and vines", canopy + vines)
    low = []
    for x, y, s in [(20, 720, 120), (190, 770, 100), (720, 750, 110), (900, 710, 130), (330, 790, 90), (610, 790, 80)]:
        low.append(fern(rng, x, y, s, col=rng.choice(["#2f5434", "#36603a"])))
    for x, y, s, cap in [(100, 748, 52, "#d9653f"), (136, 756, 34, "#e08a4a"), (72, 738, 28, "#d9653f"), (846, 730, 48, "#d9653f"), (884, 742, 30, "#e08a4a"), (800, 712, 24, "#c95a3a")]:
        low.append(mushroom(x, y, s, cap=cap if isinstance(cap, str) else "#d9653f"))
    glow_at = [(214, 700, 24), (240, 708, 16), (750, 716, 22), (772, 706, 14), (30, 610, 18), (812, 640, 18)]
    gd, glows = glow_dots("shroomGlow", "#7fe8d8", [(x, y - s * 0.95, s * 0.35) for x, y, s in glow_at], core="#c8fff4")
    svg.d(gd)
    svg.group("ferns and mushrooms", low + glows)
    svg.group("glowing mushrooms", [mushroom(x, y, s, cap="#8fe6d8", dots="#f0fffa", stem="#e6f4ea") for x, y, s in glow_at])
    pos = []
    for i in range(26):
        if i % 2:
            x = rng.uniform(0, 130)
        else:
            x = rng.uniform(725, 850)
        pos.append((x, rng.uniform(90, 700), rng.uniform(2.2, 3.4)))
    pos += [(rng.uniform(150, 700), rng.uniform(50, 90), 2.4) for _ in range(6)]
    fd, flies = glow_dots("firefly", "#ffd27a", pos, core="#fff4c8")
    svg.d(fd)
    svg.group("fireflies", flies)
    finish(svg, seed=2, tint="#0a1814", haze=0.35, tile_light=0.45, mottle=0.2)
    return svg


# --- 3: the marsh in fog ------------------------------------------------------------------
def lily_pad(x, y, r, col="#5d8a55", light="#7fa866"):
    ry = r * 0.36
    a1, a2 = math.radians(14), math.radians(-14)
    p1 = (x + r * math.cos(a1), y + ry * math.sin(a1))
    p2 = (x + r * math.cos(a2), y + ry * math.sin(a2))
    return (f'<path d="M{f(x)},{f(y)} L{f(p1[0])},{f(p1[1])} A{f(r)},{f(ry)} 0 1 1 {f(p2[0])},{f(p2[1])} Z" fill="{col}"/>'
            f'<ellipse cx="{f(x - r * 0.3)}" cy="{f(y - ry * 0.25)}" rx="{f(r * 0.45)}" ry="{f(ry * 0.35)}" fill="{light}" opacity="0.6"/>')


def water_lily(x, y, s, col="#efa3b8", inner="#fbe3ea"):
    out = []
    for a in (-60, -30, 0, 30, 60):
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y - s * 0.5)}" rx="{f(s * 0.22)}" ry="{f(s * 0.55)}" fill="{col}" '
                   f'transform="rotate({a} {f(x)} {f(y)})"/>')
    out.append(f'<ellipse cx="{f(x)}" cy="{f(y - s * 0.35)}" rx="{f(s * 0.16)}" ry="{f(s * 0.4)}" fill="{inner}"/>')
    out.append(f'<circle cx="{f(x)}" cy="{f(y - s * 0.2)}" r="{f(s * 0.12)}" fill="#f3d37a"/>')
    return "".join(out)


def willow(rng, x, y, h, col="#8fa48a", strand="#9fb396", trunk_col="#6f6a5a"):
    """A weeping willow: a short trunk, a broad low crown and a curtain of hanging strands."""
    out = [f'<path d="M{f(x - 12)},{f(y)} C{f(x - 6)},{f(y - h * 0.4)} {f(x - 20)},{f(y - h * 0.6)} {f(x - 8)},{f(y - h * 0.78)} '
           f'L{f(x + 8)},{f(y - h * 0.78)} C{f(x + 2)},{f(y - h * 0.6)} {f(x + 14)},{f(y - h * 0.4)} {f(x + 14)},{f(y)} Z" fill="{trunk_col}"/>']
    cy = y - h * 0.78
    rx = h * 0.5
    d = []
    for i in range(70):
        t = rng.uniform(-1, 1)
        sx = x + t * rx
        sy = cy - h * 0.12 * (1 - t * t) + rng.uniform(-4, 6)
        L = h * (0.18 + 0.3 * (1 - abs(t) * 0.6)) * rng.uniform(0.7, 1.1)
        d.append(f"M{f(sx)},{f(sy)} q{f(t * 10 + rng.uniform(-4, 4))},{f(L * 0.5)} {f(t * 14 + rng.uniform(-3, 3))},{f(L)}")
    out.append(crown(rng, x, cy - h * 0.05, rx, h * 0.16, dark=col, mid=strand, light="#b9c9ab", n=12, puff=0.5))
    out.append(f'<path d="{"".join(d)}" stroke="{col}" stroke-width="5" fill="none" stroke-linecap="round"/>')
    out.append(f'<path d="{"".join(d[::3])}" stroke="#b9c9ab" stroke-width="3" fill="none" stroke-linecap="round"/>')
    return "".join(out)


def foggy_marsh():
    rng = random.Random(303)
    svg = Svg(W, H, """Stage 3: the marsh in fog. Still water under a pale morning haze with the
sun glowing through; reed banks and a boardwalk with a lantern on the left, a willow on
the right, lilies on the open water.""")
    sky(svg, [(0, "#a9c3c4"), (0.3, "#d6e0d6"), (0.48, "#f2e4cc")])
    sd, sb = sun(560, 250, 40, 300, core="#fff0d0", glow="#ffe2b0")
    svg.d(sd)
    svg.group("the sun through the fog", [sb])
    far, _ = ridge(rng, -20, W + 20, 350, [(8, 140), (4, 50)], bottom=372)
    svg.group("far tree line in the fog", [f'<path d="{far}" fill="#b3c4bd"/>',
                                           willow(rng, 660, 368, 80, col="#b3c4bd", strand="#bccbc3", trunk_col="#b3c4bd"),
                                           willow(rng, 250, 366, 64, col="#b7c7bf", strand="#c0cec6", trunk_col="#b7c7bf")])
    svg.d(lin("marshWater", [(0, "#dfe4d6"), (0.3, "#bcd0c8"), (1, "#86aaa4")], 0, 366, 0, H,
              units="userSpaceOnUse"))
    svg.d(rad("sunPath", [(0, "#fff0d0", 0.7), (1, "#fff0d0", 0)], cx=560, cy=420, r=200, units="userSpaceOnUse"))
    svg.group("still water", [f'<rect y="366" width="{W}" height="{H - 366}" fill="url(#marshWater)"/>',
                              '<ellipse cx="560" cy="430" rx="80" ry="70" fill="url(#sunPath)"/>'] +
              [f'<path d="M{f(x)},{f(y)} h{f(w)}" stroke="#eef4ef" stroke-width="2" stroke-linecap="round" opacity="0.5"/>'
               for x, y, w in [(rng.uniform(0, W), rng.uniform(380, 760), rng.uniform(20, 70)) for _ in range(40)]])
    isles = []
    for cx, cy, w in [(520, 420, 160), (330, 470, 120), (720, 500, 140), (150, 440, 90)]:
        isles.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{w / 2}" ry="7" fill="#a9bc9c" opacity="0.7"/>')
        isles.append(reeds(rng, cx - w * 0.4, cx + w * 0.4, cy, int(w / 6), col="#a3b28e", head="#ad9f80", hmin=12, hmax=26))
    svg.group("reed islands", isles)
    fd, fog = soft_puffs("fog", "#f8f4ea", [(200, 380, 380, 40, 0.8), (700, 400, 420, 46, 0.8), (450, 470, 500, 50, 0.55),
                                            (120, 520, 260, 40, 0.5), (860, 540, 300, 50, 0.5), (500, 300, 600, 60, 0.45)])
    svg.d(fd)
    svg.group("fog banks", fog)
    left = [f'<path d="{hill(rng, -200, 230, 600, 550, [(6, 120)], H)}" fill="#7f9a62"/>',
            f'<path d="{hill(rng, -100, 340, 760, 700, [(6, 120)], H)}" fill="#6f8f58"/>']
    planks = []
    for i in range(12):
        t = i / 11
        x = -20 + t * 150
        y = 768 - t * 230
        w = 120 - t * 70
        planks.append(f'<polygon points="{f(x)},{f(y)} {f(x + w)},{f(y - 4)} {f(x + w + 6)},{f(y - 16 + t * 8)} {f(x + 6)},{f(y - 12 + t * 8)}" '
                      f'fill="{"#a47e52" if i % 2 else "#8b6a44"}"/>')
    for i in range(6):
        t = i / 5
        planks.append(f'<rect x="{f(-10 + t * 150)}" y="{f(768 - t * 230 - 10)}" width="{f(8 - t * 3)}" height="{f(40 - t * 20)}" fill="#6b4a2f"/>')
    left += planks
    left.append('<rect x="148" y="430" width="7" height="120" fill="#6b4a2f"/>'
                '<path d="M151,436 q18,-4 22,12" stroke="#6b4a2f" stroke-width="4" fill="none"/>'
                '<rect x="163" y="448" width="20" height="26" rx="4" fill="#c9a54e"/>'
                '<rect x="167" y="453" width="12" height="16" rx="3" fill="#ffe3a0"/>')
    ld, lg = glow_dots("lantern", "#ffd98a", [(173, 461, 6)], core="#fff3cf")
    svg.d(ld)
    left += lg
    left.append(reeds(rng, -10, 120, 560, 40, hmin=60, hmax=150))
    left.append(reeds(rng, 170, 310, 740, 30, hmin=50, hmax=110))
    svg.group("bank, boardwalk, lantern and reeds on the left", left)
    right = [f'<path d="{hill(rng, 660, 1300, 680, 590, [(8, 160)], H)}" fill="#7f9a62"/>',
             willow(rng, 830, 620, 430), reeds(rng, 700, 860, 640, 40, hmin=50, hmax=130),
             reeds(rng, 860, W, 700, 30, hmin=80, hmax=160)]
    svg.group("willow on the right bank", right)
    front = []
    for x, y, r in [(330, 720, 40), (430, 748, 48), (530, 708, 32), (610, 742, 46), (700, 716, 34), (250, 752, 30),
                    (470, 690, 24), (380, 690, 22)]:
        front.append(lily_pad(x, y, r))
    for x, y, s in [(415, 738, 22), (595, 732, 24), (525, 702, 16)]:
        front.append(water_lily(x, y, s))
    # drawn for the front and moved back onto the open water, where the stage picture
    # (y 100 to 631) shows them
    svg.group("lilies on the open water", [f'<g transform="translate(150,80) scale(0.7)">'] + front + ['</g>'])
    fl = [(rng.uniform(0, 130) if i % 2 else rng.uniform(720, 850), rng.uniform(420, 700), rng.uniform(1.6, 2.4)) for i in range(10)]
    gd, glows = glow_dots("marshLight", "#d8ffb0", fl, core="#f4ffe0")
    svg.d(gd)
    svg.group("marsh lights", glows)
    finish(svg, seed=3, tint="#eef0e8", haze=0.2, vignette="#33403c", vignette_opacity=0.3)
    return svg


# --- 4: the steaming vale -----------------------------------------------------------------
def steaming_vale():
    rng = random.Random(404)
    svg = Svg(W, H, """Stage 4: the steaming vale. Cream and turquoise hot-spring terraces cascade
down both sides of a warm valley; steam drifts up from the pools and from vents far off.""")
    sky(svg, [(0, "#78b6c2"), (0.25, "#b8d8cc"), (0.45, "#f6dcb0")])
    far = [mountain(rng, 300, 330, 90, 300, light="#c4d3cb", shade="#b0c2bd", snow=None),
           mountain(rng, 520, 330, 130, 320, light="#b9cbc8", shade="#a5b9b9", snow=None),
           mountain(rng, 770, 330, 160, 360, light="#b4c6c4", shade="#9fb4b6", snow=None)]
    svg.group("far hills", far)
    valley, _ = ridge(rng, -20, W + 20, 340, [(8, 260)], bottom=H)
    svg.d(lin("vale", [(0, "#cfd09a"), (0.5, "#b3c27f"), (1, "#93ad68")], 0, 330, 0, H, units="userSpaceOnUse"))
    svg.group("valley floor", [f'<path d="{valley}" fill="url(#vale)"/>',
                               '<ellipse cx="440" cy="420" rx="170" ry="22" fill="#a9d8cf" opacity="0.8"/>',
                               '<ellipse cx="440" cy="416" rx="110" ry="10" fill="#d2ece2" opacity="0.6"/>',
                               '<ellipse cx="300" cy="470" rx="80" ry="10" fill="#a9d8cf" opacity="0.6"/>'])
    lhill = hill(rng, -300, 300, 768, 300, [(10, 200)], H, shape=0.7)
    rhill = hill(rng, 690, 1400, 768, 260, [(10, 200)], H, shape=0.7)
    svg.d(lin("slope", [(0, "#c99a62"), (1, "#a8764a")], 0, 260, 0, H, units="userSpaceOnUse"))
    shrubs = []
    for x, y in [(40, 306), (150, 336), (850, 268), (1000, 256)]:
        shrubs.append(crown(rng, x, y, 34, 18, dark="#5f7f45", mid="#7a9a55", light="#a3b96a", n=6))
    svg.group("slopes", [f'<path d="{lhill}" fill="url(#slope)"/>', f'<path d="{rhill}" fill="url(#slope)"/>'] + shrubs)
    svg.group("terraces on the left", [cascade(rng, [
        (330, [(10, 100)]), (380, [(-20, 110), (90, 100)]), (440, [(30, 130), (150, 90)]),
        (510, [(-30, 120), (90, 130), (200, 80)]), (590, [(20, 140), (150, 120)]),
        (680, [(-40, 140), (100, 150), (230, 110)])])])
    svg.group("terraces on the right", [cascade(rng, [
        (300, [(930, 110), (1020, 90)]), (350, [(860, 110), (970, 120)]), (410, [(800, 110), (910, 130), (1020, 90)]),
        (480, [(760, 100), (870, 130), (990, 120)]), (560, [(740, 120), (860, 130), (980, 120)]),
        (650, [(720, 130), (850, 140), (980, 130)])])])
    rocks = []
    for x, y, rx, ry in [(330, 770, 80, 34), (620, 772, 60, 26)]:
        rocks.append(f'<path d="{blob(rng, x, y, rx, ry, 8, 0.12)}" fill="#b8a27a"/>'
                     f'<path d="{blob(rng, x - rx * 0.2, y - ry * 0.3, rx * 0.6, ry * 0.45, 7, 0.12)}" fill="#d2bf94"/>')
    rocks.append(grass_tufts(rng, 250, 700, 700, 768, 80, ["#9aae6a", "#b5bd78"], 10, 20))
    svg.group("rocks and grass in front", rocks)
    spots = [(40, 330), (130, 440), (60, 590), (200, 510), (950, 300), (880, 410), (990, 480), (800, 560), (900, 650),
             (440, 412), (560, 318), (690, 330)]
    sd, steam = soft_puffs("steam", "#ffffff", [(x + rng.uniform(-14, 14) + k * 6, y - 10 - k * 40, 34 + k * 16, 20 + k * 9,
                                                 0.95 - k * 0.16) for x, y in spots for k in range(5)])
    svg.d(sd)
    svg.group("steam", steam)
    finish(svg, seed=4, tint="#f3efd8", haze=0.2)
    return svg


# --- 5: the volcano slopes ----------------------------------------------------------------
def basalt(rng, cols, base=H, light="#8a7a7e", mid="#6d5f64", dark="#54484d", top_col="#9c8c8c"):
    """Hexagonal basalt columns seen from the front; cols are (centre x, width, top y)."""
    out = []
    for cx, w, t in cols:
        r = w / 2
        hexp = [(cx + r * math.cos(math.radians(a)), t + r * 0.35 * math.sin(math.radians(a))) for a in range(0, 360, 60)]
        v0, v60, v120, v180 = hexp[0], hexp[1], hexp[2], hexp[3]
        out.append(f'<polygon points="{f(v180[0])},{f(v180[1])} {f(v120[0])},{f(v120[1])} {f(v120[0])},{base} {f(v180[0])},{base}" fill="{light}"/>')
        out.append(f'<polygon points="{f(v120[0])},{f(v120[1])} {f(v60[0])},{f(v60[1])} {f(v60[0])},{base} {f(v120[0])},{base}" fill="{mid}"/>')
        out.append(f'<polygon points="{f(v60[0])},{f(v60[1])} {f(v0[0])},{f(v0[1])} {f(v0[0])},{base} {f(v60[0])},{base}" fill="{dark}"/>')
        out.append(f'<polygon points="{" ".join(f"{f(a)},{f(b)}" for a, b in hexp)}" fill="{top_col}"/>')
        for k in range(int((base - t) / 60)):
            yy = t + 40 + k * 60 + rng.uniform(-10, 10)
            out.append(f'<path d="M{f(v180[0])},{f(yy)} L{f(v120[0])},{f(yy + 4)} L{f(v60[0])},{f(yy + 4)} L{f(v0[0])},{f(yy)}" '
                       f'stroke="#3f3438" stroke-width="2" fill="none" opacity="0.5"/>')
    return "".join(out)


def volcano_slopes():
    rng = random.Random(505)
    svg = Svg(W, H, """Stage 5: the volcano slopes at dusk. The big volcano smoulders on the right,
its lava glowing down the flank; basalt columns stand on the left; a warm sky.""")
    sky(svg, [(0, "#8e8fb4"), (0.22, "#d8a3a0"), (0.4, "#f1bd8c"), (0.5, "#f7d6a0")])
    far, _ = ridge(rng, -20, W + 20, 350, [(14, 200), (6, 70)], bottom=H)
    svg.group("far ridges", [f'<path d="{far}" fill="#b79a9c" opacity="0.8"/>'])
    cone = 'M560,450 C650,380 720,240 770,170 L890,168 C940,240 1000,340 1100,420 L1100,768 L560,768 Z'
    svg.d(lin("cone", [(0, "#806a6a"), (0.6, "#6a5558"), (1, "#5a484c")], 560, 0, 1100, 0, units="userSpaceOnUse"))
    svg.d(rad("crater", [(0, "#ffd27a", 0.95), (0.35, "#f08a3c", 0.5), (1, "#f08a3c", 0)], cx=830, cy=170, r=150,
              units="userSpaceOnUse"))
    lava = []
    for a, b, wdt in [((800, 175), (700, 430), 7), ((760, 300), (730, 420), 4), ((830, 176), (850, 440), 6),
                      ((865, 174), (980, 420), 7), ((930, 300), (900, 430), 4), ((720, 380), (680, 440), 3)]:
        lava.append(lava_run(rng, wobble(rng, a, b, 6, 14), wdt))
    svg.group("the volcano", [f'<path d="{cone}" fill="url(#cone)"/>',
                              '<path d="M890,168 C940,240 1000,340 1100,420 L1100,600 C990,440 910,320 860,176 Z" fill="#4f3f44" opacity="0.6"/>',
                              '<path d="M770,170 C700,260 650,360 600,440 L640,430 C690,350 740,260 790,176 Z" fill="#9a8080" opacity="0.5"/>',
                              '<ellipse cx="830" cy="171" rx="60" ry="10" fill="#ffb060"/>',
                              '<ellipse cx="830" cy="168" rx="44" ry="5" fill="#ffe09a"/>',
                              '<circle cx="830" cy="170" r="150" fill="url(#crater)"/>'] + lava)
    sd, smoke = soft_puffs("smoke", "#6f6272", [(830 - k * 66 + rng.uniform(-10, 10), 120 - k * 10 - (k % 2) * 16,
                                                 60 + k * 18, 42 + k * 8, 0.9 - k * 0.07) for k in range(9)])
    svg.d(sd)
    svg.group("smoke drifting west", smoke)
    plain, _ = ridge(rng, -20, W + 20, 440, [(8, 300)], bottom=H)
    svg.d(lin("ash", [(0, "#b39482"), (0.5, "#9f8473"), (1, "#7f685e")], 0, 430, 0, H, units="userSpaceOnUse"))
    flows = []
    for y in (500, 560, 630):
        d, _ = ridge(rng, 150, 760, y, [(10, 180)], step=30)
        flows.append(f'<path d="{d}" stroke="#8c7266" stroke-width="14" fill="none" stroke-linecap="round" opacity="0.5"/>')
    svg.group("ash plain with old flows", [f'<path d="{plain}" fill="url(#ash)"/>'] + flows)
    cols = []
    x = 10
    for t in [300, 286, 320, 350, 396, 440, 480]:
        w = rng.uniform(34, 42)
        cols.append((x, w, t + rng.uniform(-8, 8)))
        x += w * 0.86
    front_cols = [(30, 40, 560), (68, 38, 600), (104, 36, 640), (140, 34, 680)]
    svg.group("basalt columns on the left", [basalt(rng, cols), basalt(rng, front_cols, light="#7a6b70", mid="#5f5257",
                                                                       dark="#4a3f44", top_col="#8a7b7d")])
    front, _ = ridge(rng, -20, W + 20, 712, [(10, 240), (4, 70)], bottom=H)
    fr = [f'<path d="{front}" fill="#5e4c4c"/>']
    for a, b in [((200, 742), (380, 748)), ((560, 736), (720, 744)), ((860, 726), (1010, 740))]:
        fr.append(lava_run(rng, wobble(rng, a, b, 5, 6), 5))
    for x, y in [(250, 714), (470, 716), (700, 708), (800, 714)]:
        for k in range(3):
            xx = x + k * 14
            fr.append(f'<path d="M{xx},{y} q-4,-26 {f(rng.uniform(-6, 6))},-40" stroke="#7f8a52" stroke-width="4" fill="none"/>')
            fr.append(fire_lily(xx + rng.uniform(-3, 3), y - 42, 12))
    svg.group("front rocks and fire lilies", fr)
    gd, sparks = glow_dots("spark", "#ffb060", [(rng.uniform(740, 920), rng.uniform(40, 260), rng.uniform(1.6, 2.8)) for _ in range(16)],
                           core="#ffe8b0")
    svg.d(gd)
    svg.group("sparks", sparks)
    finish(svg, seed=5, tint="#f6e2c8", haze=0.2, grout="#2a1e22", vignette="#2a1a1a")
    return svg


# --- 6: the misty tower -------------------------------------------------------------------
def tower(x, base, h, w, stone="#e6dcc4", shade="#c2b79e", roof="#2d6a73", roof_dark="#1f4f58",
          window="#ffd27a"):
    top = base - h
    out = [f'<polygon points="{f(x - w / 2)},{f(base)} {f(x - w * 0.38)},{f(top)} {f(x + w * 0.38)},{f(top)} {f(x + w / 2)},{f(base)}" fill="{stone}"/>',
           f'<polygon points="{f(x + w * 0.1)},{f(base)} {f(x + w * 0.1)},{f(top)} {f(x + w * 0.38)},{f(top)} {f(x + w / 2)},{f(base)}" fill="{shade}"/>']
    for k in range(1, 6):
        yy = base - h * k / 6
        out.append(f'<path d="M{f(x - w * (0.5 - 0.12 * k / 6))},{f(yy)} h{f(w * (1 - 0.24 * k / 6))}" stroke="{shade}" stroke-width="2"/>')
    out.append(f'<polygon points="{f(x - w * 0.5)},{f(top + 4)} {f(x)},{f(top - h * 0.32)} {f(x + w * 0.5)},{f(top + 4)}" fill="{roof}"/>')
    out.append(f'<polygon points="{f(x)},{f(top - h * 0.32)} {f(x + w * 0.5)},{f(top + 4)} {f(x + w * 0.15)},{f(top + 4)}" fill="{roof_dark}"/>')
    out.append(f'<rect x="{f(x - w * 0.55)}" y="{f(top - 2)}" width="{f(w * 1.1)}" height="8" fill="{BRASS}"/>')
    out.append(f'<path d="M{f(x)},{f(top - h * 0.32)} v-16" stroke="{BRASS}" stroke-width="3"/>'
               f'<circle cx="{f(x)}" cy="{f(top - h * 0.32 - 18)}" r="5" fill="{BRASS_LIGHT}"/>')
    for k, yy in enumerate([top + h * 0.12, top + h * 0.42, top + h * 0.7]):
        out.append(f'<rect x="{f(x - w * 0.09)}" y="{f(yy)}" width="{f(w * 0.18)}" height="{f(h * 0.09)}" rx="{f(w * 0.09)}" fill="{window}"/>')
    return "".join(out)


def misty_tower():
    rng = random.Random(606)
    svg = Svg(W, H, """Stage 6: the misty tower at twilight. A slender tower crowns a crag on the
left, ringed by mist; a sea of cloud fills the valley; stars come out above.""")
    sky(svg, [(0, "#51648e"), (0.3, "#8f9fc0"), (0.5, "#d9c3c0"), (0.6, "#efd3b6")])
    stars = []
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(0, 170)
        r = rng.uniform(0.8, 1.8)
        stars.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#fff6dc" opacity="{f(rng.uniform(0.4, 0.9))}"/>')
    stars.append('<path d="M930,70 a34,34 0 1 0 26,52 a28,28 0 1 1 -26,-52 Z" fill="#fff1cf"/>')
    svg.group("stars and moon", stars)
    far = [mountain(rng, 380, 420, 150, 300, light="#a7aec8", shade="#9299b8", snow="#e4e4ef", snow_shade="#c9cbdf", snow_line=0.3),
           mountain(rng, 620, 420, 110, 260, light="#b3b6cc", shade="#9ea3bf", snow="#e9e8f0", snow_shade="#d0d1e2", snow_line=0.3),
           mountain(rng, 540, 430, 190, 280, light="#9ea6c4", shade="#8a92b4", snow="#e6e6f0", snow_shade="#c4c7dc", snow_line=0.35)]
    svg.group("far peaks", far)
    svg.d(lin("cloudSea", [(0, "#f1e4dc"), (0.5, "#e0d8dc"), (1, "#c4c4d6")], 0, 380, 0, H, units="userSpaceOnUse"))
    sea, _ = ridge(rng, -20, W + 20, 400, [(10, 160), (5, 60)], bottom=H)
    svg.group("sea of cloud", [f'<path d="{sea}" fill="url(#cloudSea)"/>'] +
              [f'<g fill="#f7efe8" opacity="0.7">{cloud(x, y, w, h, random.Random(rng.random()))}</g>'
               for x, y, w, h in [(300, 450, 260, 30), (620, 500, 300, 34), (420, 600, 280, 30), (200, 560, 200, 26)]])
    crag = ('M-20,768 L-20,340 C10,330 30,310 60,300 L130,300 C150,320 170,350 180,390 C200,460 230,540 '
            '260,610 C290,680 300,730 320,768 Z')
    svg.group("the crag and its tower", [f'<path d="{crag}" fill="#6c6f8a"/>',
                                         '<path d="M130,300 C150,320 170,350 180,390 C200,460 230,540 260,610 '
                                         'C290,680 300,730 320,768 L200,768 C180,640 150,500 110,340 Z" fill="#575a78"/>',
                                         '<path d="M20,420 l30,-10 l10,40 M70,520 l40,-6 M40,620 l30,20" stroke="#5a5d7a" '
                                         'stroke-width="4" fill="none" stroke-linecap="round"/>',
                                         tower(95, 306, 180, 56)])
    gd, wins = glow_dots("towerWin", "#ffd27a", [(95, 151, 5), (95, 205, 4), (95, 256, 4)])
    svg.d(gd)
    svg.group("lit windows", wins)
    md, mist = soft_puffs("ringMist", "#f4eef6", [(100 + math.cos(a) * 150, 300 + math.sin(a) * 26, 90, 18, 0.75)
                                                for a in [i * math.pi / 5 for i in range(10)]])
    svg.d(md)
    svg.group("the mist ring", mist)
    right = ('M1044,768 L1044,330 C1000,320 960,340 930,380 C890,420 860,470 830,520 C790,590 760,680 740,768 Z')
    rp = [f'<path d="{right}" fill="#62667f"/>']
    for x, y, h in [(900, 400, 90), (960, 360, 110), (860, 460, 70), (1000, 340, 100), (820, 540, 60)]:
        rp.append(pine(x, y, h, col="#45665e", dark="#37524e"))
    svg.group("pines on the right crag", rp)
    front, _ = ridge(rng, -20, W + 20, 716, [(8, 200), (4, 80)], bottom=H)
    fr = [f'<path d="{front}" fill="#5a5e78"/>',
          flowers(rng, 0, W, 714, 768, 70, ["#b893c9", "#d2a8d8", "#9c7fb8"], 4, 7, centre="#f0d9f0")]
    svg.group("heather on the ledge in front", fr)
    finish(svg, seed=6, tint="#ece6ee", haze=0.2, grout="#20243a", vignette="#1e2236", vignette_opacity=0.35)
    return svg


# --- 7: the lakeside ----------------------------------------------------------------------
def birch(x, y, h, rng):
    out = [f'<path d="M{f(x - 5)},{f(y)} C{f(x - 4)},{f(y - h * 0.5)} {f(x - 2)},{f(y - h * 0.8)} {f(x)},{f(y - h)} '
           f'C{f(x + 2)},{f(y - h * 0.8)} {f(x + 4)},{f(y - h * 0.5)} {f(x + 5)},{f(y)} Z" fill="#f1ece0"/>']
    for k in range(int(h / 22)):
        yy = y - 10 - k * 22 - rng.uniform(0, 8)
        out.append(f'<rect x="{f(x - 4)}" y="{f(yy)}" width="{f(rng.uniform(3, 6))}" height="2.5" fill="#3f3a36"/>')
    out.append(crown(rng, x, y - h * 0.85, h * 0.25, h * 0.22, dark="#8aa85a", mid="#a8c06a", light="#cbd98a", n=8))
    return "".join(out)


def lakeside():
    rng = random.Random(707)
    svg = Svg(W, H, """Stage 7: the lakeside on a clear day. A wide calm lake with a wooded island
and its pavilion, birches and a jetty with a boat on the left, firs on the right.""")
    sky(svg, [(0, "#7fb6d0"), (0.25, "#b5d6dc"), (0.42, "#f2ecd4")])
    svg.group("clouds", clouds(rng, [(160, 80, 200, 34), (760, 178, 150, 24), (880, 120, 180, 30), (400, 170, 120, 20)]))
    hills, _ = ridge(rng, -20, W + 20, 318, [(14, 300), (6, 110)], bottom=346, peaks=[(200, 30, 200), (760, 44, 220)])
    svg.group("hills across the lake", [f'<path d="{hills}" fill="#9ebba9"/>'] +
              [f'<ellipse cx="{f(x)}" cy="{f(338 + rng.uniform(-3, 3))}" rx="{f(rng.uniform(8, 14))}" ry="6" fill="#8aae98"/>'
               for x in range(20, W, 30)])
    svg.d(lin("lake", [(0, "#c4e0dc"), (0.25, "#9ccbd0"), (1, "#5d9db2")], 0, 344, 0, H, units="userSpaceOnUse"))
    lake = [f'<rect y="344" width="{W}" height="{H - 344}" fill="url(#lake)"/>',
            f'<path d="{hills}" fill="#b7d4d2" opacity="0.5" transform="translate(0,690) scale(1,-1)"/>']
    for _ in range(60):
        y = rng.uniform(360, 760)
        w = 10 + (y - 344) * 0.15 * rng.uniform(0.5, 1.5)
        lake.append(f'<path d="M{f(rng.uniform(0, W))},{f(y)} h{f(w)}" stroke="#e8f4ee" stroke-width="{f(1 + (y - 344) / 200)}" '
                    f'stroke-linecap="round" opacity="0.5"/>')
    svg.group("the lake", lake)
    isle = ['<ellipse cx="640" cy="360" rx="90" ry="9" fill="#8aa886"/>',
            crown(rng, 610, 344, 40, 18, dark="#6f9470", mid="#86a880", light="#a3bf94", n=8),
            crown(rng, 680, 346, 30, 14, dark="#6f9470", mid="#86a880", light="#a3bf94", n=6),
            '<rect x="636" y="322" width="16" height="26" fill="#efe2c6"/><polygon points="630,324 644,304 658,324" fill="#c9773f"/>',
            '<ellipse cx="640" cy="372" rx="80" ry="6" fill="#8fb3a8" opacity="0.5"/>']
    svg.group("island with a pavilion", isle)
    svg.group("a sail far out", ['<path d="M300,420 l0,-34 l20,30 Z" fill="#f6efe0"/><path d="M290,420 h36 l-6,6 h-24 Z" fill="#b8603f"/>'])
    left = [f'<path d="{hill(rng, -300, 250, 800, 560, [(10, 160)], H, shape=0.35)}" fill="#86a866"/>']
    for x, y, h in [(30, 590, 300), (70, 600, 220), (120, 585, 260), (12, 630, 160)]:
        left.append(birch(x, y, h, rng))
    # the jetty: posts first, then the deck running out over the water
    for x in range(130, 345, 40):
        yy = 640 - (x - 100) * 0.08
        left.append(f'<rect x="{x}" y="{f(yy - 4)}" width="7" height="40" fill="#5a3d28"/>'
                    f'<path d="M{x - 3},{f(yy + 36)} h13" stroke="#e8f4ee" stroke-width="2" opacity="0.6"/>')
    left.append('<polygon points="100,646 344,626 346,638 102,660" fill="#a47e52"/>'
                '<path d="M110,652 L340,632" stroke="#8b6a44" stroke-width="2"/>')
    # a rowing boat tied at the end
    left.append('<path d="M250,684 C262,704 330,708 352,688 L356,676 L244,676 Z" fill="#b8603f"/>'
                '<path d="M244,676 L356,676" stroke="#f3e6c8" stroke-width="4"/>'
                '<path d="M266,680 h70" stroke="#8f4a3c" stroke-width="3"/>'
                '<path d="M300,678 C310,660 330,650 340,640" stroke="#6b4a2f" stroke-width="1.5" fill="none"/>'
                '<path d="M240,712 h130" stroke="#e8f4ee" stroke-width="2" opacity="0.5"/>')
    left.append(grass_tufts(rng, 0, 180, 600, 700, 40, ["#6f9650", "#8db060"], 10, 20))
    svg.group("birches and jetty on the left shore", left)
    right = [f'<path d="{hill(rng, 680, 1400, 800, 500, [(10, 200)], H, shape=0.35)}" fill="#6f9460"/>']
    for x, y, h in [(780, 540, 160), (820, 520, 230), (870, 530, 200), (920, 510, 260), (975, 520, 240), (1020, 530, 200),
                    (815, 575, 110)]:
        right.append(pine(x, y, h, col=rng.choice(["#3f6b55", "#467460"]), dark="#2f5547"))
    svg.group("firs on the right shore", right)
    front = [reeds(rng, 340, 700, 770, 50, hmin=40, hmax=90)]
    for x, y, r in [(420, 730, 30), (520, 750, 36), (610, 726, 26)]:
        front.append(lily_pad(x, y, r))
    front.append(water_lily(520, 744, 16))
    svg.group("reeds and lilies in front", front)
    finish(svg, seed=7, tint="#eef4ee", haze=0.18)
    return svg


# --- 8: the snowy mountains ---------------------------------------------------------------
CABIN_SHIFT = (200, -150)


def snowy_mountains():
    rng = random.Random(808)
    svg = Svg(W, H, """Stage 8: the snowy mountains. Great peaks stand at both sides of a quiet
snowfield; snow-laden firs, and a cabin with warm windows on the left.""")
    sky(svg, [(0, "#7ea7cc"), (0.3, "#b9d0e0"), (0.5, "#e8eef0")])
    back = [mountain(rng, 520, 420, 200, 380, light="#c7d4e2", shade="#aebfd4", snow="#f2f5f8", snow_shade="#d6e0ec", snow_line=0.4),
            mountain(rng, 330, 420, 160, 330, light="#cdd8e4", shade="#b6c5d8", snow="#f4f6f9", snow_shade="#dce4ee", snow_line=0.4)]
    svg.group("far peaks", back)
    big = [mountain(rng, 90, 470, 430, 480, light="#9fb3c8", shade="#7f95b0", snow="#f7f8fb", snow_shade="#cfdceb", snow_line=0.55, skew=0.05),
           mountain(rng, 880, 470, 470, 520, light="#9aaec6", shade="#7a90ad", snow="#f7f8fb", snow_shade="#cad8e8", snow_line=0.55, skew=-0.08)]
    svg.group("the great peaks", big)
    svg.d(lin("snowfield", [(0, "#eef3f6"), (0.6, "#e3ebf1"), (1, "#cfdce8")], 0, 420, 0, H, units="userSpaceOnUse"))
    field, _ = ridge(rng, -20, W + 20, 440, [(10, 300), (5, 100)], bottom=H)
    drifts = []
    for y in (520, 600, 680):
        d, _ = ridge(rng, -20, W + 20, y, [(12, 260)], step=24)
        drifts.append(f'<path d="{d}" stroke="#c8d6e4" stroke-width="6" fill="none" opacity="0.6"/>')
    svg.group("snowfield", [f'<path d="{field}" fill="url(#snowfield)"/>'] + drifts)
    # The cabin is drawn from its own corner at (6, 584) and moved out onto the snowfield,
    # high enough to stand in the part that the stage picture shows (y 60 to 591).
    cab = ['<rect x="112" y="586" width="14" height="40" fill="#6b4a2f"/>',
           '<rect x="24" y="640" width="116" height="62" fill="#8b5e3c"/>',
           '<path d="M24,652 h116 M24,666 h116 M24,680 h116 M24,694 h116" stroke="#6b4630" stroke-width="3"/>',
           '<polygon points="10,644 82,592 154,644" fill="#5a3d28"/>',
           '<path d="M6,640 L82,584 L158,640 Q148,646 138,636 Q126,648 114,634 Q100,646 90,634 Q76,648 64,634 Q50,646 40,634 Q28,648 18,636 Z" fill="#f4f7fa" stroke="#aebfd2" stroke-width="2.5"/>',
           '<path d="M82,590 L150,638 Q140,642 134,636 Q124,644 114,634 Z" fill="#d3deea"/>',
           '<rect x="40" y="660" width="24" height="42" rx="3" fill="#4a3020"/>',
           '<rect x="84" y="654" width="28" height="22" rx="2" fill="#ffd27a"/>',
           '<path d="M98,654 v22 M84,665 h28" stroke="#8b5e3c" stroke-width="2"/>']
    wd, win = glow_dots("cabinWin", "#ffd27a", [(98, 665, 6)])
    svg.d(wd)
    sd, smoke = soft_puffs("chimney", "#eef2f6", [(119 + k * 12, 570 - k * 36, 14 + k * 8, 10 + k * 5, 0.8 - k * 0.13) for k in range(5)])
    svg.d(sd)
    left = [f'<g transform="translate({CABIN_SHIFT[0]},{CABIN_SHIFT[1]})">'] + cab + win + smoke + ['</g>']
    for x, y, h in [(20, 560, 200), (150, 520, 150), (90, 610, 120), (190, 600, 90)]:
        left.append(pine(x, y, h, col="#3f6b62", dark="#30554f", snow="#f4f7fa"))
    svg.group("firs and cabin on the left", left)
    right = []
    for x, y, h in [(780, 600, 170), (840, 560, 220), (740, 660, 110), (930, 590, 200), (1000, 620, 180)]:
        right.append(pine(x, y, h, col="#3f6b62", dark="#30554f", snow="#f4f7fa"))
    svg.group("firs on the right", right)
    front, _ = ridge(rng, -20, W + 20, 720, [(10, 260), (4, 80)], bottom=H)
    svg.group("snow bank in front", [f'<path d="{front}" fill="#f4f7fa"/>',
                                     f'<path d="{front}" fill="none" stroke="#c4d3e2" stroke-width="5"/>'])
    flakes = [f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(1.2, 2.6))}" fill="#ffffff" opacity="0.85"/>'
              for x, y in [(rng.uniform(0, 130) if i % 3 == 0 else rng.uniform(700, W) if i % 3 == 1 else rng.uniform(0, W),
                            rng.uniform(0, 90) if i % 3 == 2 else rng.uniform(0, 760)) for i in range(90)]]
    svg.group("falling snow", flakes)
    finish(svg, seed=8, tint="#f4f6f8", haze=0.18, grout="#1f3048", vignette="#1c2a3c", vignette_opacity=0.32)
    return svg


# --- 9: the beacon hills ------------------------------------------------------------------
def beacon(x, base, h, w, stone="#9a8f80", shade="#766d62", line="#6a6258"):
    """A round stone beacon tower with a brass fire basket burning on top."""
    top = base - h
    out = [f'<polygon points="{f(x - w / 2)},{f(base)} {f(x - w * 0.4)},{f(top)} {f(x + w * 0.4)},{f(top)} {f(x + w / 2)},{f(base)}" fill="{stone}"/>',
           f'<polygon points="{f(x + w * 0.12)},{f(base)} {f(x + w * 0.1)},{f(top)} {f(x + w * 0.4)},{f(top)} {f(x + w / 2)},{f(base)}" fill="{shade}"/>']
    rows = int(h / 16)
    for r in range(1, rows):
        yy = top + r * h / rows
        half = w * (0.4 + 0.1 * r / rows)
        out.append(f'<path d="M{f(x - half)},{f(yy)} Q{f(x)},{f(yy + 4)} {f(x + half)},{f(yy)}" stroke="{line}" stroke-width="1.6" fill="none"/>')
        off = (r % 2) * 0.5
        for k in range(3):
            bx = x - half + (k + 0.5 + off) * (2 * half / 3.5)
            out.append(f'<path d="M{f(bx)},{f(yy)} v{f(-h / rows)}" stroke="{line}" stroke-width="1.4"/>')
    out.append(f'<rect x="{f(x - w * 0.14)}" y="{f(base - h * 0.3)}" width="{f(w * 0.28)}" height="{f(h * 0.3)}" rx="{f(w * 0.14)}" fill="#4a4038"/>')
    out.append(f'<path d="M{f(x - w * 0.5)},{f(top)} h{f(w)} v-6 h{f(-w)} Z" fill="#8a8070"/>')
    out.append(flame(x, top - 10, h * 0.5))
    out.append(f'<path d="M{f(x - w * 0.42)},{f(top - 18)} L{f(x + w * 0.42)},{f(top - 18)} L{f(x + w * 0.3)},{f(top - 4)} L{f(x - w * 0.3)},{f(top - 4)} Z" fill="{BRASS}"/>'
               f'<path d="M{f(x - w * 0.42)},{f(top - 18)} h{f(w * 0.84)}" stroke="{BRASS_LIGHT}" stroke-width="2"/>')
    return "".join(out)


def beacon_hills():
    rng = random.Random(909)
    svg = Svg(W, H, """Stage 9: the beacon hills at evening. A chain of beacon fires runs over the
rolling hills toward the horizon; the near beacons burn at the left and right.""")
    sky(svg, [(0, "#4f6a8c"), (0.25, "#9a8fae"), (0.42, "#e9aa86"), (0.52, "#f5c894")])
    stars = [f'<circle cx="{f(rng.uniform(0, W))}" cy="{f(rng.uniform(0, 130))}" r="{f(rng.uniform(0.9, 1.8))}" '
             f'fill="#fff6dc" opacity="{f(rng.uniform(0.5, 0.95))}"/>' for _ in range(50)]
    svg.group("first stars", stars)
    layers = []
    glow_pts = []
    for i, (y, col, amp) in enumerate([(360, "#b08a9c", 16), (400, "#8f7f98", 22), (450, "#6f8a62", 26), (520, "#5f7d50", 30)]):
        d, points = ridge(rng, -20, W + 20, y, [(amp, 300 + i * 60), (amp * 0.4, 120)], bottom=H)
        layers.append(f'<path d="{d}" fill="{col}"/>')
        if i in (1, 2, 3):
            for _ in range(5 + i * 2):
                px = rng.uniform(0, W)
                py = min(points, key=lambda q: abs(q[0] - px))[1]
                r = 5 + i * 3
                layers.append(f'<ellipse cx="{f(px)}" cy="{f(py + r * 0.3)}" rx="{f(r)}" ry="{f(r * 0.8)}" fill="{col}" '
                              f'style="filter:brightness(0.9)" opacity="0.9"/>')
                layers.append(f'<ellipse cx="{f(px)}" cy="{f(py + r * 0.3)}" rx="{f(r)}" ry="{f(r * 0.8)}" fill="#3f4a38" opacity="{0.12 + i * 0.05}"/>')
        if i < 3:
            for px in ([180, 560] if i == 0 else [380, 700] if i == 1 else [620]):
                py = min(points, key=lambda q: abs(q[0] - px))[1]
                layers.append(f'<rect x="{px - 2}" y="{f(py - 10 - i * 2)}" width="{4 + i}" height="{10 + i * 2}" fill="#5f5a58"/>')
                glow_pts.append((px + i / 2, py - 13 - i * 2, 1.8 + i * 0.7))
    svg.group("rolling hills", layers)
    gd, glows = glow_dots("beaconGlow", "#ffb060", glow_pts, core="#ffe8b0")
    svg.d(gd)
    svg.group("far beacon fires", glows)
    near_l = hill(rng, -300, 300, 800, 470, [(10, 200)], H, shape=0.5)
    near_r = hill(rng, 680, 1300, 800, 500, [(10, 200)], H, shape=0.5)
    svg.d(rad("fireHalo", [(0, "#ffc070", 0.9), (0.3, "#ff9a50", 0.45), (1, "#ff9a50", 0)]))
    svg.group("near hills with their beacons", [f'<path d="{near_l}" fill="#5d6e50"/>', f'<path d="{near_r}" fill="#5d6e50"/>',
                                                 '<ellipse cx="80" cy="260" rx="150" ry="140" fill="url(#fireHalo)"/>',
                                                 '<ellipse cx="800" cy="330" rx="120" ry="110" fill="url(#fireHalo)"/>',
                                                 beacon(80, 470, 160, 66), beacon(800, 512, 130, 56)])
    front, _ = ridge(rng, -20, W + 20, 706, [(10, 260), (4, 80)], bottom=H)
    fr = [f'<path d="{front}" fill="#4f5e45"/>']
    for x, h in [(260, 64), (300, 46), (640, 56)]:
        fr.append(f'<path d="M{x - 14},{730} L{x - 10},{720 - h} Q{x},{720 - h - 8} {x + 10},{720 - h} L{x + 14},{730} Z" fill="#8a8478"/>'
                  f'<path d="M{x + 2},{730} L{x + 4},{720 - h + 2} Q{x + 8},{720 - h} {x + 10},{720 - h} L{x + 14},{730} Z" fill="#6f6a60"/>')
    fr.append(flowers(rng, 0, W, 708, 768, 70, ["#c98fc4", "#b07ab0", "#e8a04a"], 4, 7))
    svg.group("heather and standing stones in front", fr)
    finish(svg, seed=9, tint="#f2d8c0", haze=0.1, mottle=0.25, tile_light=0.5, grout="#241e2a", vignette="#1e1a26", vignette_opacity=0.35)
    return svg


# --- 10: the shining landmark -------------------------------------------------------------
def shining_landmark():
    rng = random.Random(1010)
    svg = Svg(W, H, """Stage 10: the shining landmark at the heart of the land, at sunrise. The great
tiled dome on the right pours golden rays over the sky; lanterns and bunting of a
festival on the left.""")
    sky(svg, [(0, "#6fa4b8"), (0.25, "#bcd6c4"), (0.42, "#f7e2ac"), (0.55, "#ffeec6")])
    star_at = (790, 100)
    svg.d(rad("radiance", [(0, "#fff3c4", 0.95), (0.2, "#ffe59a", 0.55), (1, "#ffe59a", 0)], cx=star_at[0], cy=star_at[1],
              r=560, units="userSpaceOnUse"))
    rays = []
    for k in range(18):
        a = math.radians(-200 + k * 13 + rng.uniform(-3, 3))
        a2 = a + math.radians(4.5)
        L = 1200
        rays.append(f'<polygon points="{star_at[0]},{star_at[1]} {f(star_at[0] + math.cos(a) * L)},{f(star_at[1] + math.sin(a) * L)} '
                    f'{f(star_at[0] + math.cos(a2) * L)},{f(star_at[1] + math.sin(a2) * L)}" fill="#fff6d8" opacity="0.2"/>')
    svg.group("radiance and rays", [f'<rect width="{W}" height="{H}" fill="url(#radiance)"/>'] + rays)
    svg.group("clouds", clouds(rng, [(140, 150, 160, 26), (490, 120, 180, 26), (380, 200, 110, 18)], fill="#fff6e0",
                               shadow="#e9cfa0"))
    far, _ = ridge(rng, -20, W + 20, 380, [(10, 260), (5, 90)], bottom=H)
    svg.d(lin("goldMeadow", [(0, "#d9d49a"), (0.5, "#c0c47f"), (1, "#93ab62")], 0, 370, 0, H, units="userSpaceOnUse"))
    copses = [f'<ellipse cx="{f(x)}" cy="{f(384 + rng.uniform(-4, 6))}" rx="{f(rng.uniform(10, 16))}" ry="7" fill="#b3bd80"/>'
              for x in range(20, 700, 42)]
    svg.group("the land below", [f'<path d="{far}" fill="url(#goldMeadow)"/>'] + copses)
    hill_d = hill(rng, 560, 1300, 800, 470, [(6, 200)], H, shape=0.4)
    dome, star = sun_dome(790, 478, 150)
    svg.group("the shining landmark on its hill", [f'<path d="{hill_d}" fill="#93ab62"/>', dome])
    gd, halo = glow_dots("domeGlow", "#ffe59a", [(star[0], star[1], 14)], core="#fffaf0")
    svg.d(gd)
    svg.group("its light", halo)
    left = [f'<path d="{hill(rng, -400, 240, 800, 560, [(8, 160)], H, shape=0.4)}" fill="#9bb26a"/>',
            '<path d="M40,600 C46,520 50,470 56,420 L76,420 C80,470 86,520 94,600 Z" fill="#6b4a2f"/>',
            crown(rng, 60, 350, 110, 120, dark="#5f8648", mid="#7fa257", light="#a3bf6a", n=18)]
    lamps = [(30, 400, 5), (90, 430, 5), (130, 380, 4), (60, 470, 4), (150, 450, 4)]
    ld, lanterns = glow_dots("lantern10", "#ffc860", lamps)
    svg.d(ld)
    for x, y, _ in lamps:
        left.append(f'<path d="M{x},{y - 20} v12" stroke="#6b4a2f" stroke-width="1.5"/>'
                    f'<rect x="{x - 6}" y="{y - 9}" width="12" height="17" rx="5" fill="#e07a3c"/>')
    left += lanterns
    # the string ends left of the band where the summary writes the level's name
    bunting = ['<path d="M-10,40 Q140,104 290,34" stroke="#8b6a44" stroke-width="2" fill="none"/>']
    for k in range(10):
        t = (k + 0.5) / 10
        x = (1 - t) ** 2 * -10 + 2 * (1 - t) * t * 140 + t * t * 290
        y = (1 - t) ** 2 * 40 + 2 * (1 - t) * t * 104 + t * t * 34
        col = [TERRACOTTA, "#e2c27a", "#2d6a73", CREAM][k % 4]
        bunting.append(f'<polygon points="{f(x - 10)},{f(y - 2)} {f(x + 10)},{f(y - 2)} {f(x)},{f(y + 22)}" fill="{col}"/>')
    svg.group("festival tree, lanterns and bunting", left + bunting)
    front, _ = ridge(rng, -20, W + 20, 714, [(8, 260), (4, 80)], bottom=H)
    svg.group("flowers in front", [f'<path d="{front}" fill="#7e9c55"/>',
                                   flowers(rng, 0, W, 712, 768, 90, ["#e8a04a", "#f3e6c8", "#d96a4f", "#f3d37a"], 5, 8)])
    sd, sparkle = glow_dots("sparkle", "#fff0b0", [(rng.uniform(700, 880), rng.uniform(20, 300), rng.uniform(1.4, 2.6)) for _ in range(18)]
                            + [(rng.uniform(0, 140), rng.uniform(200, 700), rng.uniform(1.2, 2)) for _ in range(8)])
    svg.d(sd)
    svg.group("sparkles", sparkle)
    finish(svg, seed=10, tint="#fbf2da", haze=0.2)
    return svg


def lobe(rng, x, y, w, wall_h, pool_h, pool="#3fb0b4", pool_light="#b9ece4", rim="#f4e8cc",
         rim_shade="#d9b884", stain="#d0803f"):
    """One hot-spring terrace seen from the side: a pool held by a cream lip, and the
    lip's wall hanging below it in scallops, streaked where the water runs over."""
    xa, xb = x - w / 2, x + w / 2
    sag = w * 0.07
    out = []
    wall = (f"M{f(xa)},{f(y)} Q{f(x)},{f(y + sag * 2)} {f(xb)},{f(y)} L{f(xb - w * 0.02)},{f(y + wall_h)}")
    n = max(3, int(w / 26))
    for i in range(n):
        x0 = xb - w * 0.02 - (w * 0.96) * i / n
        x1 = xb - w * 0.02 - (w * 0.96) * (i + 1) / n
        t = ((x0 + x1) / 2 - xa) / w
        yy = y + sag * 4 * t * (1 - t) + wall_h
        wall += f" Q{f((x0 + x1) / 2)},{f(yy + wall_h * rng.uniform(0.18, 0.4))} {f(x1)},{f(yy)}"
    wall += " Z"
    out.append(f'<path d="{wall}" fill="{rim}"/>')
    streaks = []
    for i in range(int(w / 14)):
        sx = xa + 6 + i * 14 + rng.uniform(-4, 4)
        t = (sx - xa) / w
        top = y + sag * 4 * t * (1 - t) + 2
        streaks.append(f"M{f(sx)},{f(top)} v{f(wall_h * rng.uniform(0.5, 1.1))}")
    out.append(f'<path d="{"".join(streaks)}" stroke="{stain}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>')
    out.append(f'<path d="M{f(xa)},{f(y)} Q{f(x)},{f(y + sag * 2)} {f(xb)},{f(y)} L{f(xb)},{f(y + wall_h * 0.9)} '
               f'L{f(xb - w * 0.3)},{f(y + wall_h)} Z" fill="{rim_shade}" opacity="0.5"/>')
    out.append(f'<path d="M{f(xa)},{f(y)} Q{f(x)},{f(y - pool_h * 2)} {f(xb)},{f(y)} Q{f(x)},{f(y + sag * 2)} {f(xa)},{f(y)} Z" fill="{pool}"/>')
    out.append(f'<path d="M{f(xa + w * 0.2)},{f(y - pool_h * 0.35)} Q{f(x)},{f(y - pool_h * 0.9)} {f(xb - w * 0.25)},{f(y - pool_h * 0.3)}" '
               f'stroke="{pool_light}" stroke-width="3" fill="none" stroke-linecap="round" opacity="0.8"/>')
    out.append(f'<path d="M{f(xa)},{f(y)} Q{f(x)},{f(y + sag * 2)} {f(xb)},{f(y)}" stroke="#fff6e4" stroke-width="3" fill="none"/>')
    return "".join(out)


def cascade(rng, rows):
    """Terraces stacked down a slope; rows are (y, [(x, w), ...]) from the top down."""
    out = []
    for y, lobes in rows:
        for x, w in lobes:
            out.append(lobe(rng, x, y + rng.uniform(-4, 4), w * 1.15, wall_h=rng.uniform(24, 32), pool_h=rng.uniform(9, 13)))
    return "".join(out)


def lava_run(rng, pts_, width=9):
    """A glowing lava rivulet along the points: a soft glow, a crusted edge, a bright core."""
    d = smooth(pts_)
    return (f'<path d="{d}" stroke="#ff8a3c" stroke-width="{width * 3}" fill="none" stroke-linecap="round" opacity="0.22"/>'
            f'<path d="{d}" stroke="#9e3424" stroke-width="{width + 3}" fill="none" stroke-linecap="round"/>'
            f'<path d="{d}" stroke="#f0702c" stroke-width="{width}" fill="none" stroke-linecap="round"/>'
            f'<path d="{d}" stroke="#ffd070" stroke-width="{width * 0.35}" fill="none" stroke-linecap="round"/>')


def wobble(rng, a, b, n, amp):
    out = []
    for i in range(n + 1):
        t = i / n
        out.append((a[0] + (b[0] - a[0]) * t + (rng.uniform(-amp, amp) if 0 < i < n else 0),
                    a[1] + (b[1] - a[1]) * t))
    return out


def fire_lily(x, y, s):
    """A fire lily: six pointed petals around a golden heart."""
    out = []
    for a in range(0, 360, 60):
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y - s * 0.55)}" rx="{f(s * 0.25)}" ry="{f(s * 0.6)}" fill="#f07a34" '
                   f'transform="rotate({a} {f(x)} {f(y)})"/>')
    out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(s * 0.3)}" fill="#ffd070"/>')
    return "".join(out)


def flame(x, y, s):
    """A fire of three tongues rising from (x, y), s tall."""
    out = []
    for dx, k, col in [(-0.22, 0.7, "#e0652c"), (0.22, 0.75, "#e0652c"), (0, 1.0, "#f08a3c"), (0, 0.62, "#ffc060"),
                       (0, 0.35, "#fff0c0")]:
        h = s * k
        w = s * 0.32 * (0.6 + 0.4 * k)
        cx = x + dx * s
        out.append(f'<path d="M{f(cx - w)},{f(y)} C{f(cx - w * 1.1)},{f(y - h * 0.45)} {f(cx - w * 0.2)},{f(y - h * 0.6)} '
                   f'{f(cx + w * 0.1)},{f(y - h)} C{f(cx + w * 0.3)},{f(y - h * 0.6)} {f(cx + w * 1.1)},{f(y - h * 0.45)} '
                   f'{f(cx + w)},{f(y)} Z" fill="{col}"/>')
    return "".join(out)


def sun_dome(cx, base, w):
    """The shining landmark: a round hall ringed by arches, under a dome laid in gold and
    teal tiles, with a lantern and a star at the top."""
    out = []
    dh = w * 0.85          # dome height
    drum_h = w * 0.95
    top = base - drum_h
    # steps and plinth
    out.append(f'<rect x="{f(cx - w * 0.62)}" y="{f(base - 8)}" width="{f(w * 1.24)}" height="16" fill="#d9c7a2"/>'
               f'<rect x="{f(cx - w * 0.56)}" y="{f(base - 18)}" width="{f(w * 1.12)}" height="12" fill="#efe2c6"/>')
    # drum with arches
    out.append(f'<rect x="{f(cx - w / 2)}" y="{f(top)}" width="{f(w)}" height="{f(drum_h - 18)}" fill="#f3e8cf"/>'
               f'<rect x="{f(cx + w * 0.18)}" y="{f(top)}" width="{f(w * 0.32)}" height="{f(drum_h - 18)}" fill="#dccaa6"/>')
    n = 5
    for i in range(n):
        ax = cx - w / 2 + w * (i + 0.5) / n
        aw = w / n * 0.56
        ay = top + drum_h * 0.3
        out.append(f'<path d="M{f(ax - aw / 2)},{f(base - 18)} V{f(ay)} A{f(aw / 2)},{f(aw / 2)} 0 0 1 {f(ax + aw / 2)},{f(ay)} '
                   f'V{f(base - 18)} Z" fill="#2d6a73"/>')
        out.append(f'<path d="M{f(ax - aw / 2)},{f(ay)} A{f(aw / 2)},{f(aw / 2)} 0 0 1 {f(ax + aw / 2)},{f(ay)}" '
                   f'stroke="{BRASS}" stroke-width="3" fill="none"/>')
        out.append(f'<rect x="{f(ax - aw * 0.2)}" y="{f(ay + 8)}" width="{f(aw * 0.4)}" height="{f(drum_h * 0.3)}" rx="{f(aw * 0.2)}" '
                   f'fill="#ffe39a"/>')
    out.append(f'<rect x="{f(cx - w * 0.56)}" y="{f(top - 10)}" width="{f(w * 1.12)}" height="14" fill="{BRASS}"/>'
               f'<rect x="{f(cx - w * 0.56)}" y="{f(top - 10)}" width="{f(w * 1.12)}" height="4" fill="{BRASS_LIGHT}"/>')
    # the dome, clipped, laid in bands and ribs
    dome = (f"M{f(cx - w * 0.5)},{f(top - 10)} C{f(cx - w * 0.5)},{f(top - dh * 0.75)} {f(cx - w * 0.25)},{f(top - dh)} "
            f"{f(cx)},{f(top - dh)} C{f(cx + w * 0.25)},{f(top - dh)} {f(cx + w * 0.5)},{f(top - dh * 0.75)} {f(cx + w * 0.5)},{f(top - 10)} Z")
    bands = [f'<path d="{dome}" fill="#e2b85a"/>']
    for k in range(7):
        y = top - 10 - k * dh / 7
        bands.append(f'<rect x="{f(cx - w)}" y="{f(y - dh / 14)}" width="{f(w * 2)}" height="{f(dh / 14)}" '
                     f'fill="{"#2d6a73" if k % 2 else "#d08a3c"}" opacity="0.85"/>')
    for k in range(-3, 4):
        bands.append(f'<path d="M{f(cx)},{f(top - dh)} Q{f(cx + k * w * 0.19)},{f(top - dh * 0.55)} {f(cx + k * w * 0.15)},{f(top - 10)}" '
                     f'stroke="#fff2cc" stroke-width="3" fill="none" opacity="0.8"/>')
    bands.append(f'<path d="M{f(cx + w * 0.1)},{f(top - dh)} C{f(cx + w * 0.35)},{f(top - dh)} {f(cx + w * 0.5)},{f(top - dh * 0.75)} '
                 f'{f(cx + w * 0.5)},{f(top - 10)} L{f(cx + w * 0.2)},{f(top - 10)} Z" fill="#6a3a20" opacity="0.22"/>')
    bands.append(f'<ellipse cx="{f(cx - w * 0.2)}" cy="{f(top - dh * 0.6)}" rx="{f(w * 0.1)}" ry="{f(dh * 0.22)}" fill="#fff6d8" opacity="0.5"/>')
    out.append(f'<clipPath id="domeClip"><path d="{dome}"/></clipPath>')
    out.append(f'<g clip-path="url(#domeClip)">{"".join(bands)}</g>')
    # lantern and star
    ly = top - dh
    out.append(f'<rect x="{f(cx - w * 0.08)}" y="{f(ly - w * 0.2)}" width="{f(w * 0.16)}" height="{f(w * 0.2)}" fill="#f3e8cf"/>'
               f'<rect x="{f(cx - w * 0.04)}" y="{f(ly - w * 0.16)}" width="{f(w * 0.08)}" height="{f(w * 0.12)}" rx="3" fill="#fff0b8"/>'
               f'<path d="M{f(cx - w * 0.11)},{f(ly - w * 0.2)} L{f(cx)},{f(ly - w * 0.32)} L{f(cx + w * 0.11)},{f(ly - w * 0.2)} Z" fill="{BRASS}"/>')
    sy = ly - w * 0.42
    star = []
    for k in range(8):
        a = math.radians(k * 45 - 90)
        r = w * (0.1 if k % 2 == 0 else 0.045)
        star.append((cx + math.cos(a) * r, sy + math.sin(a) * r))
        a2 = math.radians(k * 45 - 90 + 22.5)
        star.append((cx + math.cos(a2) * w * 0.025, sy + math.sin(a2) * w * 0.025))
    out.append(f'<polygon points="{" ".join(f"{f(a)},{f(b)}" for a, b in star)}" fill="#fffaf0"/>')
    return "".join(out), (cx, sy)


BUILDERS = {1: meadow_village, 2: enchanted_wood, 3: foggy_marsh, 4: steaming_vale, 5: volcano_slopes,
            6: misty_tower, 7: lakeside, 8: snowy_mountains, 9: beacon_hills, 10: shining_landmark}


# The level summary writes the level's name in white, centred, at y 45 over the stage's
# background: each picture's sky deepens toward the top, most over the name's band (x 300-724,
# y 25-75), where no cloud or other light shape may stand. Colour of the deeper sky, strength.
ZENITH = {1: ("#1a3a4c", 0.55), 2: ("#0e241c", 0.5), 3: ("#1e3638", 0.6), 4: ("#17384a", 0.55),
          5: ("#24162a", 0.35), 6: ("#10163a", 0.25), 7: ("#163050", 0.5), 8: ("#14244a", 0.35),
          9: ("#180f26", 0.2), 10: ("#203a34", 0.55)}


def zenith(svg, colour, k):
    """A deeper sky at the top of the picture, deepest behind the summary's title."""
    def op(v):
        return round(v, 3)
    svg.d(lin("zenith", [(0, colour, op(k * 0.75)), (0.5, colour, op(k * 0.45)), (1, colour, 0)],
              0, 0, 0, 170, units="userSpaceOnUse"))
    svg.d(rad("titleBand", [(0, colour, op(k * 0.5)), (0.55, colour, op(k * 0.35)), (1, colour, 0)]))
    svg.group("a deeper sky behind the summary's title", [
        f'<rect width="{W}" height="170" fill="url(#zenith)"/>',
        '<ellipse cx="512" cy="48" rx="380" ry="92" fill="url(#titleBand)"/>'])


def main(args):
    os.makedirs(OUT, exist_ok=True)
    which = [int(a) for a in args] or sorted(BUILDERS)
    for n in which:
        svg = BUILDERS[n]()
        zenith(svg, *ZENITH[n])
        path = os.path.join(OUT, f"background-{n}.jpg.svg")
        svg.write(path)
        print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    main(sys.argv[1:])
