#!/usr/bin/env python3
"""Check that an RTF document's tables and pictures fit the text width.

  check-rtf-width.py <document.rtf>...

Every row's last cell edge (\\trleft plus \\cellx) and every picture's shown
width (\\picwgoal) must lie within the text width (\\paperw less both
margins), and no cell holding a number may be narrower than the number in
the document font (digits at half an em, Chinese at one em). A row may ask
(\\trrh) for at most one line (1.2 em) of its largest text: taller rows
only spread tables over more pages. Prints each fault and exits 1 when
there is one.
"""
import re
import sys

TOKEN = re.compile(rb"\\([a-z]+)(-?\d+)? ?|\\'([0-9a-f]{2})|\\(.)|([{}])|([^\\{}\r\n]+)", re.S)
NUMBER = re.compile(r"^-?\d+(\.\d+)?$")
CELL_GAP = 57
LINE_EMS = 1.2


def text_width(text, half_points):
    em = half_points * 10
    return sum(em if ord(c) >= 0x2E80 else em / 2 for c in text)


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
    cell_need = 0.0
    row_height, row_font = 0, 0
    font_stack, half_points = [], 24

    def add_text(chars):
        nonlocal cell_text, cell_need, row_font
        if chars.strip():
            row_font = max(row_font, half_points)
        cell_text += chars
        cell_need += text_width(chars, half_points)

    for m in TOKEN.finditer(data):
        word, arg, hexa, sym, brace, text = m.groups()
        if brace == b"{":
            font_stack.append(half_points)
        elif brace == b"}":
            half_points = font_stack.pop() if font_stack else half_points
        elif word:
            w = word.decode()
            n = int(arg) if arg is not None else None
            if w == "trowd":
                trleft, edges, row_cells, cell_text, cell_need = 0, [], [], "", 0.0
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
                row_cells.append((cell_text.strip(), cell_need))
                cell_text, cell_need = "", 0.0
            elif w == "row":
                left = trleft
                for i, (content, need) in enumerate(row_cells):
                    if i >= len(edges):
                        break
                    width = edges[i] - left - 2 * CELL_GAP
                    left = edges[i]
                    if NUMBER.match(content) and need > width:
                        faults.append(f"number {content} wider than its cell ({width} twips)")
                row_cells = []
                line = -(-row_font * 10 * LINE_EMS // 1)
                if row_font and row_height > line:
                    faults.append(f"row {row_height} twips high, more than a line of its text ({line:.0f})")
            elif w == "picwgoal" and n > limit:
                faults.append(f"picture {n} twips wide beyond the text width {limit}")
            elif w == "par":
                cell_text += "\n"
        elif text:
            add_text(text.decode("latin-1"))
        elif sym in ("\\", "{", "}"):
            add_text(sym)
    for fault in faults:
        print(f"{path}: {fault}")
    return not faults


if __name__ == "__main__":
    ok = all([check(p) for p in sys.argv[1:]])
    sys.exit(0 if ok else 1)
