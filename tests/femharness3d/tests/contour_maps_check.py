#!/usr/bin/env python3
"""Checks the run command's contours.dxf: its solids fall into four runs
apart along x, map, key, map, key; each key holds the thirteen band colours
(one for a field without a range) under its title, and its map no colour
beyond them; the displacement map shows at least three bands.
Exit 77 when ezdxf is not installed (1 under CI, QUAY_CI=1).

Usage: contour_maps_check.py contours.dxf"""
import os
import sys

try:
    import ezdxf
except ImportError:
    print("python3-ezdxf is not installed")
    sys.exit(1 if os.environ.get("QUAY_CI") == "1" else 77)

doc = ezdxf.readfile(sys.argv[1])
spans = []
for solid in doc.modelspace().query("SOLID"):
    xs = [solid.dxf.get(name).x for name in ("vtx0", "vtx1", "vtx2", "vtx3")]
    spans.append((min(xs), max(xs), solid.dxf.color))
spans.sort()
runs = []  # [x0, x1, colours]
for x0, x1, colour in spans:
    if runs and x0 <= runs[-1][1] + 1e-3:
        runs[-1][1] = max(runs[-1][1], x1)
        runs[-1][2].add(colour)
    else:
        runs.append([x0, x1, {colour}])
if len(runs) != 4:
    print("expected map, key, map, key apart along x; runs:", [(r[0], r[1], sorted(r[2])) for r in runs])
    sys.exit(1)
texts = [(t.dxf.insert.x, t.dxf.text) for t in doc.modelspace().query("TEXT")]
for (map_run, key_run), title, least in zip([(runs[0], runs[1]), (runs[2], runs[3])], ["位移 |u|", "σx"], [3, 1]):
    if len(key_run[2]) not in (1, 13):
        print(title, "key colours", sorted(key_run[2]))
        sys.exit(1)
    if len(map_run[2]) < least or not map_run[2] <= key_run[2]:
        print(title, "map colours", sorted(map_run[2]), "key", sorted(key_run[2]))
        sys.exit(1)
    if not any(text == title and abs(x - key_run[0]) < 1e-3 for x, text in texts):
        print("no title", title, "over its key at", key_run[0])
        sys.exit(1)
sys.exit(0)
