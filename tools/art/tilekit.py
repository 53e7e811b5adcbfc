"""Shared helpers of the board and game-screen art generators.

A generator is a list of pictures: each one a resource path and a function that returns
the picture as SVG text. `run` gives every generator the same command line:
    --list          print the resource paths, one a line (the build reads them at configure time)
    --out DIR       draw every picture into DIR (rsvg-convert, in parallel)
    --only TEXT     with --out: only the paths that contain TEXT (for trying a change)
Every picture is drawn at the SVG's own size; nothing here is random, so a rerun gives the
same files.
"""
import argparse
import colorsys
import concurrent.futures
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# The house colours, shared with the side frames: teal glazed tiles, brass, amber.
INK = "#120d09"          # outlines and grout
SLATE_DARK = "#1b2a38"
TEAL = "#2d5366"
TEAL_LIGHT = "#3a6a73"
BRASS_DARK = "#6b4a1d"
BRASS = "#c9a54e"
BRASS_LIGHT = "#f0d893"
AMBER = "#b5763f"
IVORY = "#f4ecd6"


# --- numbers and colours ---------------------------------------------------------------

def f(v):
    """A number as short SVG text."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c))) for c in (r, g, b))


def mix(a, b, k):
    """Colour a moved the share k of the way to colour b."""
    ca, cb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * k for x, y in zip(ca, cb)))


def lighten(c, k):
    return mix(c, "#ffffff", k)


def darken(c, k):
    return mix(c, "#000000", k)


def luma(c):
    """Relative lightness 0..1 (Rec. 709 weights on the gamma-encoded values)."""
    r, g, b = (x / 255 for x in rgb(c))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def saturate(c, k):
    r, g, b = (x / 255 for x in rgb(c))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    r, g, b = colorsys.hls_to_rgb(h, l, max(0.0, min(1.0, s * k)))
    return hexc(r * 255, g * 255, b * 255)


# --- SVG text --------------------------------------------------------------------------

def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{d}{body}</svg>')


def stops(*pairs):
    """Gradient stops from (offset, colour) or (offset, colour, opacity)."""
    out = []
    for p in pairs:
        op = f' stop-opacity="{f(p[2])}"' if len(p) > 2 else ""
        out.append(f'<stop offset="{f(p[0])}" stop-color="{p[1]}"{op}/>')
    return "".join(out)


def lin(id_, x1, y1, x2, y2, *pairs, units="objectBoundingBox"):
    return (f'<linearGradient id="{id_}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" '
            f'gradientUnits="{units}">{stops(*pairs)}</linearGradient>')


def rad(id_, cx, cy, r, *pairs, fx=None, fy=None, units="objectBoundingBox"):
    foc = ""
    if fx is not None:
        foc = f' fx="{f(fx)}" fy="{f(fy)}"'
    return (f'<radialGradient id="{id_}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{foc} '
            f'gradientUnits="{units}">{stops(*pairs)}</radialGradient>')


def blur(id_, sd):
    return (f'<filter id="{id_}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{f(sd)}"/></filter>')


def rrect(x, y, w, h, r, extra=""):
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" '
            f'{extra}/>')


def brass_gradient(id_, horizontal=False):
    """The moulding of the side frames: dark brass, a bright crest, dark brass."""
    x2, y2 = (1, 0) if horizontal else (0, 1)
    return lin(id_, 0, 0, x2, y2, (0, BRASS_DARK), (0.45, BRASS_LIGHT), (0.62, BRASS),
               (1, "#5e4018"))


# --- the command line ------------------------------------------------------------------

def main(pictures, description, check_data):
    """A generator's command line: --write-data rewrites its data files from its tables;
    otherwise the pictures are listed or drawn, after checking that the data files agree
    with the tables whenever something is drawn."""
    if "--write-data" in sys.argv:
        check_data(write=True)
        sys.exit(0)
    if "--out" in sys.argv:
        check_data(write=False)
    run(pictures(), description)


def run(pictures, description):
    """pictures: list of (resource path, function returning SVG text)."""
    ap = argparse.ArgumentParser(description=description)
    ap.add_argument("--list", action="store_true", help="print the resource paths")
    ap.add_argument("--out", help="resource folder to draw into")
    ap.add_argument("--only", help="draw only the paths that contain this text")
    args = ap.parse_args()
    paths = [p for p, _ in pictures]
    if len(set(paths)) != len(paths):
        sys.exit("two pictures share a path")
    if args.list:
        print("\n".join(paths))
        return
    if not args.out:
        ap.error("give --list or --out DIR")
    rsvg = shutil.which("rsvg-convert")
    if not rsvg:
        sys.exit("rsvg-convert is missing (Debian package librsvg2-bin)")
    todo = [(p, make) for p, make in pictures if not args.only or args.only in p]

    def draw(item):
        path, make = item
        out = os.path.join(args.out, path)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        text = make()
        tmp = out + ".tmp"
        r = subprocess.run([rsvg, "-o", tmp], input=text.encode(), capture_output=True)
        if r.returncode != 0:
            raise RuntimeError(f"{path}: rsvg-convert failed: {r.stderr.decode().strip()}")
        os.replace(tmp, out)
        return path

    workers = min(32, (os.cpu_count() or 4))
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        for fut in [pool.submit(draw, t) for t in todo]:
            try:
                fut.result()
            except RuntimeError as e:
                sys.exit(str(e))


def read_table(name):
    """Rows of a tab- or blank-separated table beside this file; '#' starts a comment line."""
    rows = []
    with open(os.path.join(HERE, name), encoding="utf-8") as fh:
        for line in fh:
            line = line.strip()
            if line and not line.startswith("#"):
                rows.append(line.split())
    return rows
