#!/usr/bin/env python3
"""Derives the game's digit face from a bold condensed sans at build time.

The clue font sizes are fixed per board size, and at those sizes the source face's digits
stand too short in the small cells of the large boards. The derived face has the same
outlines drawn larger at every size: outlines, advances, kerning and the line metrics all
grow by --scale while the units per em stay, so a line is taller by the same factor and
nothing is clipped. The hinting is dropped: its instructions were written for the source
outlines, and the game renders unhinted anyway. The face gets a name of its own and a note
of the change in its name table; the source's copyright, trademark and licence lines stay.

    digit_face.py SOURCE.ttf OUT.ttf --scale 1.2
"""
import argparse

from fontTools.ttLib import TTFont
from fontTools.ttLib.scaleUpem import scale_upem

FAMILY = 'Tessarin Digits'
POSTSCRIPT = 'TessarinDigits-Bold'

HINTING_TABLES = ('fpgm', 'prep', 'cvt ', 'hdmx', 'VDMX', 'LTSH')


def drop_hinting(font):
    for tag in HINTING_TABLES:
        if tag in font:
            del font[tag]
    glyf = font['glyf']
    for name in font.getGlyphOrder():
        glyf[name].removeHinting()
    maxp = font['maxp']
    maxp.maxZones = 1
    for field in ('maxTwilightPoints', 'maxStorage', 'maxFunctionDefs', 'maxInstructionDefs',
                  'maxStackElements', 'maxSizeOfInstructions'):
        setattr(maxp, field, 0)


def grow(font, factor):
    """Every length in the font times factor, at the same units per em."""
    upem = font['head'].unitsPerEm
    scale_upem(font, round(upem * factor))
    font['head'].unitsPerEm = upem


def rename(font, source_name, change):
    names = font['name']
    full = f'{FAMILY} Bold'
    for name_id, text in ((1, FAMILY), (2, 'Bold'), (3, f'{full}; derived from {source_name}'),
                          (4, full), (6, POSTSCRIPT),
                          (10, f'Modified from {source_name} for the game Tessarin: {change}.')):
        names.removeNames(nameID=name_id)
        names.setName(text, name_id, 3, 1, 0x409)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('source')
    parser.add_argument('out')
    parser.add_argument('--scale', type=float, required=True)
    args = parser.parse_args()

    font = TTFont(args.source, recalcTimestamp=False)  # the same face from every build
    source_name = font['name'].getDebugName(4)
    drop_hinting(font)
    grow(font, args.scale)
    rename(font, source_name, f'drawn {args.scale:g} times as large, hinting removed')
    font.save(args.out)


if __name__ == '__main__':
    main()
