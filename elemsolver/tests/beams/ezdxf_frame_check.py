#!/usr/bin/env python3
"""Writes the two-span frame drawing with the test executable, then opens it
with ezdxf: audit clean, R12, lines, polylines and texts present. Exit 77
when ezdxf is not installed (1 under CI, QUAY_CI=1, where the check must
run)."""
import os
import subprocess
import sys

try:
    import ezdxf
except ImportError:
    print("python3-ezdxf is not installed")
    sys.exit(1 if os.environ.get("QUAY_CI") == "1" else 77)

tests = sys.argv[1]
subprocess.run([tests, "--gtest_filter=FemBeamKernelTest.*"], check=True, stdout=subprocess.DEVNULL)
path = os.path.join(os.path.dirname(tests), "out", "S13-A", "frame.dxf")
doc = ezdxf.readfile(path)
auditor = doc.audit()
if auditor.has_errors:
    for e in auditor.errors:
        print("audit error:", e.message)
    sys.exit(1)
if doc.dxfversion != "AC1009":
    print("version", doc.dxfversion)
    sys.exit(1)
kinds = {e.dxftype() for e in doc.modelspace()}
missing = {"LINE", "TEXT", "POLYLINE"} - kinds
if missing:
    print("missing entity types:", missing)
    sys.exit(1)
print(path, "audit clean:", sorted(kinds))
sys.exit(0)
