"""Small helpers for writing Tessarin's picture sources as SVG text.

The scripts beside this file write the .svg sources under content/ once; the SVG files are
what the build renders and what gets edited afterwards. Rerunning a script writes its
pictures anew (deterministically: every random choice comes from a seeded generator).
"""
import math
import os
import random


def f(v):
    """A number as short SVG text."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def smooth(points, closed=False, tension=1.0):
    """A Catmull-Rom curve through the points, as path data of cubic segments."""
    n = len(points)
    if n < 3:
        return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points)
    out = [f"M{f(points[0][0])},{f(points[0][1])}"]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        t = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        out.append(f"C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}")
    if closed:
        out.append("Z")
    return " ".join(out)


def wave(rng, layers):
    """A smooth random function of x: a sum of sines, one per (amplitude, wavelength)."""
    parts = [(a, 2 * math.pi / wl, rng.uniform(0, 2 * math.pi)) for a, wl in layers]
    return lambda x: sum(a * math.sin(k * x + ph) for a, k, ph in parts)


def ridge(rng, x0, x1, y, layers, step=16, bottom=None, peaks=None):
    """A hill or mountain band: its top follows y + wave(x) (+ peaks), filled down to bottom.

    peaks: list of (x, height, half_width) raised as soft triangles on the line."""
    w = wave(rng, layers)
    points = []
    x = x0
    while x <= x1 + 0.01:
        yy = y + w(x)
        for px, ph, hw in peaks or ():
            d = abs(x - px)
            if d < hw:
                t = 1 - d / hw
                yy -= ph * (t ** 1.4)
        points.append((x, yy))
        x += step
    if points[-1][0] < x1:
        points.append((x1, y + w(x1)))
    top = smooth(points)
    if bottom is None:
        return top, points
    return top + f" L{f(x1)},{f(bottom)} L{f(x0)},{f(bottom)} Z", points


def blob(rng, cx, cy, rx, ry, n=10, jitter=0.15):
    """A soft closed lump, e.g. a tree crown or a bush."""
    p = []
    ph = rng.uniform(0, 2 * math.pi)
    for i in range(n):
        a = ph + 2 * math.pi * i / n
        r = 1 + rng.uniform(-jitter, jitter)
        p.append((cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r))
    return smooth(p, closed=True)


def cloud(cx, cy, w, h, rng):
    """A storybook cloud: a row of round puffs on a flat base."""
    puffs = []
    n = max(3, int(w / (h * 0.9)))
    for i in range(n):
        t = (i + 0.5) / n
        x = cx - w / 2 + t * w
        r = h * (0.45 + 0.55 * math.sin(math.pi * t)) * rng.uniform(0.8, 1.05)
        puffs.append(f'<circle cx="{f(x)}" cy="{f(cy - r * 0.55)}" r="{f(r)}"/>')
    puffs.append(f'<rect x="{f(cx - w / 2)}" y="{f(cy - h * 0.35)}" width="{f(w)}" '
                 f'height="{f(h * 0.35)}" rx="{f(h * 0.17)}"/>')
    return "".join(puffs)


def rounded_rect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{f(x + r)},{f(y)}h{f(w - 2 * r)}a{f(r)},{f(r)} 0 0 1 {f(r)},{f(r)}"
            f"v{f(h - 2 * r)}a{f(r)},{f(r)} 0 0 1 {f(-r)},{f(r)}h{f(-(w - 2 * r))}"
            f"a{f(r)},{f(r)} 0 0 1 {f(-r)},{f(-r)}v{f(-(h - 2 * r))}"
            f"a{f(r)},{f(r)} 0 0 1 {f(r)},{f(-r)}z")


def mosaic_pattern(pid, size=240, tile=12, seed=1, grout="#1b2a38", grout_opacity=0.3,
                   gap=1.6, corner=2.0, tones=None, glaze=0.16, shade=0.10):
    """A repeating sheet of hand-laid tesserae to lay over a painting.

    Rows of tiles of uneven width; the grout between them is darkened, each tile is
    lightened or darkened a little (tones: list of (colour, opacity)), and each has a
    glaze highlight along its top and a shadow along its foot."""
    rng = random.Random(seed)
    if tones is None:
        tones = [("#ffffff", 0.10), ("#ffffff", 0.05), (None, 0), ("#10202a", 0.06),
                 ("#10202a", 0.11), ("#f0b860", 0.07)]
    holes = []
    rows = int(round(size / tile))
    th = size / rows
    for r in range(rows):
        y0 = r * th
        widths = []
        while sum(widths) < size:
            widths.append(rng.uniform(0.7, 1.35) * th)
        excess = sum(widths) - size
        widths[-1] -= excess
        if widths[-1] < 0.5 * th:
            last = widths.pop()
            widths[-1] += last
        x = rng.uniform(0, th)
        for w in widths:
            jy = rng.uniform(-0.6, 0.6)
            jh = rng.uniform(-0.5, 0.3)
            hole = (x + gap / 2, y0 + gap / 2 + jy, w - gap, th - gap + jh)
            tone = rng.randrange(len(tones))
            holes.append((hole, tone))
            if x + w > size:
                holes.append(((hole[0] - size,) + hole[1:], tone))
            x += w
    out = [f'<pattern id="{pid}" width="{f(size)}" height="{f(size)}" patternUnits="userSpaceOnUse">']
    grout_d = [f"M0,0H{f(size)}V{f(size)}H0Z"]
    for (x, y, w, h), _ in holes:
        grout_d.append(rounded_rect_path(x, y, w, h, corner))
    out.append(f'<path fill="{grout}" fill-opacity="{grout_opacity}" fill-rule="evenodd" '
               f'd="{"".join(grout_d)}"/>')
    for i, (col, op) in enumerate(tones):
        if not col or op <= 0:
            continue
        d = "".join(rounded_rect_path(x, y, w, h, corner) for (x, y, w, h), t in holes if t == i)
        if d:
            out.append(f'<path fill="{col}" fill-opacity="{op}" d="{d}"/>')
    if glaze > 0:
        d = "".join(f"M{f(x + corner + 0.8)},{f(y + 1.3)}h{f(max(0.5, w - 2 * corner - 1.6))}"
                    for (x, y, w, h), _ in holes)
        out.append(f'<path fill="none" stroke="#ffffff" stroke-opacity="{glaze}" '
                   f'stroke-width="{f(max(1.0, th / 10))}" stroke-linecap="round" d="{d}"/>')
    if shade > 0:
        d = "".join(f"M{f(x + corner)},{f(y + h - 1.0)}h{f(max(0.5, w - 2 * corner))}"
                    for (x, y, w, h), _ in holes)
        out.append(f'<path fill="none" stroke="#10202a" stroke-opacity="{shade}" '
                   f'stroke-width="{f(max(1.0, th / 10))}" stroke-linecap="round" d="{d}"/>')
    out.append("</pattern>")
    return "\n".join(out)


def gradient_stops(stops):
    """A gradient's stops from (offset, colour[, opacity]), the values written as given."""
    out = []
    for st in stops:
        op = f' stop-opacity="{st[2]}"' if len(st) > 2 else ""
        out.append(f'<stop offset="{st[0]}" stop-color="{st[1]}"{op}/>')
    return "".join(out)


def lin(gid, stops, x1=0, y1=0, x2=0, y2=1, units=None, extra=""):
    """A linear gradient; stops are (offset, colour[, opacity])."""
    u = f' gradientUnits="{units}"' if units else ""
    return (f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"{u}{extra}>'
            f'{gradient_stops(stops)}</linearGradient>')


def rad(gid, stops, cx=0.5, cy=0.5, r=0.5, units=None, fx=None, fy=None, extra=""):
    u = f' gradientUnits="{units}"' if units else ""
    fxy = ""
    if fx is not None:
        fxy = f' fx="{f(fx)}" fy="{f(fy)}"'
    return (f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{fxy}{u}{extra}>'
            f'{gradient_stops(stops)}</radialGradient>')


class Svg:
    """An SVG document built from text pieces: defs first, then the body in paint order."""

    def __init__(self, w, h, comment, scale=1):
        """w, h: the drawing's own units; scale: pixels per unit of the rendered picture."""
        self.w, self.h = w, h
        self.scale = scale
        self.comment = comment
        self.defs = []
        self.body = []

    def d(self, *pieces):
        self.defs.extend(pieces)

    def add(self, *pieces):
        self.body.extend(pieces)

    def group(self, name, pieces, attrs=""):
        """A commented group, so the source reads as a list of the picture's parts."""
        self.body.append(f"<!-- {name} -->")
        self.body.append(f"<g {attrs}>" if attrs else "<g>")
        self.body.extend(pieces)
        self.body.append("</g>")

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w * self.scale}" '
                f'height="{self.h * self.scale}" viewBox="0 0 {self.w} {self.h}">')
        c = "\n".join("     " + line if i else line for i, line in enumerate(self.comment.strip().split("\n")))
        return "\n".join([head, f"<!-- {c} -->", "<defs>", *self.defs, "</defs>", *self.body,
                          "</svg>", ""])

    def write(self, path):
        with open(path, "w") as fh:
            fh.write(self.text())

    def write_source(self, path):
        """Writes the picture's source under content/ and says so."""
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self.write(path)
        print("wrote", os.path.normpath(path))


def hill(rng, x0, x1, y_foot, y_top, layers, bottom, step=12, shape=0.5):
    """A mound whose crest follows y_top + wave(x) and whose ends ease down to y_foot at
    x0 and x1; filled down to bottom. shape < 1 gives steeper, fuller sides."""
    w = wave(rng, layers)
    points = []
    n = max(4, int((x1 - x0) / step))
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        k = math.sin(math.pi * t) ** shape
        points.append((x, y_foot + (y_top + w(x) - y_foot) * k))
    return smooth(points) + f" L{f(x1)},{f(bottom)} L{f(x0)},{f(bottom)} Z"
