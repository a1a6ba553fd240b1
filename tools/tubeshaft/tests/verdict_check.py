#!/usr/bin/env python3
"""Checks a pile tool's verdict ("Prompt.txt", RTF) against the pile
database read here with sqlite3: the row the hand rule picks for each axial
force (compression: the first row at or above N; tension: the first row at
or below N), its capacity (Mu for the design values, Mcr or Mcrftk for the
characteristic ones), the sign M <= P and both verdicts; and the cracking
moment recomputed from the type's section row as (sigma_ce + N/A0)*W0 on
the transformed ring.

Usage: verdict_check.py <Prompt.txt> <database> <kind 0|1> <data file>"""
import math
import re
import sqlite3
import sys

TOL = 1e-5
# Moduli of the database's materials: PHC piles C80 and prestressing bars,
# large piles C60 and 7-wire strands of 15.2 mm (nominal area 140 mm²).
EC_PHC, EP_PHC = 38000.0, 200000.0
EC_LARGE, EP_LARGE, STRAND_AREA = 36000.0, 195000.0, 140.0


def rtf_text(rtf):
    """The paragraphs of our own RTF as plain text lines."""
    body = rtf.split("\\paperh", 1)[1]
    lines = []
    for par in re.split(r"\\par(?![a-z])", body):
        text = []
        for token in re.finditer(r"\\u(-?\d+)\?|\\[a-z]+-?\d* ?|[{}]|([^\\{}]+)", par):
            if token.group(1) is not None:
                code = int(token.group(1))
                text.append(chr(code + 65536 if code < 0 else code))
            elif token.group(2) is not None:
                text.append(token.group(2))
        lines.append("".join(text).strip("\r\n"))
    return "\n".join(lines)


def row_of(forces, n):
    if n > 0:
        above = [f for f in forces if f >= n - TOL]
        return min(above) if above else None
    if n < 0:
        below = [f for f in forces if f <= n + TOL]
        return max(below) if below else None
    return 0.0 if any(abs(f) < TOL for f in forces) else None


def cracking_moment(kind, section, n):
    if kind == 1:
        outer, thickness, bar_d, bars, circle, sigma = section
        inner = outer - 2 * thickness
        steel = bars * math.pi / 4 * bar_d ** 2
        alpha = EP_PHC / EC_PHC
    else:
        outer, inner, bars, sigma = section
        steel = bars * STRAND_AREA
        circle = (outer + inner) / 2
        alpha = EP_LARGE / EC_LARGE
    area = math.pi / 4 * (outer ** 2 - inner ** 2) + (alpha - 1) * steel
    inertia = math.pi / 64 * (outer ** 4 - inner ** 4) + (alpha - 1) * steel * circle ** 2 / 8
    return (sigma + n * 1e3 / area) * inertia / (outer / 2) * 1e-6


def main():
    prompt, database, kind, data = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    lines = open(data, encoding="utf-8").read().splitlines()
    pile = lines[2]
    tensile, nd, md, nk, mk = lines[3].split(",")
    tensile, nd, md, nk, mk = int(tensile), float(nd), float(md), float(nk), float(mk)
    text = rtf_text(open(prompt, encoding="ascii").read())

    db = sqlite3.connect(database)
    if kind == 1:
        section_table, prop_table = "BZ_PHC", "MEPROPERTY_PHC"
        section = db.execute("SELECT ID, OuterD, Thickness, MainReinD, MainReinNum, MainReinDp, SigmaCe FROM BZ_PHC "
                          "WHERE Type = ?", (pile,)).fetchone()
    else:
        section_table, prop_table = "BZ_LARGEPILE", "MEPROPERTY_LPILE"
        section = db.execute("SELECT ID, OuterD, InnerD, SteelNum, SigmaPc FROM BZ_LARGEPILE WHERE Type = ?",
                          (pile,)).fetchone()
    if section is None:
        sys.exit(f"{pile} is not in {section_table}")
    rows = db.execute(f"SELECT Nu, Mu, Mcr, Mcrftk FROM {prop_table} WHERE PILEID = ? ORDER BY ID",
                      (section[0],)).fetchall()
    forces = [r[0] for r in rows]
    failures = []
    passed_all = True
    for label, kind_text, n, m, column in (("承载力验算", "设计值", nd, md, 1),
                                           ("抗裂验算", "标准值", nk, mk, 3 if tensile else 2)):
        row = row_of(forces, n)
        if row is None:
            sys.exit(f"the example's {label} force {n} is outside the table")
        values = rows[forces.index(row)]
        capacity = values[column]
        side = "轴向拉力值" if row < 0 else "轴向压力值"
        expected = f"轴力值{kind_text}{n:.2f}kN ≤ 桩型{pile}{side}{abs(row):.2f}kN"
        if expected not in text:
            failures.append(f"no line '{expected}'")
        passed = m <= capacity
        passed_all = passed_all and passed
        capacity_text = "抗弯强度设计值" if column == 1 else "抗裂弯矩设计值"
        expected = f"弯矩{kind_text}{m:.2f}kN.m {'≤' if passed else '>'} {capacity_text}{capacity:.2f}kN.m"
        if expected not in text:
            failures.append(f"no line '{expected}'")
        verdict = ("满足" if passed else "不满足") + label
        if not re.search(r"^\s*" + verdict + "$", text, re.M):
            failures.append(f"no verdict '{verdict}'")
        if column == 2:
            recomputed = cracking_moment(kind, section[1:], row)
            if abs(recomputed - capacity) > 0.01:
                failures.append(f"Mcr at {row} kN: the database holds {capacity}, the ring gives {recomputed:.4f}")
    overall = "此桩型满足要求" if passed_all else "此桩型不满足要求"
    if not re.search(r"^\s*" + overall + "$", text, re.M):
        failures.append(f"no overall verdict '{overall}'")
    if failures:
        print(text)
        sys.exit("\n".join(failures))
    print(f"{pile}: rows, capacities, signs and verdicts as the database gives")


main()
