#!/usr/bin/env bash
# Runs bench_elemsolver's side-by-side cases as the comparison asks: one
# process pinned to one core, CHOLMOD on Debian's serial OpenBLAS
# (libopenblas0-serial, chosen here through the library path, whatever the
# system's BLAS alternative is) with OpenMP held to one thread.
# Usage: bench/elemsolver/run_side_by_side.sh [core] [bench_elemsolver arguments...]
# (default core 0, the cases "SideBySide/"; e.g. --benchmark_filter='SideBySide/neq:50k').
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
core=${1:-0}
shift || true
bench=${BENCH:-$root/build/release/bench/elemsolver/bench_elemsolver}
serial=/usr/lib/x86_64-linux-gnu/openblas-serial
if [[ ! -e $serial/libblas.so.3 ]]; then
  echo "run_side_by_side.sh: serial OpenBLAS is missing: apt-get install libopenblas0-serial" >&2
  exit 2
fi
args=("$@")
((${#args[@]})) || args=(--benchmark_filter='SideBySide/')
exec env LD_LIBRARY_PATH="$serial${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" OMP_THREAD_LIMIT=1 OMP_NUM_THREADS=1 \
  OPENBLAS_NUM_THREADS=1 taskset -c "$core" "$bench" "${args[@]}"
