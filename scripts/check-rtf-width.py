#!/usr/bin/env python3
"""Check that an RTF document's tables and pictures fit the text width.

  check-rtf-width.py <document.rtf>...

Every row's last cell edge (\\trleft plus \\cellx) and every picture's shown
width (\\picwgoal) must lie within the text width (\\paperw less both
margins), and no number in a cell (with its sign and its unit after a
non-breaking space) may be wider than the cell in a reader's substitute
font (narrow glyphs at 0.64 em, as DejaVu's digits; Chinese at one em): it
would be split across lines. A minus sign before a number must be a
non-breaking hyphen (\\_), or the line may break after it and the value
read as positive. A row may ask
(\\trrh) for at most one line (1.2 em) of its largest text: taller rows
only spread tables over more pages. Prints each fault and exits 1 when
there is one.
"""
import re
import sys

TOKEN = re.compile(rb"\\([a-z]+)(-?\d+)? ?|\\'([0-9a-f]{2})|\\(.)|([{}])|([^\\{}\r\n]+)", re.S)
NUMBER = re.compile(r"^\(?[-+\u2011]?\.?\d")
BREAKABLE_MINUS = re.compile(r"(^|[^0-9A-Za-z])-\.?\d")
NARROW_EMS = 0.64
CELL_GAP = 57
LINE_EMS = 1.2


def text_width(text, half_points):
    em = half_points * 10
    return sum(em if ord(c) >= 0x2E80 else em * NARROW_EMS for c in text)


def number_pieces(runs):
    """The numbers of a cell's text runs (text, half points), each with its
    sign and unit: the pieces between breakable blanks that start as a
    number does, with their widths. A line may break at a blank and beside
    a Chinese character."""
    pieces, piece, width = [], "", 0.0
    for text, half_points in runs:
        for c in text:
            if c in " \t\n" or ord(c) >= 0x2E80:
                pieces.append((piece, width))
                piece, width = "", 0.0
            else:
                piece += c
                width += text_width(c, half_points)
    pieces.append((piece, width))
    shown = str.maketrans({"\u2011": "-", "\u00a0": " "})
    return [(p.translate(shown), w) for p, w in pieces if NUMBER.match(p)]


def check(path):
    data = open(path, "rb").read()
    values = {"paperw": 11906, "margl": 1800, "margr": 1800}
    for word in values:
        m = re.search(rb"\\" + word.encode() + rb"(\d+)", data)
        if m:
            values[word] = int(m.group(1))
    limit = values["paperw"] - values["margl"] - values["margr"]
    faults = []
    trleft, edges, row_cells, cell_text = 0, [], [], ""
    cell_runs, line_text = [], ""
    row_height, row_font = 0, 0
    font_stack, half_points = [], 24

    def add_text(chars):
        nonlocal cell_text, row_font, line_text
        if chars.strip():
            row_font = max(row_font, half_points)
        cell_text += chars
        cell_runs.append((chars, half_points))
        line_text += chars

    def end_line():
        nonlocal line_text
        m = BREAKABLE_MINUS.search(line_text)
        if m:
            at = m.start() + len(m.group(1))
            faults.append(f"minus sign of {line_text[at:at + 12].split()[0]} may wrap away from its number")
        line_text = ""

    picture_depth = None  # the group depth of a picture's data, skipped
    for m in TOKEN.finditer(data):
        word, arg, hexa, sym, brace, text = m.groups()
        if brace == b"{":
            font_stack.append(half_points)
        elif brace == b"}":
            half_points = font_stack.pop() if font_stack else half_points
            if picture_depth is not None and len(font_stack) < picture_depth:
                picture_depth = None
        elif picture_depth is not None:
            if word == b"picwgoal" and arg is not None and int(arg) > limit:
                faults.append(f"picture {int(arg)} twips wide beyond the text width {limit}")
        elif word == b"pict":
            picture_depth = len(font_stack)
        elif word:
            w = word.decode()
            n = int(arg) if arg is not None else None
            if w == "trowd":
                trleft, edges, row_cells, cell_text, cell_runs = 0, [], [], "", []
                row_height, row_font = 0, 0
            elif w == "trrh":
                row_height = abs(n)
            elif w == "trleft":
                trleft = n
            elif w == "cellx":
                edges.append(n)
                if n > limit:
                    faults.append(f"cell edge at {n} twips beyond the text width {limit}")
            elif w == "fs":
                half_points = n
            elif w == "u":
                add_text(chr(n % 65536))
            elif w == "cell":
                end_line()
                row_cells.append(number_pieces(cell_runs))
                cell_text, cell_runs = "", []
            elif w == "row":
                left = trleft
                for i, numbers in enumerate(row_cells):
                    if i >= len(edges):
                        break
                    width = edges[i] - left - 2 * CELL_GAP
                    left = edges[i]
                    for number, need in numbers:
                        if need > width:
                            faults.append(f"number {number} wider than its cell ({width} twips): it would wrap")
                row_cells = []
                line = -(-row_font * 10 * LINE_EMS // 1)
                if row_font and row_height > line:
                    faults.append(f"row {row_height} twips high, more than a line of its text ({line:.0f})")
            elif w == "picwgoal" and n > limit:
                faults.append(f"picture {n} twips wide beyond the text width {limit}")
            elif w == "par":
                end_line()
                cell_text += "\n"
                cell_runs.append(("\n", half_points))
        elif text:
            add_text(text.decode("latin-1"))
        elif sym in (b"\\", b"{", b"}"):
            add_text(sym.decode())
        elif sym == b"_":
            add_text("\u2011")
        elif sym == b"~":
            add_text("\u00a0")
    end_line()
    for fault in faults:
        print(f"{path}: {fault}")
    return not faults


if __name__ == "__main__":
    ok = all([check(p) for p in sys.argv[1:]])
    sys.exit(0 if ok else 1)
