#!/usr/bin/env python3
"""Checks the numbers of a single-position hoisting document against plain
statics.

Usage: ldd_document_check.py <ZadeZuz_6DD_jss0.rtf> <ZadeZuz_6DD.dat>

The pile (length L, in air at the angle θ of the data file) carries its
weight G·cos θ across its axis as a uniform load G·cos θ / L and the six
printed reactions at the lifting points of the data file. The check: G is
γ·A·L of the default 820 mm square pile of 28 m, the centre of gravity is
at L/2, the reactions sum to G·cos θ, and the printed M and V are the
largest moment and shear along the beam so loaded."""

import math
import re
import sys


def rtf_text(rtf):
    # Pictures carry hex digits: leave them out whole.
    out = []
    i = 0
    while i < len(rtf):
        if rtf.startswith("{\\pict", i) or rtf.startswith("{\\*", i):
            depth = 0
            while i < len(rtf):
                if rtf[i] == "\\":
                    i += 2
                    continue
                if rtf[i] == "{":
                    depth += 1
                elif rtf[i] == "}":
                    depth -= 1
                    if depth == 0:
                        i += 1
                        break
                i += 1
            continue
        out.append(rtf[i])
        i += 1
    text = "".join(out)
    text = re.sub(r"\\u(-?\d+)\??", lambda m: chr(int(m.group(1)) % 65536), text)
    text = re.sub(r"\\'[0-9a-fA-F]{2}", "", text)
    # Non-breaking hyphens (the minus signs) and spaces.
    text = text.replace("\\_", "-").replace("\\~", " ")
    text = re.sub(r"\\(par|line)\b ?", "\n", text)
    text = re.sub(r"\\[a-zA-Z]+-?\d* ?", "", text)
    return text.replace("{", "").replace("}", "")


def number_after(text, label):
    m = re.search(re.escape(label) + r"\s*=\s*(-?\d+\.\d+)", text)
    if not m:
        sys.exit("the document lacks %s" % label)
    return float(m.group(1))


def main():
    with open(sys.argv[1], encoding="latin-1") as f:
        text = rtf_text(f.read())
    with open(sys.argv[2], encoding="latin-1") as f:
        lines = [line for line in f.read().splitlines() if not line.startswith("##")]
    params = [float(v) for v in lines[2].split(",")]
    points = params[1:7]
    theta = math.radians(params[8])
    L = 28.0
    G = number_after(text, "G")
    Lc = number_after(text, "Lc")
    R = [number_after(text, "R%d" % i) for i in range(1, 7)]
    M = number_after(text, "M")
    V = number_after(text, "V")
    faults = []
    if abs(G - 24.0 * 0.82 * 0.82 * L) > 0.0005 or abs(G - 451.853) > 0.0005:
        faults.append("G = %.3f, not 451.853" % G)
    if abs(Lc - 14.0) > 0.0005:
        faults.append("Lc = %.3f, not 14.000" % Lc)
    q = G * math.cos(theta) / L
    if abs(sum(R) - G * math.cos(theta)) > 0.01:
        faults.append("ΣR = %.3f, not G·cos θ = %.3f" % (sum(R), G * math.cos(theta)))

    def shear(x):
        return sum(r for r, p in zip(R, points) if p < x) - q * x

    def moment(x):
        return sum(r * (x - p) for r, p in zip(R, points) if p < x) - q * x * x / 2

    stations = sorted(set([0.0, L] + points + [k * L / 20000 for k in range(20001)]))
    shears = []
    for p in [0.0] + points + [L]:
        shears += [shear(p - 1e-9), shear(p + 1e-9)]
    shears = [s for s in shears]
    largest_v = max(abs(s) for s in shears[1:-1])
    largest_m = max(abs(moment(x)) for x in stations)
    # Between two points the moment peaks where the shear is zero.
    edges = sorted(points)
    for a, b in zip([0.0] + edges, edges + [L]):
        x = sum(r for r, p in zip(R, points) if p <= a) / q
        if a < x < b:
            largest_m = max(largest_m, abs(moment(x)))
    if abs(abs(M) - largest_m) > 0.1:
        faults.append("M = %.3f, statics give %.3f" % (M, largest_m))
    if abs(abs(V) - largest_v) > 0.01:
        faults.append("V = %.3f, statics give %.3f" % (V, largest_v))
    if faults:
        sys.exit("; ".join(faults))
    print("G %.3f, Lc %.3f, ΣR %.3f, M %.3f, V %.3f" % (G, Lc, sum(R), M, V))


if __name__ == "__main__":
    main()
