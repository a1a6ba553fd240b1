#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the
# launcher. Until the launcher exists it lists the programs built.
set -euo pipefail
cd "$(dirname "$0")"
preset=release
bash scripts/setup.sh "$preset"
app=build/$preset/app
if [[ -x $app/QuayBench ]]; then
  exec "$app/QuayBench" "$@"
fi
echo "QuayBench (the launcher) is not built yet. Programs and libraries in $app:"
find "$app" -maxdepth 2 \( -type f -perm -u+x -o -name '*.so' \) -printf '  %P\n' | sort
