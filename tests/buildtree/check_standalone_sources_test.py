#!/usr/bin/env python3
"""The standalone-sources check on a small git tree of its own: a source that
leans on an include it does not make fails it, by name, also after it was
edited and moved; one that includes what it uses passes; a source no recent
commit changed is not compiled; changed sources none of which has a compile
command fail the check. Run again with GIT_DIR and, apart, GIT_INDEX_FILE
exported towards an outer repository (as git exports them inside a hook),
the test and the check leave that repository as it was.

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
# Set by the outer run for the runs under an exported git variable.
INNER = "QB_STANDALONE_TEST_INNER"


def clean_environment():
    return {k: v for k, v in os.environ.items() if not k.startswith("GIT_")}


def git(tree, *args, capture=False):
    done = subprocess.run(["git", "-C", tree, "-c", "user.name=t", "-c", "user.email=t@t", *args], check=True,
                          stdout=subprocess.PIPE if capture else subprocess.DEVNULL, env=clean_environment())
    return done.stdout


def write(tree, name, text):
    path = os.path.join(tree, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def commit(tree, name, text):
    write(tree, name, text)
    git(tree, "add", name)
    git(tree, "commit", "-q", "-m", name)


def write_commands(tree, names):
    commands = [{"directory": tree, "file": os.path.join(tree, name),
                 "arguments": [COMPILER, "-std=c++20", "-c", name, "-o", name + ".o"]} for name in names]
    with open(os.path.join(tree, "compile_commands.json"), "w", encoding="utf-8") as f:
        json.dump(commands, f)


def check(tree, commits):
    # The check inherits this process's environment: under the outer run it
    # sees the exported git variable and must not follow it.
    result = subprocess.run([sys.executable, CHECKER, "--source-root", tree, "--commits", str(commits),
                             "--compile-commands", os.path.join(tree, "compile_commands.json"), "--jobs", "2"],
                            capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def checks():
    failures = []
    with tempfile.TemporaryDirectory(prefix="standalone-check-") as tree:
        git(tree, "init", "-q")
        write_commands(tree, ["leaning.cpp", "whole.cpp"])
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

        # Edited and moved in one commit: checked under its new name.
        os.makedirs(os.path.join(tree, "kit"))
        git(tree, "mv", "leaning.cpp", "kit/leaning.cpp")
        write(tree, "kit/leaning.cpp", LEANING + "int Other() { return 2; }\n")
        git(tree, "commit", "-q", "-am", "move")
        write_commands(tree, ["kit/leaning.cpp", "whole.cpp"])
        status, output = check(tree, 1)
        if status == 0 or "kit/leaning.cpp does not compile on its own" not in output:
            failures.append(f"a moved source: want kit/leaning.cpp refused by name, got {status}:\n{output}")

        # Sources changed, but the configure gives none of them a command.
        write_commands(tree, ["elsewhere.cpp"])
        status, output = check(tree, 2)
        if status == 0 or "none has a compile command" not in output:
            failures.append(f"no compile command for any changed source: want a failure, got {status}:\n{output}")
    return failures


def repository_state(tree):
    """What a stray git command would change: the refs, the index and the work tree."""
    return (git(tree, "for-each-ref", capture=True), git(tree, "log", "--all", "--format=%H", capture=True),
            git(tree, "ls-files", "--stage", capture=True), git(tree, "status", "--porcelain", capture=True))


def under_exported_git_variables():
    """Runs this test again with each of git's hook variables pointing at an outer repository."""
    failures = []
    with tempfile.TemporaryDirectory(prefix="standalone-outer-") as outer:
        git(outer, "init", "-q")
        commit(outer, "kept.txt", "the outer repository's own file\n")
        before = repository_state(outer)
        for name, value in (("GIT_DIR", os.path.join(outer, ".git")),
                            ("GIT_INDEX_FILE", os.path.join(outer, ".git", "index"))):
            env = dict(os.environ, **{name: value, INNER: "1"})
            done = subprocess.run([sys.executable, __file__, CHECKER, COMPILER], env=env, capture_output=True,
                                  text=True)
            if done.returncode != 0:
                failures.append(f"with {name} exported the checks failed:\n{done.stdout}{done.stderr}")
            if repository_state(outer) != before:
                failures.append(f"with {name} exported the outer repository changed")
    return failures


def main():
    failures = checks()
    if not os.environ.get(INNER):
        failures += under_exported_git_variables()
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
