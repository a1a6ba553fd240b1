#!/usr/bin/env python3
"""Opens a review drawing with ezdxf: audit clean, R12, lines, dimensions
and texts present, and each text given after the file name found.
  ezdxf_review_check.py drawing.dxf [text ...]
Exit 77 when ezdxf is not installed (1 under CI, QUAY_CI=1, where the check
must run)."""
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
missing = {"LINE", "DIMENSION", "TEXT"} - set(counts)
if missing:
    print("missing entity types:", missing)
    sys.exit(1)
texts = {e.dxf.text for e in doc.modelspace().query("TEXT")}
for label in sys.argv[2:]:
    if label not in texts:
        print("missing text", label)
        sys.exit(1)
sys.exit(0)
