#!/usr/bin/env bash
# Fuzzes every fuzz target from a copy of its seed corpus for the given
# seconds (default 60), printing its executions (and per second) and its
# coverage (edges) at the start and the end. The targets and the libraries they exercise are
# built in their own tree (the fuzz preset: the dev build with every library
# instrumented for coverage). With 0 seconds each corpus is only replayed
# once, from the dev build as ./test.sh builds it (no coverage needed); any
# crash, leak or sanitizer report fails.
#   scripts/fuzz.sh [seconds]        JOBS=<n> sets the build parallelism,
#                                    PARALLEL=<n> how many targets run at once (1)
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
if [[ $seconds == 0 ]]; then
  bash scripts/setup.sh dev
  exec ctest --preset dev -R 'Corpus$' -j "${JOBS:-$(nproc)}"
fi
bash scripts/setup.sh fuzz qb_fuzz_targets
build=$root/build/fuzz
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Each target with its input bound (0: libFuzzer's own) and its corpus files,
# from the replay tests CMake registered.
mapfile -t runs < <(ctest --test-dir "$build" -R 'Corpus$' --show-only=json-v1 | python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    env = [v for p in test.get("properties", []) if p["name"] == "ENVIRONMENT" for v in p["value"]]
    bound = [v.split("=", 1)[1] for v in env if v.startswith("QB_FUZZ_MAX_LEN=")]
    print("\t".join([bound[0] if bound else "0"] + test["command"]))')
# One target: its log, findings and summary line in its own work folder.
fuzz_one() {
  local words target name work max_len
  IFS=$'\t' read -r -a words <<<"$1"
  max_len=${words[0]}
  words=("${words[@]:1}")
  target=${words[0]}
  name=$(basename "$target")
  work=$build/fuzz-work/$name
  rm -rf "$work" && mkdir -p "$work/corpus" "$work/findings"
  # Seeds of different folders may share a name: each is copied under its own.
  local i=0 seed
  for seed in "${words[@]:1}"; do cp "$seed" "$work/corpus/$((i++))-$(basename "$seed")"; done
  local found=0
  if ! "$target" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$work/findings/" \
       "$work/corpus" >"$work/log" 2>&1; then
    found=1
  fi
  local start end execs
  start=$(grep -m1 -o 'INITED cov: [0-9]*' "$work/log" | grep -o '[0-9]*$' || echo '?')
  end=$(grep -o 'cov: [0-9]*' "$work/log" | tail -1 | grep -o '[0-9]*$' || echo '?')
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/log" | grep -o '[0-9]*$' || echo '?')
  {
    ((found)) && echo "$name: FINDING, see $work/log and $work/findings/"
    local rate='?'
    [[ $execs =~ ^[0-9]+$ ]] && rate=$((execs / seconds))
    echo "$name: $execs executions ($rate per second), coverage $start -> $end edges"
  } >"$work/summary"
}
parallel=${PARALLEL:-1}
for run in "${runs[@]}"; do
  while (($(jobs -rp | wc -l) >= parallel)); do wait -n || true; done
  fuzz_one "$run" &
done
wait
status=0
for run in "${runs[@]}"; do
  summary=$build/fuzz-work/$(basename "$(cut -f2 <<<"$run")")/summary
  cat "$summary"
  grep -q FINDING "$summary" && status=1
done
exit $status
