#!/usr/bin/env python3
"""The sweep's driver (sweep_tools.py) and field_sweep.py over a stand-in
quayrun: one stand-in tool per kind of fault the sweep must catch, each
named with its fault, and clean tools (one with a listed field) that pass.

  sweep_tools_test.py
"""

import os
import re
import stat
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))

# A tool of two lines of numbers: it refuses a value below 0, above 10⁶ or
# not finite with the line named, else saves the file as read and writes
# the sum. Each code but CLEAN and LISTED adds one fault.
STAND_IN = r'''#!%(python)s
import math, os, sys
code, folder = sys.argv[1], sys.argv[2]
path = os.path.join(folder, "T.dat")
rows = [line.split(",") for line in open(path).read().splitlines()]
def refuse(text):
    if code == "FOLDER":
        open(os.path.join(folder, "T.log"), "w").write("refused")
    sys.stderr.write("quayrun: " + text + "\n")
    sys.exit(1)
if code == "BROKEN":
    refuse("第1行的内容无法读取")
values = [[float(v) for v in row] for row in rows]
for number, row in enumerate(values, start=1):
    for v in row:
        if not math.isfinite(v) or v < 0 or v > 1e6:
            if code == "NOLINE" and math.isnan(v):
                refuse("数值“nan”不是有限数")
            if code == "NOTATION":
                refuse("第%%d行的值应在0~1000000之间" %% number)
            refuse("第%%d行的数值不可用" %% number)
zero = any(v == 0 for row in values for v in row)
if code == "CRASH" and zero:
    sys.exit(3)
if code in ("REWRITE", "LISTED"):
    rows[1][0] = "7"
if code == "WHOLE":
    rows[0][0] = "5"
open(path, "w").write("".join(",".join(row) + "\n" for row in rows))
total = sum(v for row in values for v in row)
open(os.path.join(folder, "T.res"), "w").write("sum=%%s\n" %% ("nan" if code == "NANOUT" and zero else total))
if code == "PRINTS" and zero:
    print("q = inf")
'''

FAULTS = {
    "REWRITE": "line 2 field 1 = 0: completed and rewrote line 2 field 1 saved as 7",
    "NANOUT": "completed with a nan or inf in T.res (nan)",
    "PRINTS": "completed with a nan or inf in what it printed (inf)",
    "FOLDER": "refused, but the folder changed",
    "WHOLE": "whole: the example's own run rewrote line 1 field 1",
    "NOLINE": "the refusal does not name the line: quayrun: 数值“nan”不是有限数",
    "NOTATION": "the refusal is not in plain words",
    "CRASH": "quayrun ended with 3",
    "BROKEN": "whole: quayrun exited 1, not 0",
}
CLEAN = ["CLEAN", "LISTED"]


class SweepDriver(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="sweep-driver-")
        root = cls.scratch.name
        cls.quayrun = os.path.join(root, "quayrun")
        with open(cls.quayrun, "w") as f:
            f.write(STAND_IN % {"python": sys.executable})
        os.chmod(cls.quayrun, os.stat(cls.quayrun).st_mode | stat.S_IXUSR)
        os.makedirs(os.path.join(root, "tools", "t"))
        with open(os.path.join(root, "tools", "t", "T.dat"), "w") as f:
            f.write("1,2,3\n7,5\n")
        cls.table = os.path.join(root, "CMakeLists.txt")
        rows = "\n".join('  "%s|T.dat|t/T.dat||real=1:1"' % code for code in CLEAN + list(FAULTS))
        with open(cls.table, "w") as f:
            f.write("set(other\n  \"X|x\")\nset(damaged_tools\n%s)\nforeach(row IN LISTS damaged_tools)\n" % rows)
        cls.fields = os.path.join(root, "sweep_fields.txt")
        with open(cls.fields, "w") as f:
            f.write("# listed\nLISTED  2:1  the stand-in writes 7 there\n")

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def sweep(self, tools, *extra):
        done = subprocess.run([sys.executable, os.path.join(HERE, "sweep_tools.py"), "--quayrun", self.quayrun,
                               "--table", self.table, "--root", os.path.join(self.scratch.name, "tools"),
                               "--fields", self.fields, "--tools", ",".join(tools), "--jobs", "2", *extra],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=600)
        return done.returncode, done.stdout.decode(), done.stderr.decode()

    def test_every_fault_named_under_its_tool(self):
        rc, out, err = self.sweep(CLEAN + list(FAULTS))
        self.assertEqual(rc, 1, out + err)
        for code, fault in FAULTS.items():
            said = [line for line in out.splitlines() if line.startswith(code + ": ")]
            self.assertTrue(any(fault in line for line in said), "%s lacks %r:\n%s" % (code, fault, out))
            self.assertIn("%s (" % code, err)
        for code in CLEAN:
            self.assertRegex(out, r"(?m)^%s\s+25 runs\s+20 refused\s+5 completed\s+0 faults" % code)
            self.assertNotIn(code + ": ", out)
            self.assertNotIn(code + " (", err)

    def test_clean_tools_pass_in_pieces(self):
        # A piece a line: the counts add up over the pieces, and the whole
        # example's fault of a tool is told once.
        rc, out, err = self.sweep(CLEAN, "--piece-seconds", "0")
        self.assertEqual(rc, 0, out + err)
        self.assertIn("2 tools in 4 pieces", out)
        self.assertRegex(out, r"(?m)^CLEAN\s+25 runs\s+20 refused\s+5 completed\s+0 faults")
        rc, out, err = self.sweep(["WHOLE"], "--piece-seconds", "0")
        self.assertEqual(rc, 1)
        self.assertEqual(len(re.findall(r"(?m)^WHOLE: whole: ", out)), 1, out)

    def test_unknown_tool_refused(self):
        rc, _, err = self.sweep(["NONE"])
        self.assertEqual(rc, 1)
        self.assertIn("no row for NONE", err)


if __name__ == "__main__":
    unittest.main()
