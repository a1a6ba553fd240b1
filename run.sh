#!/usr/bin/env bash
# Installs what is missing, builds the release preset (JOBS=<n> sets the
# build parallelism) and starts the launcher (under a display; without one
# it says how to get a virtual one).
set -euo pipefail
cd "$(dirname "$0")"
preset=release
# Said before the build, not after it.
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
  echo "No display for QuayBench. Run it under a virtual one: xvfb-run -a ./run.sh" >&2
  exit 1
fi
bash scripts/setup.sh "$preset"
app=build/$preset/app
if [[ -x $app/QuayBench ]]; then
  exec "$app/QuayBench" "$@"
fi
echo "QuayBench (the launcher) is not built yet. Programs and libraries in $app:"
find "$app" -maxdepth 2 \( -type f -perm -u+x -o -name '*.so' \) -printf '  %P\n' | sort
