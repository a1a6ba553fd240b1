#!/usr/bin/env python3
"""Compiles, each on its own and for syntax only, the C++ sources that the
last commits changed (renamed and copied ones under their new names).

The presets build in unity batches, where a source may lean on an include or
a using-declaration of the source before it in its batch and then fail in a
build without batches. Such a fault comes in with an edit of the source, so
the sources the recent commits touched are the ones to check: about two
minutes on two cores for a hundred commits, where every source on its own
would take most of an hour.

    scripts/check-standalone-sources.py [--commits N] [--build DIR] [--jobs N]
                                        [--source-root DIR] [--compile-commands FILE]

The sources' compile commands come from a configure of the dev preset
without unity batches in DIR (nothing is built there), or from FILE, a
compile_commands.json of sources in the git tree at --source-root.
"""
import argparse
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def git_environment():
    """This process's environment without git's own variables: inside a hook
    git exports GIT_DIR and GIT_INDEX_FILE, which would point the check at
    another repository than the tree it was given."""
    return {k: v for k, v in os.environ.items() if not k.startswith("GIT_")}


def changed_sources(root, commits):
    """Tracked C++ sources that exist now and that one of the last commits
    added, changed, renamed or copied (under their new names)."""
    out = subprocess.run(
        ["git", "log", "-n", str(commits), "--format=", "--name-only", "-M", "-C", "--diff-filter=AMRC",
         "--", "*.cpp"],
        cwd=root, capture_output=True, text=True, check=True, env=git_environment()).stdout
    names = {line.strip() for line in out.splitlines() if line.strip()}
    return sorted(os.path.join(root, n) for n in names if os.path.isfile(os.path.join(root, n)))


def configure(build):
    subprocess.run(["cmake", "--preset", "dev", "-B", build, "-DCMAKE_UNITY_BUILD=OFF", "-DQB_BUILD_TESTS=ON"],
                   cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    return os.path.join(build, "compile_commands.json")


def read_commands(path):
    with open(path, encoding="utf-8") as f:
        return {os.path.normpath(e["file"]): e for e in json.load(f)}


def syntax_command(entry):
    """The entry's compile command with its object output replaced by a syntax-only check."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    kept = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg == "-o":
            skip = True
            continue
        if arg in ("-MD", "-MMD") or arg.startswith("-MF") or arg.startswith("-MT") or arg.startswith("-MQ"):
            skip = arg in ("-MF", "-MT", "-MQ")
            continue
        kept.append(arg)
    # The compiler cache does not cache syntax checks: call the compiler itself.
    if os.path.basename(kept[0]) == "ccache":
        kept = kept[1:]
    return kept + ["-fsyntax-only"]


def check(entry):
    result = subprocess.run(syntax_command(entry), cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], result.returncode, result.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--commits", type=int, default=100)
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "standalone"))
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("--source-root", default=ROOT)
    parser.add_argument("--compile-commands")
    args = parser.parse_args()

    root = os.path.abspath(args.source_root)
    sources = changed_sources(root, args.commits)
    commands = read_commands(args.compile_commands or configure(args.build))
    # A source no target compiles (a bench left out of this configure) has no command.
    entries = [commands[s] for s in sources if s in commands]
    if sources and not entries:
        print(f"standalone sources: {len(sources)} changed in the last {args.commits} commits, "
              "but none has a compile command: the configure lists none of them", file=sys.stderr)
        return 1
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
        for name, status, errors in pool.map(check, entries):
            if status != 0:
                failed.append(name)
                print(f"{os.path.relpath(name, root)} does not compile on its own:\n{errors}", file=sys.stderr)
    print(f"standalone sources: {len(entries) - len(failed)} of {len(entries)} changed in the last "
          f"{args.commits} commits compile on their own")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
