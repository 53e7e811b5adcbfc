"""Storybook scenery pieces shared by the landscape pictures: trees, houses, reeds, flowers,
and the finishing layers (mosaic sheet, haze, vignette) that every landscape gets."""
import math

from svgkit import blob, f, mosaic_pattern, rad, smooth

# The game's palette family (the side frames use the same teal, brass, amber, terracotta).
TEAL_DEEP = "#1b2a38"
TEAL = "#2d5366"
TEAL_MID = "#3a6a73"
TEAL_LIGHT = "#7fb3ad"
BRASS = "#c9a54e"
BRASS_LIGHT = "#e2c27a"
AMBER = "#d08a3c"
TERRACOTTA = "#b8603f"
TERRA_DARK = "#8f4a3c"
CREAM = "#f3e6c8"


def round_tree(rng, x, y, h, crown="#6f9450", dark="#4f7440", light="#98b866",
               trunk="#6b4a2f"):
    """A round-crowned tree standing at (x, y), h tall."""
    r = h * 0.36
    cy = y - h + r
    out = [f'<path d="M{f(x - h * 0.035)},{f(y)} L{f(x - h * 0.025)},{f(cy + r * 0.3)} '
           f'L{f(x + h * 0.025)},{f(cy + r * 0.3)} L{f(x + h * 0.035)},{f(y)} Z" fill="{trunk}"/>']
    out.append(f'<path d="{blob(rng, x, cy, r, r * 0.92, 9, 0.12)}" fill="{dark}"/>')
    out.append(f'<path d="{blob(rng, x - r * 0.12, cy - r * 0.1, r * 0.85, r * 0.78, 9, 0.14)}" '
               f'fill="{crown}"/>')
    out.append(f'<path d="{blob(rng, x - r * 0.32, cy - r * 0.35, r * 0.42, r * 0.36, 7, 0.15)}" '
               f'fill="{light}"/>')
    return "".join(out)


def pine(x, y, h, col="#3f6b55", dark="#2f5547", snow=None, trunk="#5a4030"):
    """A layered fir standing at (x, y); snow, if given, caps each layer."""
    w = h * 0.42
    out = [f'<rect x="{f(x - h * 0.03)}" y="{f(y - h * 0.14)}" width="{f(h * 0.06)}" '
           f'height="{f(h * 0.14)}" fill="{trunk}"/>']
    layers = 3
    for i in range(layers):
        top = y - h + h * 0.28 * i
        bot = y - h * 0.1 - h * 0.22 * (layers - 1 - i)
        hw = w * (0.55 + 0.45 * (i + 1) / layers)
        out.append(f'<path d="M{f(x)},{f(top)} L{f(x + hw)},{f(bot)} L{f(x - hw)},{f(bot)} Z" '
                   f'fill="{dark}"/>')
        out.append(f'<path d="M{f(x)},{f(top)} L{f(x + hw * 0.1)},{f(bot)} L{f(x - hw)},{f(bot)} Z" '
                   f'fill="{col}"/>')
        if snow:
            out.append(f'<path d="M{f(x)},{f(top)} L{f(x + hw * 0.42)},{f(top + (bot - top) * 0.45)} '
                       f'Q{f(x)},{f(top + (bot - top) * 0.3)} {f(x - hw * 0.42)},{f(top + (bot - top) * 0.45)} Z" '
                       f'fill="{snow}"/>')
    return "".join(out)


def crown(rng, cx, cy, rx, ry, dark="#4f7440", mid="#6f9450", light="#98b866", n=14,
          puff=0.42):
    """A leafy crown built of round puffs: a shadowed underside, the body, a lit top-left."""
    puffs = []
    for i in range(n):
        a = rng.uniform(0, 2 * math.pi)
        d = math.sqrt(rng.uniform(0, 1))
        px, py = cx + math.cos(a) * rx * 0.7 * d, cy + math.sin(a) * ry * 0.7 * d
        r = min(rx, ry) * puff * rng.uniform(0.75, 1.15)
        puffs.append((px, py, r))
    out = []
    for layer, (col, dx, dy, k) in enumerate([(dark, 0.06, 0.10, 1.0), (mid, -0.02, -0.03, 0.86),
                                              (light, -0.2, -0.25, 0.45)]):
        circles = []
        for px, py, r in puffs:
            if layer == 2 and (px - cx) / rx + (py - cy) / ry > 0.1:
                continue
            circles.append(f"M{f(px + dx * rx - r * k)},{f(py + dy * ry)}a{f(r * k)},{f(r * k)} 0 1 0 "
                           f"{f(2 * r * k)},0a{f(r * k)},{f(r * k)} 0 1 0 {f(-2 * r * k)},0")
        out.append(f'<path fill="{col}" d="{"".join(circles)}"/>')
    return "".join(out)


def poplar(x, y, h, col="#6f9450", dark="#557a45"):
    w = h * 0.16
    return (f'<rect x="{f(x - 1.5)}" y="{f(y - h * 0.12)}" width="3" height="{f(h * 0.12)}" fill="#6b4a2f"/>'
            f'<ellipse cx="{f(x)}" cy="{f(y - h * 0.55)}" rx="{f(w)}" ry="{f(h * 0.47)}" fill="{dark}"/>'
            f'<ellipse cx="{f(x - w * 0.25)}" cy="{f(y - h * 0.6)}" rx="{f(w * 0.6)}" ry="{f(h * 0.38)}" fill="{col}"/>')


def house(x, y, w, h, wall=CREAM, roof=TERRACOTTA, roof_dark=TERRA_DARK, door=TEAL,
          window="#f0b860", chimney=True, flip=False):
    """A cottage whose ground line is y and left edge x; the roof ridge rises above h."""
    rh = h * 0.75
    out = []
    if chimney:
        cx = x + w * (0.72 if not flip else 0.2)
        out.append(f'<rect x="{f(cx)}" y="{f(y - h - rh * 0.75)}" width="{f(w * 0.1)}" '
                   f'height="{f(rh * 0.6)}" fill="{roof_dark}"/>')
    out.append(f'<rect x="{f(x)}" y="{f(y - h)}" width="{f(w)}" height="{f(h)}" fill="{wall}"/>')
    out.append(f'<rect x="{f(x + w * (0.62 if not flip else 0))}" y="{f(y - h)}" width="{f(w * 0.38)}" '
               f'height="{f(h)}" fill="#1b2a38" fill-opacity="0.10"/>')
    out.append(f'<path d="M{f(x - w * 0.1)},{f(y - h + 1)} L{f(x + w * 0.5)},{f(y - h - rh)} '
               f'L{f(x + w * 1.1)},{f(y - h + 1)} Z" fill="{roof}"/>')
    out.append(f'<path d="M{f(x + w * 0.5)},{f(y - h - rh)} L{f(x + w * 1.1)},{f(y - h + 1)} '
               f'L{f(x + w * 0.78)},{f(y - h + 1)} Z" fill="{roof_dark}" fill-opacity="0.7"/>')
    dx = x + w * (0.18 if not flip else 0.6)
    out.append(f'<rect x="{f(dx)}" y="{f(y - h * 0.55)}" width="{f(w * 0.2)}" height="{f(h * 0.55)}" '
               f'rx="{f(w * 0.08)}" fill="{door}"/>')
    wx = x + w * (0.58 if not flip else 0.15)
    out.append(f'<rect x="{f(wx)}" y="{f(y - h * 0.72)}" width="{f(w * 0.2)}" height="{f(h * 0.26)}" '
               f'rx="1.5" fill="{window}"/>')
    return "".join(out)


def grass_tufts(rng, x0, x1, y0, y1, n, cols, hmin=6, hmax=14):
    """Blades of grass in small fans, scattered over a band."""
    d = {c: [] for c in cols}
    for _ in range(n):
        x = rng.uniform(x0, x1)
        y = rng.uniform(y0, y1)
        c = rng.choice(cols)
        h = rng.uniform(hmin, hmax) * (0.6 + 0.4 * (y - y0) / max(1, y1 - y0))
        for k in (-1, 0, 1):
            lean = k * h * 0.35 + rng.uniform(-2, 2)
            d[c].append(f"M{f(x - 1.4 + k * 1.2)},{f(y)} Q{f(x + lean * 0.4)},{f(y - h * 0.6)} "
                        f"{f(x + lean)},{f(y - h)} Q{f(x + lean * 0.3 + 1)},{f(y - h * 0.5)} "
                        f"{f(x + 1.4 + k * 1.2)},{f(y)}Z")
    return "".join(f'<path fill="{c}" d="{"".join(v)}"/>' for c, v in d.items() if v)


def flowers(rng, x0, x1, y0, y1, n, cols, rmin=2, rmax=4, centre="#f3d37a"):
    d = {c: [] for c in cols}
    cen = []
    for _ in range(n):
        x = rng.uniform(x0, x1)
        y = rng.uniform(y0, y1)
        r = rng.uniform(rmin, rmax) * (0.6 + 0.4 * (y - y0) / max(1, y1 - y0))
        c = rng.choice(cols)
        for k in range(5):
            a = k * 2 * math.pi / 5
            d[c].append(f"M{f(x + math.cos(a) * r * 0.8)},{f(y + math.sin(a) * r * 0.8)}"
                        f"m{f(-r * 0.5)},0a{f(r * 0.5)},{f(r * 0.5)} 0 1 0 {f(r)},0"
                        f"a{f(r * 0.5)},{f(r * 0.5)} 0 1 0 {f(-r)},0")
        cen.append(f"M{f(x - r * 0.3)},{f(y)}a{f(r * 0.3)},{f(r * 0.3)} 0 1 0 {f(r * 0.6)},0"
                   f"a{f(r * 0.3)},{f(r * 0.3)} 0 1 0 {f(-r * 0.6)},0")
    out = "".join(f'<path fill="{c}" d="{"".join(v)}"/>' for c, v in d.items() if v)
    return out + f'<path fill="{centre}" d="{"".join(cen)}"/>'


def reeds(rng, x0, x1, ybase, n, col="#5f7a4a", head="#7a5533", hmin=30, hmax=70):
    stems, heads = [], []
    for _ in range(n):
        x = rng.uniform(x0, x1)
        y = ybase + rng.uniform(-6, 10)
        h = rng.uniform(hmin, hmax)
        lean = rng.uniform(-h * 0.15, h * 0.15)
        stems.append(f"M{f(x - 1.2)},{f(y)} Q{f(x + lean * 0.3)},{f(y - h * 0.6)} {f(x + lean)},{f(y - h)} "
                     f"Q{f(x + lean * 0.3 + 1.5)},{f(y - h * 0.6)} {f(x + 1.2)},{f(y)}Z")
        if rng.random() < 0.45:
            hx, hy = x + lean * 0.93, y - h * 0.93
            heads.append(f'<ellipse cx="{f(hx)}" cy="{f(hy)}" rx="2.6" ry="7" '
                         f'transform="rotate({f(math.degrees(math.atan2(lean, h)))} {f(hx)} {f(hy)})"/>')
    return f'<path fill="{col}" d="{"".join(stems)}"/><g fill="{head}">{"".join(heads)}</g>'


def finish(svg, seed, tint="#f3ead2", haze=0.22, grout=TEAL_DEEP, grout_opacity=0.24,
           vignette="#2a2418", vignette_opacity=0.38, board=(425, 384), calm=0.45, tile=12,
           mottle=0.45, mottle_colour=(0.98, 0.93, 0.8), tile_light=1.0):
    """The layers every landscape ends with: a wash of mottled paint, a soft haze that
    quietens the board area, the mosaic sheet (fainter where the board stands), and a
    warm vignette."""
    w, h = svg.w, svg.h
    if mottle > 0:
        r, g, b = mottle_colour
        svg.d(f'<filter id="mottle" x="0" y="0" width="1" height="1">'
              f'<feTurbulence type="fractalNoise" baseFrequency="{0.008 * 1024 / w:.4f} {0.012 * 1024 / w:.4f}" '
              f'numOctaves="3" seed="{seed}"/>'
              f'<feColorMatrix type="matrix" values="0 0 0 0 {r} 0 0 0 0 {g} 0 0 0 0 {b} 0 0 0 {-mottle * 1.8:.2f} {mottle:.2f}"/>'
              f'</filter>')
        svg.group("a wash of uneven paint", [f'<rect width="{w}" height="{h}" filter="url(#mottle)"/>'])
    s = w / 1024
    bx, by = board[0] * s, board[1] * s
    svg.d(rad("calmHaze", [(0, tint, haze), (0.55, tint, haze * 0.75), (1, tint, 0)],
              cx=bx, cy=by, r=430 * s, units="userSpaceOnUse"))
    tones = [("#ffffff", 0.10 * tile_light), ("#ffffff", 0.05 * tile_light), (None, 0), ("#10202a", 0.06),
             ("#10202a", 0.11), ("#f0b860", 0.07)]
    svg.d(mosaic_pattern("tesserae", size=240 * s, tile=tile * s, seed=seed, grout=grout,
                         grout_opacity=grout_opacity, gap=1.6 * s, corner=2 * s, tones=tones,
                         glaze=0.16 * tile_light))
    svg.d(rad("calmMaskGrad", [(0, "#ffffff", calm), (0.6, "#ffffff", calm + (1 - calm) * 0.4),
                               (1, "#ffffff", 1)], cx=bx, cy=by, r=560 * s, units="userSpaceOnUse"))
    svg.d(f'<mask id="calmMask" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">'
          f'<rect width="{w}" height="{h}" fill="url(#calmMaskGrad)"/></mask>')
    svg.d(rad("vignette", [(0, vignette, 0), (0.62, vignette, 0), (1, vignette, vignette_opacity)],
              cx=w / 2, cy=h / 2, r=math.hypot(w, h) / 2, units="userSpaceOnUse"))
    svg.group("quiet haze over the board's place", [
        f'<rect width="{w}" height="{h}" fill="url(#calmHaze)"/>'])
    svg.group("the mosaic: every picture is laid in small tiles", [
        f'<rect width="{w}" height="{h}" fill="url(#tesserae)" mask="url(#calmMask)"/>'])
    svg.group("vignette", [f'<rect width="{w}" height="{h}" fill="url(#vignette)"/>'])


def sun(cx, cy, r, glow_r, core="#fff4d6", glow="#ffe9b0", gid="sunGlow"):
    return (rad(gid, [(0, glow, 0.85), (0.25, glow, 0.45), (1, glow, 0)], cx=cx, cy=cy, r=glow_r,
                units="userSpaceOnUse"),
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(glow_r)}" fill="url(#{gid})"/>'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{core}"/>')


def river(center, widths, fill, bank=None, bank_w=3):
    """A river as a band around a centre line; widths give its width at each point."""
    left, right = [], []
    n = len(center)
    for i, ((x, y), w) in enumerate(zip(center, widths)):
        a = center[max(0, i - 1)]
        b = center[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1
        nx, ny = -dy / L, dx / L
        left.append((x + nx * w / 2, y + ny * w / 2))
        right.append((x - nx * w / 2, y - ny * w / 2))
    d = smooth(left + right[::-1], closed=True)
    out = ""
    if bank:
        out += f'<path d="{d}" fill="{bank}" stroke="{bank}" stroke-width="{bank_w * 2}" stroke-linejoin="round"/>'
    return out + f'<path d="{d}" fill="{fill}"/>', left, right


def mountain(rng, x, base, h, w, light="#c9d3d6", shade="#9aa9b3", snow="#f7f6f0",
             snow_shade="#d9e2ea", snow_line=0.35, skew=0.0):
    """A peak with a lit left face and a shaded right face, capped with snow over the top
    snow_line of its height (no snow when snow is None)."""
    px = x + skew * w
    pk = (px, base - h)
    lx, rx = x - w / 2, x + w / 2
    j = lambda: rng.uniform(-0.04, 0.04) * h  # noqa: E731
    ts = (0.18, 0.36, 0.52, 0.68, 0.84)
    left = [(lx, base)] + [(lx + (px - lx) * t + rng.uniform(-0.03, 0.03) * w, base - h * t + j()) for t in ts]
    right = [(px + (rx - px) * (1 - t) + rng.uniform(-0.03, 0.03) * w, base - h * t + j()) for t in ts[::-1]] + [(rx, base)]
    outline = left + [pk] + right
    inner = [(px + w * 0.1, base), (px - w * 0.02, base - h * 0.3), (px + w * 0.05, base - h * 0.62)]
    P = lambda pp: " ".join(f"{f(a)},{f(b)}" for a, b in pp)  # noqa: E731
    out = [f'<polygon points="{P(outline)}" fill="{light}"/>',
           f'<polygon points="{P([pk] + right + inner)}" fill="{shade}"/>']
    if not snow:
        return "".join(out)
    sy = base - h * (1 - snow_line)

    def cross(chain):
        for (ax, ay), (bx, by) in zip(chain, chain[1:]):
            if (ay - sy) * (by - sy) <= 0 and ay != by:
                return ax + (bx - ax) * (sy - ay) / (by - ay)
        return px
    xl = cross(left + [pk])
    xr = cross([pk] + right)
    above_l = [q for q in left if q[1] < sy]
    above_r = [q for q in right if q[1] < sy]
    n = 6
    lower = [(xr + (xl - xr) * i / n, sy + (h * 0.08 if i % 2 else h * 0.01) * rng.uniform(0.6, 1.2))
             for i in range(1, n)]
    out.append(f'<polygon points="{P([(xl, sy)] + above_l + [pk] + above_r + [(xr, sy)] + lower)}" fill="{snow}"/>')
    ridge_x = px + w * 0.05 * min(1.0, snow_line / 0.38)
    lower_r = [q for q in lower if q[0] > ridge_x]
    out.append(f'<polygon points="{P([pk] + above_r + [(xr, sy)] + lower_r + [(ridge_x, sy + h * 0.04)])}" '
               f'fill="{snow_shade}"/>')
    return "".join(out)


def soft_puffs(gid, colour, items, opacity=0.7):
    """Fog, steam or mist: ellipses of a radial fade; items are (cx, cy, rx, ry[, opacity])."""
    defs = rad(gid, [(0, colour, 1), (0.55, colour, 0.55), (1, colour, 0)])
    out = []
    for it in items:
        cx, cy, rx, ry = it[:4]
        op = it[4] if len(it) > 4 else opacity
        out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="url(#{gid})" '
                   f'opacity="{f(op) if op >= 0.1 else op}"/>')
    return defs, out


def glow_dots(gid, colour, items, core="#fff6dc"):
    """Fireflies, sparks or lit windows: a small bright core in a soft halo; items (x, y, r)."""
    defs = rad(gid, [(0, colour, 0.9), (0.3, colour, 0.4), (1, colour, 0)])
    out = []
    for x, y, r in items:
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r * 4)}" fill="url(#{gid})"/>'
                   f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{core}"/>')
    return defs, out
