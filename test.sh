#!/usr/bin/env bash
# Installs what is missing, builds the dev preset (sanitizers on) and runs
# every test. Extra arguments go to ctest, e.g. ./test.sh -L F1. JOBS=<n>
# sets the build and test parallelism (default: every core).
set -euo pipefail
cd "$(dirname "$0")"
preset=${QB_PRESET:-dev}
QB_BUILD_TESTS=ON bash scripts/setup.sh "$preset"
ctest --preset "$preset" -j "${JOBS:-$(nproc)}" "$@"
