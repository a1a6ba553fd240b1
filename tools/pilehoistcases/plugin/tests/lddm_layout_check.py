#!/usr/bin/env python3
"""Checks that the multi-case hoisting document keeps its picture with the
conditions: the PDF's first image is on page 1, and page 1 holds the
conditions' heading "(3)吊运简图" that the picture follows.

Usage: lddm_layout_check.py <document.pdf>"""

import subprocess
import sys


def main():
    pdf = sys.argv[1]
    listing = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True, check=True).stdout
    pages = [int(line.split()[0]) for line in listing.splitlines()[2:] if line.split()]
    first = subprocess.run(["pdftotext", "-enc", "UTF-8", "-f", "1", "-l", "1", pdf, "-"], capture_output=True,
                           text=True, check=True).stdout
    faults = []
    if not pages:
        faults.append("no picture in the document")
    elif pages[0] != 1:
        faults.append("the picture is on page %d, not after the conditions on page 1" % pages[0])
    if "吊运简图" not in first:
        faults.append("page 1 lacks the heading 吊运简图")
    if faults:
        sys.exit("; ".join(faults))
    print("the picture on page 1")


if __name__ == "__main__":
    main()
