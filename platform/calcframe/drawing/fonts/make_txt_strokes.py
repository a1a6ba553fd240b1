#!/usr/bin/env python3
"""Writes txt.strokes, the stroke source of the Western shape font.

Run once by hand when the glyph set changes; the output is committed, so
the build does not need the Hershey data. Input: the simplex Roman and
simplex Greek Hershey fonts as shipped by Debian's hershey-fonts-data
(rowmans.jhf, greeks.jhf). The symbols the drawings need beyond them
(degree, zero label, diameter, rebar grades) are authored below, and so is
the apostrophe: a straight tick, as CAD fonts draw it, for the primes of
"As'" and "bf'" (Hershey's curled one reads as a grave accent).

Output coordinates: x from the glyph's left edge, y up from the baseline,
capital height 21 units. One glyph per line:
    C<code> <advance> | x y x y ... | x y ...      (Western slot 0..255)
    U<hex>  <advance> H<n> | ...                   (Unicode, big-font slot)
Each '|' starts a stroke (pen down through its points). H<n> names the
Hershey glyph number the letter was converted from.
"""
import math
import sys

HERSHEY = "/usr/share/hershey-fonts/"
# greeks.jhf holds the 24 capitals (glyphs 527-550) in the slots of 'A'..'X'
# and the small letters (627-650) in those of 'a'..'x', in Greek alphabet
# order; Unicode skips U+03A2 between Rho and Sigma (the small final sigma
# U+03C2 has no GB2312 code, so no text can reach it).
GREEK_COUNT = 24
GREEK_UPPER = [0x391 + i for i in range(17)] + [0x3A3 + i for i in range(7)]


def read_jhf(path):
    """The glyphs of a font file in slot order: (number, advance, strokes)."""
    glyphs = []
    with open(path, encoding="ascii") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip():
                continue
            number = int(line[0:5])
            left, right = ord(line[8]) - 82, ord(line[9]) - 82
            strokes, cur = [], []
            data = line[10:]
            for i in range(0, len(data) - 1, 2):
                pair = data[i:i + 2]
                if pair == " R":
                    if cur:
                        strokes.append(cur)
                    cur = []
                    continue
                x, y = ord(pair[0]) - 82, ord(pair[1]) - 82
                cur.append((x - left, 9 - y))
            if cur:
                strokes.append(cur)
            glyphs.append((number, right - left, strokes))
    return glyphs


def circle(cx, cy, r, n=16):
    pts = [(round(cx + r * math.cos(2 * math.pi * k / n)),
            round(cy + r * math.sin(2 * math.pi * k / n))) for k in range(n)]
    return pts + [pts[0]]


def authored():
    phi = [circle(10, 10, 7), [(10, 1), (10, 19)]]
    return {
        39: (10, [[(5, 21), (5, 14)]]),                                     # apostrophe (prime)
        127: (10, [circle(5, 17, 3, 12)]),                                  # degree
        128: (18, [[(2, 12), (16, 12)], [(9, 5), (9, 19)], [(2, 1), (16, 1)]]),  # zero label (plus-minus)
        129: (20, [circle(10, 10, 7), [(3, 2), (17, 18)]]),                 # diameter
        130: (20, phi),                                                     # rebar grade I
        131: (20, phi + [[(6, 1), (14, 1)]]),                               # grade II
        132: (20, phi + [[(6, 1), (14, 1)], [(6, 19), (14, 19)]]),          # grade III
        139: (20, phi + [[(5, 4), (15, 16)]]),                              # cold-rolled ribbed
    }


def fmt(advance, strokes):
    parts = [str(advance)]
    for s in strokes:
        parts.append(" ".join(f"{x} {y}" for x, y in s))
    return " | ".join(parts)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "txt.strokes"
    roman = read_jhf(HERSHEY + "rowmans.jhf")
    greek = read_jhf(HERSHEY + "greeks.jhf")
    lines = [
        "# Stroke source of TXT.SHX and of the Greek letters of HZTXT.SHX.",
        "# Written by make_txt_strokes.py; see it for the line format.",
        "# Letters, digits, punctuation and Greek: the Hershey simplex fonts.",
        "#   The Hershey Fonts were originally created by Dr. A. V. Hershey",
        "#   while working at the U. S. National Bureau of Standards.",
        "#   The format of the Font data in this distribution was originally",
        "#   created by James Hurt, Cognition, Inc., 900 Technology Park Drive,",
        "#   Billerica, MA 01821 (mit-eddie!ci-dandelion!hurt).",
        "# Codes 39 and 127-139: symbols authored for this project.",
        "height 21",
    ]
    for i, (_, adv, strokes) in enumerate(roman):
        code = 32 + i
        if code < 127 and code not in authored():
            lines.append(f"C{code} " + fmt(adv, strokes))
    for code, (adv, strokes) in sorted(authored().items()):
        lines.append(f"C{code} " + fmt(adv, strokes))
    for k in range(GREEK_COUNT):
        for base, slot in ((0, ord("A")), (0x20, ord("a"))):
            number, adv, strokes = greek[slot + k - 32]
            head = fmt(adv, strokes).split(" | ", 1)
            lines.append(f"U{GREEK_UPPER[k] + base:04X} {head[0]} H{number} | {head[1]}")
    with open(out, "w", encoding="ascii") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
