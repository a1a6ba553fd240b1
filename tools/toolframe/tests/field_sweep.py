#!/usr/bin/env python3
"""quayrun over a tool's data file with one numeric field at a time set to
each of -1, 0, 1e9, nan and 1e308.

Every run either refuses the file (exit 1, a message on stderr, every file
of the folder byte for byte as it was) or completes (exit 0), writes no nan
or inf into any file of the folder, and rewrites no field of the data file
with another value: the saved file is the one the whole example saves, with
the attacked field holding what it was given. The whole example's own save
is held to the example itself. The fields a tool derives from others, and
those its writer puts back as constants, may differ: the sweep's field list
(--fields, a file of lines "CODE LINE:FIELD|LINE:*|FIRST-LAST:* reason")
names them with their reasons, and --derived adds more. Anything else (a
crash, a hang, an exit status other than 0 and 1) fails. A refusal is told
in plain words: no mark of the tables' notation (` ^ ~ and the colour byte),
no bound that is a float's or a double's largest magnitude, and no number
refused as not finite without its line. What a completed run prints is
held to no nan or inf as well.

  field_sweep.py --quayrun Q --code C --name N --example F --out DIR
                 [--lines FIRST:LAST] [--values V,V,...] [--fields FILE]
                 [--derived LINE:FIELD|LINE:*|FIRST-LAST:*,...]
"""

import argparse
import math
import os
import re
import shutil
import subprocess
import sys

ATTACKS = ["-1", "0", "1000000000", "nan", "1e308"]
NUMBER = re.compile(rb"\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*")
RUN_SECONDS = 60
PLACE = re.compile(r"\d+(-\d+)?:(\d+|\*)")
NOTATION = re.compile(r"[`^~\x01]")
FLOAT_LIMIT = re.compile(r"3\.40282|1\.79769|340282346|179769313")
# The reader's refusal of a number that is not finite, when it does not say
# on which line the number stands.
UNPLACED_NON_FINITE = re.compile(r"(?<!行的)数值“[^”]*”不是有限数")


def split_lines(data):
    """The lines of a file, without their ends."""
    lines = data.split(b"\n")
    return [line.rstrip(b"\r") for line in lines]


def fields_of(line):
    return line.split(b",")


def numeric_fields(data, first, last):
    """(line, field) of every numeric field, both counted from 1."""
    found = []
    for i, line in enumerate(split_lines(data), start=1):
        if i < first or i > last:
            continue
        for j, text in enumerate(fields_of(line), start=1):
            if NUMBER.fullmatch(text):
                found.append((i, j))
    return found


def with_field(data, line, field, value):
    """The data with one field replaced; None when the line has no such field."""
    lines = data.split(b"\n")
    row = lines[line - 1]
    ending = b"\r" if row.endswith(b"\r") else b""
    parts = fields_of(row.rstrip(b"\r"))
    if field > len(parts):
        return None
    parts[field - 1] = value.encode()
    lines[line - 1] = b",".join(parts) + ending
    return b"\n".join(lines)


def same_value(a, b):
    """Whether two field texts hold the same value (numbers as numbers)."""
    if a.strip() == b.strip():
        return True
    if not (NUMBER.fullmatch(a) and NUMBER.fullmatch(b)):
        return False
    x, y = float(a), float(b)
    return math.isclose(x, y, rel_tol=1e-6, abs_tol=1e-6)


def rewritten_fields(expected, saved, derived):
    """The (line, field) whose saved value is not the expected one."""
    want, got = split_lines(expected), split_lines(saved)
    if len(want) != len(got):
        return [("lines", "%d, not %d" % (len(got), len(want)))]
    changed = []
    for i, (a, b) in enumerate(zip(want, got), start=1):
        fa, fb = fields_of(a), fields_of(b)
        if len(fa) != len(fb):
            changed.append((i, "fields"))
            continue
        for j, (x, y) in enumerate(zip(fa, fb), start=1):
            if (i, j) not in derived and (i, "*") not in derived and not same_value(x, y):
                changed.append((i, j))
    return changed


def parse_fields(items, derived):
    """Adds LINE:FIELD, LINE:* or FIRST-LAST:* items to the derived set."""
    for item in items:
        lines, field = item.split(":")
        first_line, _, last_line = lines.partition("-")
        for line in range(int(first_line), int(last_line or first_line) + 1):
            derived.add((line, "*" if field == "*" else int(field)))


def listed_fields(path, code):
    """The fields the sweep's list names for one tool."""
    items = []
    with open(path, encoding="utf-8") as f:
        for number, text in enumerate(f, start=1):
            text = text.strip()
            if not text or text.startswith("#"):
                continue
            parts = text.split(None, 2)
            if len(parts) < 3:
                sys.exit("%s:%d: a field needs its tool, place and reason" % (path, number))
            if not PLACE.fullmatch(parts[1]):
                sys.exit("%s:%d: a place is LINE:FIELD, LINE:* or FIRST-LAST:*, not %s" % (path, number, parts[1]))
            if parts[0] == code:
                items.append(parts[1])
    return items


# The spellings of printf and the streams ("%f" and "%F", "infinity" too):
# the bytes of a binary output may hold other cases of the letters.
NON_FINITE_WORDS = {b"nan", b"NAN", b"NaN", b"inf", b"INF", b"Inf", b"infinity", b"INFINITY", b"Infinity"}


def first_non_finite(data):
    """The first nan or inf of the bytes as printf and the streams spell
    them (a sign with it), not part of a word nor of an RTF control word
    ("\\info"); None for none. Found by plain searches: a completed run's
    outputs are read whole after every run."""
    low = data.lower()
    found = None
    for word in (b"nan", b"inf"):
        at = low.find(word)
        while at >= 0 and (found is None or at < found[0]):
            end = at + 3
            if word == b"inf" and low.startswith(b"inity", end):
                end += 5
            before, after = low[at - 1:at] if at else b"", low[end:end + 1]
            spelt = data[at:end] in NON_FINITE_WORDS
            if spelt and not (before.isalpha() or before == b"\\" or after.isalpha()):
                start = at - 1 if before in (b"-", b"+") else at
                found = (start, end)
                break
            at = low.find(word, at + 1)
    return None if found is None else data[found[0]:found[1]].decode("latin-1")


def non_finite_files(folder):
    """The files of a folder that hold a nan or an inf."""
    found = []
    for name, data in sorted(folder_state(folder).items()):
        match = first_non_finite(data)
        if match:
            found.append("%s (%s)" % (name, match))
    return found


def folder_state(folder):
    state = {}
    for root, dirs, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                state[os.path.relpath(path, folder)] = f.read()
        for name in dirs:
            path = os.path.join(root, name)
            # A tool may make its empty scratch folder before it opens the file.
            if not os.listdir(path):
                continue
            state.setdefault(os.path.relpath(path, folder) + "/", b"")
    return state


def run(quayrun, code, folder):
    """The exit status, stderr (the scratch folder's path left out, so that
    every piece words a fault alike) and what the run printed (status None:
    no end)."""
    try:
        done = subprocess.run([quayrun, code, folder], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              timeout=RUN_SECONDS)
    except subprocess.TimeoutExpired:
        return None, "no end within %d s" % RUN_SECONDS, b""
    said = done.stderr.decode("utf-8", "replace").replace(os.path.join(os.path.abspath(folder), ""), "")
    return done.returncode, said, done.stdout + done.stderr


def non_finite_output(folder, printed):
    """Where a completed run wrote or printed a nan or an inf."""
    found = non_finite_files(folder)
    match = first_non_finite(printed)
    if match:
        found.append("what it printed (%s)" % match)
    return found


def read_saved(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def main():
    parser = argparse.ArgumentParser()
    for name in ("quayrun", "code", "name", "example", "out"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--lines", default="1:80")
    parser.add_argument("--derived", default="")
    parser.add_argument("--fields", default="")
    parser.add_argument("--values", default=",".join(ATTACKS))
    args = parser.parse_args()
    first, last = (int(x) for x in args.lines.split(":"))
    attacks = args.values.split(",")
    derived = set()
    parse_fields(filter(None, args.derived.split(",")), derived)
    if args.fields:
        parse_fields(listed_fields(args.fields, args.code), derived)

    with open(args.example, "rb") as f:
        example = f.read()
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)

    # What the whole example saves: every field of an attacked run's file
    # but the attacked one must be as here.
    whole = os.path.join(args.out, "whole")
    os.makedirs(whole)
    with open(os.path.join(whole, args.name), "wb") as f:
        f.write(example)
    rc, err, printed = run(args.quayrun, args.code, whole)
    if rc != 0:
        sys.exit("whole: quayrun exited %s, not 0: %s" % (rc, err.strip()[-300:]))
    baseline = read_saved(os.path.join(whole, args.name))
    if baseline is None:
        sys.exit("whole: the run left no data file")
    if len(split_lines(baseline)) != len(split_lines(example)):
        sys.exit("whole: the saved data file has another layout than the example")
    faults = []
    for at in rewritten_fields(example, baseline, derived):
        faults.append("whole: the example's own run rewrote line %s field %s" % at)
    for name in non_finite_output(whole, printed):
        faults.append("whole: a nan or inf in %s" % name)

    refused = completed = 0
    folder = os.path.join(args.out, "run")
    fields = numeric_fields(example, first, last)
    for line, field in fields:
        for value in attacks:
            attacked = with_field(example, line, field, value)
            what = "line %d field %d = %s" % (line, field, value)
            shutil.rmtree(folder, ignore_errors=True)
            os.makedirs(folder)
            data_path = os.path.join(folder, args.name)
            with open(data_path, "wb") as f:
                f.write(attacked)
            before = folder_state(folder)
            rc, err, printed = run(args.quayrun, args.code, folder)
            if rc == 1:
                refused += 1
                if not err.strip():
                    faults.append("%s: refused without a message" % what)
                elif folder_state(folder) != before:
                    faults.append("%s: refused, but the folder changed" % what)
                for said in err.splitlines():
                    if NOTATION.search(said) or FLOAT_LIMIT.search(said):
                        faults.append("%s: the refusal is not in plain words: %s" % (what, said))
                        break
                    if UNPLACED_NON_FINITE.search(said):
                        faults.append("%s: the refusal does not name the line: %s" % (what, said))
                        break
                continue
            if rc != 0:
                faults.append("%s: quayrun ended with %s: %s" % (what, rc, err.strip()[-300:]))
                continue
            completed += 1
            for name in non_finite_output(folder, printed):
                faults.append("%s: completed with a nan or inf in %s" % (what, name))
            saved = read_saved(data_path)
            expected = with_field(baseline, line, field, value)
            if saved is None:
                faults.append("%s: completed and left no data file" % what)
                continue
            if expected is None:
                faults.append("%s: completed, but the whole example's save has no such field" % what)
                continue
            changed = rewritten_fields(expected, saved, derived)
            if changed:
                shown = split_lines(saved)
                detail = []
                for at in changed[:3]:
                    if isinstance(at[0], int) and isinstance(at[1], int):
                        detail.append("line %d field %d saved as %s" %
                                      (at[0], at[1], fields_of(shown[at[0] - 1])[at[1] - 1].decode("utf-8", "replace")))
                    else:
                        detail.append("%s %s" % at)
                faults.append("%s: completed and rewrote %s" % (what, "; ".join(detail)))
    shutil.rmtree(args.out, ignore_errors=True)
    runs = len(fields) * len(attacks)
    print("%s: %d fields of lines %d..%d, %d runs: %d refused, %d completed" %
          (args.code, len(fields), first, last, runs, refused, completed))
    if faults:
        print("\n".join(faults))
        sys.exit("%s: %d faults in %d runs" % (args.code, len(faults), runs))


if __name__ == "__main__":
    main()
