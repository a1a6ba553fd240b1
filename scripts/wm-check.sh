#!/bin/sh
# Runs a Qt program on a private X server with a window manager (Xvfb and
# openbox), as a user's desktop runs it, so that a test can read what the
# window manager does with its windows (stacking, owners).
#   wm-check.sh <program> [argument]...
# The program's exit status is the script's. Exit 77 (skipped) when Xvfb,
# openbox or xprop is not installed; under CI (QUAY_CI=1) that is a failure.
set -eu
for tool in Xvfb openbox xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        if [ "${QUAY_CI:-}" = 1 ]; then
            echo "$tool not installed, and CI must run this check"
            exit 1
        fi
        echo "$tool not installed: skipped"
        exit 77
    fi
done
work=$(mktemp -d)
server=
manager=
cleanup() {
    [ -n "$manager" ] && kill "$manager" 2>/dev/null || true
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
        echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1
    fi
    sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY
openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
# The window manager is up once it owns the root window's check window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$manager" 2>/dev/null; then
        echo "openbox did not start:"; cat "$work/openbox.log"; exit 1
    fi
    sleep 0.1
done
status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit $status
