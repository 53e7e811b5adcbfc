"""Writes the game's logo, content/gfx/gui/titleScreen/en/logo.png.svg.

The word is set in Comfortaa Bold (a font the build already ships) and laid in warm
tesserae: each letter is filled with small tiles of gold, amber, cream and terracotta,
edged with brass and a deep teal outline, with a glaze of light over the top.
Drawn at twice its shown size, on transparency. Run: python3 tools/art/logo.py
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # leave no caches beside the sources

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import Svg, f, lin, rad, rounded_rect_path  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "gfx", "gui", "titleScreen", "en", "logo.png.svg")
W, H = 900, 300
WORD = "Tessarin"


def letter_tiles(rng, size=240, tile=11):
    """A sheet of warm tiles with dark grout, to fill the letters with."""
    colours = ["#e2c27a", "#f0d28e", "#d9a94e", "#d08a3c", "#f3e6c8", "#c9a54e", "#e8b05a", "#b8603f"]
    weights = [5, 4, 4, 3, 3, 3, 3, 1]
    out = [f'<pattern id="letterTiles" width="{size}" height="{size}" patternUnits="userSpaceOnUse">',
           f'<rect width="{size}" height="{size}" fill="#5a3a1c"/>']
    rows = size // tile
    th = size / rows
    by_col = {c: [] for c in colours}
    glaze = []
    for r in range(rows):
        widths = []
        while sum(widths) < size:
            widths.append(th * rng.uniform(0.8, 1.3))
        widths[-1] -= sum(widths) - size
        if widths[-1] < th * 0.5:
            last = widths.pop()
            widths[-1] += last
        x = rng.uniform(0, th)
        for w in widths:
            c = rng.choices(colours, weights)[0]
            rect = (x + 1, r * th + 1 + rng.uniform(-0.4, 0.4), w - 2, th - 2)
            for dx in (0, -size):
                xx = rect[0] + dx
                if xx + rect[2] > 0 and xx < size:
                    by_col[c].append(rounded_rect_path(xx, rect[1], rect[2], rect[3], 2))
                    glaze.append(f"M{f(xx + 2.5)},{f(rect[1] + 1.6)}h{f(max(0.5, rect[2] - 5))}")
            x += w
    for c, d in by_col.items():
        if d:
            out.append(f'<path fill="{c}" d="{"".join(d)}"/>')
    out.append(f'<path d="{"".join(glaze)}" stroke="#ffffff" stroke-opacity="0.45" stroke-width="1.4" stroke-linecap="round"/>')
    out.append("</pattern>")
    return "\n".join(out)


def build():
    rng = random.Random(88)
    svg = Svg(W, H, """The logo: "Tessarin" in tesserae. Edit the word's tiles in #letterTiles, its
edges in the stroke layers below; the text itself is set once, in #word.""")
    size = 176
    svg.d(f'<text id="word" x="{W / 2}" y="{H / 2 + size * 0.34}" text-anchor="middle" font-family="Comfortaa" '
          f'font-weight="bold" font-size="{size}" letter-spacing="2">{WORD}</text>')
    svg.d(letter_tiles(rng))
    svg.d(lin("brass", [(0, "#f4dc9a"), (0.45, "#c9a54e"), (0.55, "#a8823a"), (1, "#e2c27a")], 0, 60, 0, 240,
              units="userSpaceOnUse"))
    svg.d(lin("glaze", [(0, "#ffffff", 0.55), (0.45, "#ffffff", 0.08), (0.5, "#ffffff", 0), (1, "#5a3a1c", 0.25)],
              0, 70, 0, 230, units="userSpaceOnUse"))
    svg.d('<filter id="shadow" x="-10%" y="-20%" width="120%" height="150%">'
          '<feGaussianBlur stdDeviation="6"/></filter>')
    svg.group("soft shadow under the word", [
        '<use href="#word" fill="#0e1a22" stroke="#0e1a22" stroke-width="26" stroke-linejoin="round" '
        'opacity="0.45" transform="translate(4,10)" filter="url(#shadow)"/>'])
    svg.group("deep teal outline", [
        '<use href="#word" fill="#1b2a38" stroke="#1b2a38" stroke-width="25" stroke-linejoin="round"/>'])
    svg.group("teal tile band inside the outline", [
        '<use href="#word" fill="#2d5366" stroke="#2d5366" stroke-width="18" stroke-linejoin="round"/>',
        '<use href="#word" fill="none" stroke="#3a6a73" stroke-width="18" stroke-linejoin="round" '
        'stroke-dasharray="9 3"/>'])
    svg.group("brass edge", [
        '<use href="#word" fill="url(#brass)" stroke="url(#brass)" stroke-width="8" stroke-linejoin="round"/>'])
    svg.group("the letters, laid in warm tiles", [
        '<use href="#word" fill="url(#letterTiles)" stroke="#5a3a1c" stroke-width="2"/>',
        '<use href="#word" fill="url(#glaze)"/>'])
    # a few glints on the tiles
    glints = []
    for x, y, r in [(170, 92, 9), (600, 110, 7), (770, 96, 8)]:
        pts_ = []
        for k in range(8):
            a = math.radians(k * 45)
            rr = r if k % 2 == 0 else r * 0.22
            pts_.append(f"{f(x + math.cos(a) * rr)},{f(y + math.sin(a) * rr)}")
        glints.append(f'<polygon points="{" ".join(pts_)}" fill="#fffaf0"/>')
    svg.d(rad("glintGlow", [(0, "#fff6d8", 0.8), (1, "#fff6d8", 0)]))
    svg.group("glints", [f'<circle cx="{x}" cy="{y}" r="{r * 2}" fill="url(#glintGlow)"/>'
                         for x, y, r in [(170, 92, 9), (600, 110, 7), (770, 96, 8)]] + glints)
    return svg


def main():
    build().write_source(OUT)


if __name__ == "__main__":
    main()
