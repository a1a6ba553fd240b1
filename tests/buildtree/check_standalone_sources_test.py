#!/usr/bin/env python3
"""The standalone-sources check on a small git tree of its own: a source that
leans on an include it does not make fails it, by name; one that includes what
it uses passes; a source no recent commit changed is not compiled.

    check_standalone_sources_test.py <checker> <c++ compiler>
"""
import json
import os
import subprocess
import sys
import tempfile

CHECKER, COMPILER = sys.argv[1], sys.argv[2]

WHOLE = "#include <cmath>\ndouble Whole(double x) { return std::fabs(x); }\n"
# std::vector without <vector>: compiles only after a source that includes it.
LEANING = "int Leaning() { std::vector<int> v{1, 2}; return static_cast<int>(v.size()); }\n"


def git(tree, *args):
    subprocess.run(["git", "-C", tree, "-c", "user.name=t", "-c", "user.email=t@t", *args], check=True,
                   stdout=subprocess.DEVNULL)


def commit(tree, name, text):
    with open(os.path.join(tree, name), "w", encoding="utf-8") as f:
        f.write(text)
    git(tree, "add", name)
    git(tree, "commit", "-q", "-m", name)


def check(tree, commits):
    result = subprocess.run([sys.executable, CHECKER, "--source-root", tree, "--commits", str(commits),
                             "--compile-commands", os.path.join(tree, "compile_commands.json"), "--jobs", "2"],
                            capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def main():
    failures = []
    with tempfile.TemporaryDirectory(prefix="standalone-check-") as tree:
        git(tree, "init", "-q")
        commands = [{"directory": tree, "file": os.path.join(tree, name),
                     "arguments": [COMPILER, "-std=c++20", "-c", name, "-o", name + ".o"]}
                    for name in ("leaning.cpp", "whole.cpp")]
        with open(os.path.join(tree, "compile_commands.json"), "w", encoding="utf-8") as f:
            json.dump(commands, f)
        commit(tree, "leaning.cpp", LEANING)
        commit(tree, "whole.cpp", WHOLE)

        status, output = check(tree, 2)
        if status == 0 or "leaning.cpp does not compile on its own" not in output or "whole.cpp does not" in output:
            failures.append(f"both sources changed: want leaning.cpp refused alone, got {status}:\n{output}")
        if "1 of 2" not in output:
            failures.append(f"both sources changed: want 1 of 2 passed:\n{output}")

        status, output = check(tree, 1)
        if status != 0 or "1 of 1" not in output:
            failures.append(f"only whole.cpp changed: want a pass over 1 source, got {status}:\n{output}")
        if any(os.path.exists(os.path.join(tree, name + ".o")) for name in ("leaning.cpp", "whole.cpp")):
            failures.append("the check wrote an object file")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
