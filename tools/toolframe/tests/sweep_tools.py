#!/usr/bin/env python3
"""The single-field sweep (field_sweep.py) over every line of every tool's
example, the tools being the rows of the damaged-file table
(`damaged_tools` in this folder's CMakeLists.txt, which registers the same
sweep as ctest's FieldSweep_<code> when QB_FIELD_SWEEP is on).

Each tool's whole example is run once first: its time sizes the pieces of
lines the tool's sweep is cut into, and the pieces, the longest first, run
in parallel on the CPUs this process may use. Prints per tool the runs,
refusals and completions, then every fault by tool; exits 1 when there is
one.

  sweep_tools.py --quayrun Q [--tools CODE,...] [--jobs N] [--out DIR]
                 [--table CMakeLists.txt] [--root FOLDER] [--fields FILE]
                 [--piece-seconds S]
"""

import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import field_sweep  # noqa: E402

# A piece of a tool's lines takes about this long on one CPU (seconds):
# short enough that the pieces even out over the CPUs, long enough that the
# whole run each piece repeats costs little.
PIECE_SECONDS = 20.0
# A scratch folder per piece in memory when there is room: every run saves
# its files with an fsync, which on a disk costs as much as the run.
MEMORY_FOLDER = "/dev/shm"
MEMORY_PER_JOB = 64 << 20
COUNTS = re.compile(r"^(\S+): (\d+) fields of lines (\d+)\.\.(\d+), (\d+) runs: (\d+) refused, (\d+) completed$")
TABLE = re.compile(r"set\(damaged_tools\s+(.*?)\)\s*$", re.S | re.M)


def table_rows(path):
    """(code, data file name, example path below the root) of every row."""
    with open(path, encoding="utf-8") as f:
        block = TABLE.search(f.read())
    if not block:
        sys.exit("%s: no damaged_tools table" % path)
    rows = []
    for row in re.findall(r'"([^"]*)"', block.group(1)):
        code, name, example = row.split("|")[:3]
        rows.append((code, name, example))
    return rows


def pieces_of(example, seconds_per_run, values, piece_seconds):
    """The (first, last, fields) line ranges of a tool's sweep, each about
    piece_seconds long (a line at least)."""
    with open(example, "rb") as f:
        data = f.read()
    lines = len(field_sweep.split_lines(data))
    per_line = [0] * (lines + 1)
    for line, _ in field_sweep.numeric_fields(data, 1, lines):
        per_line[line] += 1
    fields_per_piece = max(1, int(piece_seconds / max(seconds_per_run * values, 1e-3)))
    pieces, first, taken = [], 1, 0
    for line in range(1, lines + 1):
        taken += per_line[line]
        if taken >= fields_per_piece or line == lines:
            pieces.append((first, line, taken))
            first, taken = line + 1, 0
    return [p for p in pieces if p[2] > 0]


def scratch_folder(jobs):
    """A new folder for the pieces' runs, in memory when it has room."""
    try:
        if shutil.disk_usage(MEMORY_FOLDER).free >= MEMORY_PER_JOB * jobs and os.access(MEMORY_FOLDER, os.W_OK):
            return tempfile.mkdtemp(prefix="field-sweep-", dir=MEMORY_FOLDER)
    except OSError:
        pass
    return tempfile.mkdtemp(prefix="field-sweep-")


def timed_whole_run(quayrun, code, name, example, folder):
    """Seconds of one run of the example (the sweep itself judges it)."""
    os.makedirs(folder)
    shutil.copyfile(example, os.path.join(folder, name))
    began = time.monotonic()
    try:
        subprocess.run([quayrun, code, folder], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=field_sweep.RUN_SECONDS)
    except subprocess.TimeoutExpired:
        pass
    return time.monotonic() - began


def sweep_piece(args, code, name, example, first, last, out):
    command = [sys.executable, os.path.join(HERE, "field_sweep.py"), "--quayrun", args.quayrun, "--code", code,
               "--name", name, "--example", example, "--fields", args.fields, "--lines", "%d:%d" % (first, last),
               "--out", out]
    began = time.monotonic()
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return done, time.monotonic() - began


class Tally:
    def __init__(self):
        self.runs = self.refused = self.completed = 0
        self.seconds = 0.0
        self.faults = []  # in order, each once: every piece repeats the whole example's

    def note(self, fault):
        if fault not in self.faults:
            self.faults.append(fault)

    def take(self, done, seconds):
        self.seconds += seconds
        counted = False
        for text in done.stdout.decode("utf-8", "replace").splitlines():
            match = COUNTS.match(text)
            if match:
                counted = True
                self.runs += int(match.group(5))
                self.refused += int(match.group(6))
                self.completed += int(match.group(7))
            elif text.strip():
                self.note(text)
        if done.returncode == 0 and counted:
            return
        said = done.stderr.decode("utf-8", "replace").strip().splitlines()
        if counted and said and re.match(r"^\S+: \d+ faults in \d+ runs$", said[-1]):
            return
        # The piece ended without its counts (the whole example failed, or
        # the sweep itself broke): that is the fault.
        self.note("the sweep ended with %d: %s" % (done.returncode, " ".join(said)[-400:] or "no message"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quayrun", required=True)
    parser.add_argument("--tools", default="", help="codes, comma-separated (default: every row)")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)),
                        help="pieces at a time (default: the CPUs this process may use)")
    parser.add_argument("--table", default=os.path.join(HERE, "CMakeLists.txt"))
    parser.add_argument("--root", default="", help="the folder the rows' examples are under (default: tools/)")
    parser.add_argument("--fields", default=os.path.join(HERE, "sweep_fields.txt"))
    parser.add_argument("--out", default="")
    parser.add_argument("--piece-seconds", type=float, default=PIECE_SECONDS)
    args = parser.parse_args()
    args.quayrun = os.path.abspath(args.quayrun)
    if not os.access(args.quayrun, os.X_OK):
        sys.exit("no quayrun to run at %s" % args.quayrun)
    # The rows name their examples below tools/, two folders above the table.
    root = args.root or os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(args.table)), "..", ".."))
    rows = table_rows(args.table)
    wanted = [c for c in args.tools.split(",") if c]
    unknown = [c for c in wanted if c not in [r[0] for r in rows]]
    if unknown:
        sys.exit("no row for %s in %s" % (", ".join(unknown), args.table))
    rows = [r for r in rows if not wanted or r[0] in wanted]
    out = args.out or scratch_folder(args.jobs)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    began = time.monotonic()
    try:
        tallies = sweep_all(args, rows, {code: os.path.join(root, example) for code, _, example in rows}, out)
    finally:
        if not args.out:
            shutil.rmtree(out, ignore_errors=True)

    failing = []
    for code, _, _ in rows:
        t = tallies[code]
        print("%-6s %6d runs %6d refused %6d completed %5d faults %7.1f s" %
              (code, t.runs, t.refused, t.completed, len(t.faults), t.seconds))
        if t.faults:
            failing.append(code)
    for code in failing:
        for fault in tallies[code].faults:
            print("%s: %s" % (code, fault))
    total = sum(t.runs for t in tallies.values())
    print("field sweep: %d runs in %.0f s" % (total, time.monotonic() - began), flush=True)
    if failing:
        sys.exit("field sweep: faults in %s" % ", ".join("%s (%d)" % (c, len(tallies[c].faults)) for c in failing))


def sweep_all(args, rows, examples, out):
    """Every tool's pieces over the CPUs: a Tally per code."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        timed = {code: pool.submit(timed_whole_run, args.quayrun, code, name, examples[code],
                                   os.path.join(out, "time-" + code)) for code, name, _ in rows}
        work = []
        values = len(field_sweep.ATTACKS)
        for code, name, _ in rows:
            seconds = timed[code].result()
            for first, last, fields in pieces_of(examples[code], seconds, values, args.piece_seconds):
                work.append((fields * values * seconds, code, name, first, last))
        work.sort(reverse=True)
        print("field sweep: %d tools in %d pieces on %d CPUs" % (len(rows), len(work), args.jobs), flush=True)
        futures = {pool.submit(sweep_piece, args, code, name, examples[code], first, last,
                               os.path.join(out, "%s-%d" % (code, first))): code
                   for _, code, name, first, last in work}
        tallies = {code: Tally() for code, _, _ in rows}
        for future in concurrent.futures.as_completed(futures):
            done, seconds = future.result()
            tallies[futures[future]].take(done, seconds)
    return tallies


if __name__ == "__main__":
    main()
