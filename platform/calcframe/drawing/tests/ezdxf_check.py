#!/usr/bin/env python3
"""Opens an R12 file of ours with ezdxf: audit clean, entity counts, the
Chinese text decoded. Exit 77 when ezdxf is not installed (1 under CI,
QUAY_CI=1, where the check must run).

Usage: ezdxf_check.py file.dxf [--types LINE,TEXT,...] [--texts a,b,...]
                        [--labels=a,b,...]
--types names the entity kinds that must be present (default: every kind
of the all-entities fixture); --texts names texts that must each appear
within some TEXT entity (default: "中文"); --labels names texts that must
each be the whole of some TEXT entity (give it with "=" when a label
starts with a minus sign). An empty list asks for nothing ("--types=
--texts=": the audit and the version alone)."""
import argparse
import collections
import os
import sys

try:
    import ezdxf
except ImportError:
    print("python3-ezdxf is not installed")
    sys.exit(1 if os.environ.get("QUAY_CI") == "1" else 77)

parser = argparse.ArgumentParser()
parser.add_argument("path")
parser.add_argument("--types", default="POINT,LINE,TEXT,CIRCLE,ARC,POLYLINE,SOLID,3DFACE,INSERT,DIMENSION")
parser.add_argument("--texts", default="中文")
parser.add_argument("--labels", default="")
args = parser.parse_args()

doc = ezdxf.readfile(args.path)
auditor = doc.audit()
if auditor.has_errors:
    for e in auditor.errors:
        print("audit error:", e.message)
    sys.exit(1)
counts = collections.Counter(e.dxftype() for e in doc.modelspace())
print(dict(counts))
expected = set(filter(None, args.types.split(",")))
missing = expected - set(counts)
if missing:
    print("missing entity types:", missing)
    sys.exit(1)
texts = [e.dxf.text for e in doc.modelspace().query("TEXT")]
for wanted in filter(None, args.texts.split(",")):
    if not any(wanted in t for t in texts):
        print("text not found or not decoded:", wanted, texts)
        sys.exit(1)
for label in filter(None, args.labels.split(",")):
    if label not in texts:
        print("missing text", label)
        sys.exit(1)
if doc.dxfversion != "AC1009":
    print("version", doc.dxfversion)
    sys.exit(1)
sys.exit(0)
