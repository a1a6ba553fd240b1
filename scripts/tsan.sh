#!/usr/bin/env bash
# Builds the test executables of the threaded code in the tsan preset (the
# dev build with ThreadSanitizer) and runs their suites: the stability
# search (S08-B), the moving-load sweep (S28-B) and the crane walk (S30-B).
# A report of ThreadSanitizer fails its suite. Extra arguments go to ctest.
# JOBS=<n> sets the build and test parallelism (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
# What those labels run. A suite whose executable is missing here fails as
# <executable>_NOT_BUILT instead of being left out.
targets=(StabilityArcCoreTests MovingLoadBeamCoreTests ElasticBedBeamCoreTests ElemSolverTests djlrun)
bash scripts/setup.sh tsan "${targets[@]}"
ctest --preset tsan -L '^S(08|28|30)-B$' -j "${JOBS:-$(nproc)}" "$@"
