#!/bin/sh
# Runs a test script (cmake -P) whose outside checkers run through
# OutsideChecks.cmake, and exits 77, which its registration shows as skipped,
# when the script passed yet left a check out for a missing package. Before
# CMake 3.29 a -P script cannot choose its exit code, so the script writes
# each check it left out to the file QB_SKIPPED_CHECKS names.
#   run_check_script.sh <file for the checks left out> <cmake> -D<name>=<value>... -P <script>
set -u
QB_SKIPPED_CHECKS=$1
shift
export QB_SKIPPED_CHECKS
rm -f "$QB_SKIPPED_CHECKS"
"$@"
status=$?
if [ "$status" -eq 0 ] && [ -s "$QB_SKIPPED_CHECKS" ]; then
    echo "Skipped: every other check passed, but these were left out:"
    cat "$QB_SKIPPED_CHECKS"
    status=77
fi
rm -f "$QB_SKIPPED_CHECKS"
exit "$status"
