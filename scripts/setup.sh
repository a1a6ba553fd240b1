#!/usr/bin/env bash
# Shared set-up of test.sh and run.sh: install missing Debian packages,
# make the locales the tests use, configure and build one preset.
# Usage: scripts/setup.sh <preset> [target...]   JOBS=<n> sets the build
# parallelism (default: every core); without targets the whole preset is
# built. Packages already installed are never upgraded.
set -euo pipefail

preset=${1:?preset name}
shift
targets=("$@")
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

began=$SECONDS
mapfile -t wanted < <(grep -v '^\s*#' "$root/scripts/debian-packages.txt" | sed '/^\s*$/d')
missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends --no-upgrade "${missing[@]}"
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

# Number formatting is tested under a German locale; generate it when we can.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  if [[ $(id -u) -eq 0 ]] && command -v locale-gen >/dev/null; then
    sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen 2>/dev/null || true
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
  fi
fi

cd "$root"
if [[ ! -f build/$preset/build.ninja ]]; then
  echo "First build of the $preset preset: this takes several minutes."
fi
# Debug builds carry full debug information unless QB_DEBUG_INFO names
# another level: CI builds line tables alone (-g1), which the sanitizers'
# reports need, for a tenth less compile time.
debug_info=${QB_DEBUG_INFO:--g}
# One compiler cache for every clone on this machine: paths inside the clone
# are hashed relative to it, so a fresh clone reuses what another built.
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
start=$SECONDS
# QB_BUILD_TESTS=ON|OFF overrides the preset's choice (./test.sh asks for
# the tests of whichever preset it tests).
tests=()
[[ -z ${QB_BUILD_TESTS:-} ]] || tests=(-DQB_BUILD_TESTS="$QB_BUILD_TESTS")
cmake --preset "$preset" -DCMAKE_C_FLAGS_DEBUG="$debug_info" -DCMAKE_CXX_FLAGS_DEBUG="$debug_info" ${tests[@]:+"${tests[@]}"} >/dev/null
configured=$SECONDS
cmake --build --preset "$preset" -j "${JOBS:-$(nproc)}" ${targets[@]:+--target "${targets[@]}"}
echo "setup.sh: packages and locales in $((start - began)) s, $preset configured in $((configured - start)) s, built in $((SECONDS - configured)) s"
