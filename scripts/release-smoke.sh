#!/usr/bin/env bash
# Runs every built tool of a build tree as a user first meets it: quayrun
# <CODE> on a fresh, empty work folder (the tool's defaults). Each run must
# exit 0 and leave its data file and result file, and every drawing it
# writes must pass the ezdxf audit. A few tools differ: the ice load (BHZ)
# keeps no files, the pile section checks (PHC, DGZ) keep no result, and the
# six-point hoisting (LDD) asks for the pile's lifting points before its
# first calculation, so it runs on its committed example.
#   scripts/release-smoke.sh <build folder> [scratch folder]
# The tools are the rows of the launcher's tool table (printed by the
# build's tooltable, which this builds) whose plug-in the build holds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:?build folder}" && pwd)
scratch=${2:-$build/release-smoke}
app=$build/app
ezdxf_check=$root/platform/calcframe/drawing/tests/ezdxf_check.py
# The python3 the build found for its outside checks (QB_SYSTEM_PYTHON:
# Debian's, which carries python3-ezdxf, before any other on PATH).
python=$(sed -n 's/^QB_SYSTEM_PYTHON:FILEPATH=//p' "$build/CMakeCache.txt")

# The files a first run leaves (default: a data file and a result file),
# and the example folders run in place of a fresh one.
declare -A leaves=([BHZ]="" [PHC]="dat" [DGZ]="dat")
declare -A example=([LDD]=$root/tools/pilehoist/tests/fixtures/ldd-default)

cmake --build "$build" --target tooltable >/dev/null
rm -rf "$scratch"
mkdir -p "$scratch"
failures=0
tools=0
while read -r code module _; do
  [[ -f $app/$module ]] || continue
  tools=$((tools + 1))
  work=$scratch/$code
  mkdir -p "$work"
  [[ -n ${example[$code]:-} ]] && cp "${example[$code]}"/* "$work"/
  problems=()
  if ! "$app/quayrun" "$code" "$work" >"$scratch/$code.log" 2>&1; then
    problems+=("quayrun failed: $(tail -n 3 "$scratch/$code.log" | tr '\n' ' ')")
  fi
  kinds=${leaves[$code]-dat res}
  [[ $kinds == *dat* ]] && ! compgen -G "$work/*.dat" >/dev/null && problems+=("no data file")
  [[ $kinds == *res* ]] && ! compgen -G "$work/*.res" >/dev/null && problems+=("no result file")
  for figure in "$work"/*.dxf; do
    [[ -e $figure ]] || continue
    if ! report=$("$python" "$ezdxf_check" "$figure" --types= --texts= 2>&1); then
      problems+=("$(basename "$figure"): $report")
    fi
  done
  if ((${#problems[@]})); then
    failures=$((failures + 1))
    printf 'release-smoke: %s (%s): %s\n' "$code" "$module" "${problems[*]}" >&2
  else
    echo "release-smoke: $code ok ($(cd "$work" && ls | tr '\n' ' '))"
  fi
done < <("$build/tools/tooltable")

if ((tools == 0)); then
  echo "release-smoke: no tool is built in $app" >&2
  exit 1
fi
echo "release-smoke: $((tools - failures)) of $tools tools ran clean"
((failures == 0))
