"""Checks that every expected value is among the numeric text labels of a
DXF drawing, within a relative tolerance.

    lxl_figure_labels.py <drawing.dxf> --rel 1e-4 --values=<value,value,...>

Reads the ASCII DXF's TEXT and MTEXT entities (group 1) without ezdxf.
Exit 0 when every value is found, 1 otherwise (the labels are printed)."""

import argparse
import sys


def numeric_labels(path):
    with open(path, "rb") as f:
        lines = f.read().decode("gbk", errors="replace").splitlines()
    labels = []
    entity = None
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i].strip(), lines[i + 1]
        if code == "0":
            entity = value.strip()
        elif code == "1" and entity in ("TEXT", "MTEXT"):
            try:
                labels.append(float(value.strip()))
            except ValueError:
                pass
    return labels


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("drawing")
    parser.add_argument("--rel", type=float, default=1e-4)
    parser.add_argument("--values", required=True)
    args = parser.parse_args()
    labels = numeric_labels(args.drawing)
    missing = []
    for text in args.values.split(","):
        expected = float(text)
        if not any(abs(v - expected) <= args.rel * max(1.0, abs(expected)) for v in labels):
            missing.append(text)
    if missing:
        print("not among the labels: %s\nlabels: %s" % (", ".join(missing), sorted(set(labels))))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
