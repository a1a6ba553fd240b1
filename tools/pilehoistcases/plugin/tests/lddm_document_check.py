#!/usr/bin/env python3
"""Checks the runs of the default multi-case hoisting document.

Usage: lddm_document_check.py <ZadeZuz_6DDM_jss0.rtf>

Two hoisting heights, 16 runs each (0° to 75° by 5°), every run with the
pile weight 451.853 kN and its centre of gravity 14.000 m from the tip, and
the printed largest moment M equal to the printed station moment of largest
magnitude; every row of station numbers and of moments starts with its label."""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "pilehoist",
                                "plugin", "tests"))
from ldd_document_check import rtf_text  # noqa: E402


STATION_LABEL = "关键点"
MOMENT_LABEL = "弯矩(kN*m)"


def main():
    with open(sys.argv[1], encoding="latin-1") as f:
        lines = [line.strip() for line in rtf_text(f.read()).splitlines()]
    faults = []
    if "吊高数：2" not in lines:
        faults.append("no line 吊高数：2")
    heights = [i for i, line in enumerate(lines) if re.match(r"\d+\)吊高H为：", line)]
    if len(heights) != 2:
        faults.append("%d height headings, not 2" % len(heights))
    run = re.compile(r"工况(\d+)：桩身角：(-?[\d.]+)°，桩重为：(-?[\d.]+)kN，桩重心为：(-?[\d.]+)m")
    moments = []
    for h, start in enumerate(heights):
        end = heights[h + 1] if h + 1 < len(heights) else len(lines)
        runs = 0
        for i in range(start, end):
            m = run.match(lines[i])
            if not m:
                continue
            runs += 1
            if m.group(3) != "451.853" or m.group(4) != "14.000":
                faults.append("height %d run %s: %s" % (h + 1, m.group(1), lines[i]))
            # Rows of station numbers and of their moments in turn, up to
            # the next run or height.
            rows = []
            for line in lines[i + 1:end]:
                if run.match(line) or re.match(r"\d+\)吊高H为：", line):
                    break
                if line:
                    rows.append(line)
            for numbers, values in zip(rows[0::2], rows[1::2]):
                if not numbers.startswith(STATION_LABEL) or not values.startswith(MOMENT_LABEL):
                    faults.append("height %d run %s: a row without its label: %s / %s"
                                  % (h + 1, m.group(1), numbers, values))
                    continue
                numbers = numbers[len(STATION_LABEL):].split()
                values = values[len(MOMENT_LABEL):].split()
                if len(numbers) != len(values):
                    faults.append("height %d run %s: %s under %s" % (h + 1, m.group(1), values, numbers))
                moments += [float(v) for v in values]
        if runs != 16:
            faults.append("height %d: %d runs, not 16" % (h + 1, runs))
    m = re.search(r"M = (-?\d+\.\d+)\(kN\*m\)", "\n".join(lines))
    if not m:
        faults.append("no M")
    elif not moments:
        faults.append("no station moments")
    else:
        largest = max(moments, key=abs)
        if abs(float(m.group(1)) - largest) > 0.0015:
            faults.append("M = %s, the largest station moment is %.3f" % (m.group(1), largest))
    if faults:
        sys.exit("; ".join(faults))
    print("2 heights of 16 runs, M %s" % m.group(1))


if __name__ == "__main__":
    main()
