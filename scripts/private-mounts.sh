#!/bin/sh
# Runs a command as root of a private user and mount namespace, where it may
# mount over folders (hide a build folder behind an empty tmpfs) without
# changing what any other process sees.
#   private-mounts.sh <program> [argument]...
# The program's exit status is the script's. Exit 77 (skipped) when the
# system gives no such namespace (unshare --user --map-root-user --mount
# fails); under CI (QUAY_CI=1) that is a failure.
set -eu
if ! unshare --user --map-root-user --mount true 2>/dev/null; then
    if [ "${QUAY_CI:-}" = 1 ]; then
        echo "no private mount namespace (unshare --user --map-root-user --mount fails), and CI must run this check"
        exit 1
    fi
    echo "no private mount namespace (unshare --user --map-root-user --mount fails): skipped"
    exit 77
fi
exec unshare --user --map-root-user --mount "$@"
