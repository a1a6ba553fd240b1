#!/usr/bin/env python3
"""Opens the pens fixture with ezdxf: audit clean, R12, the primitives'
entity kinds present. Exit 77 when ezdxf is not installed
(1 under CI, QUAY_CI=1, where the check must run)."""
import collections
import os
import sys

try:
    import ezdxf
except ImportError:
    print("python3-ezdxf is not installed")
    sys.exit(1 if os.environ.get("QUAY_CI") == "1" else 77)

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
if auditor.has_errors:
    for e in auditor.errors:
        print("audit error:", e.message)
    sys.exit(1)
if doc.dxfversion != "AC1009":
    print("version", doc.dxfversion)
    sys.exit(1)
counts = collections.Counter(e.dxftype() for e in doc.modelspace())
print(dict(counts))
expected = {"LINE", "TEXT", "CIRCLE", "ARC", "POLYLINE", "SOLID", "3DFACE", "INSERT", "DIMENSION"}
missing = expected - set(counts)
if missing:
    print("missing entity types:", missing)
    sys.exit(1)
texts = [e.dxf.text for e in doc.modelspace().query("TEXT")]
if not any("配筋图" in t for t in texts):
    print("Chinese drawing name not decoded")
    sys.exit(1)
sys.exit(0)
