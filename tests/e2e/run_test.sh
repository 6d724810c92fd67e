#!/usr/bin/env bash
# Runs one end-to-end test: a fresh private desktop, the test body under its
# own time bound, and the desktop's end whatever happened.
#   run_test.sh SUITE TEST [SECONDS]
# SUITE names suites/SUITE.sh, TEST one of its test_TEST functions. The
# program is $LANZHOU_E2E_PROGRAM. On a failure the screen is saved as
# $LANZHOU_E2E_ARTIFACTS/SUITE.TEST.png (default: ./e2e-failures).
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
suite=$1 name=$2 limit=${3:-60}

source "$here/session.sh"
trap session_stop EXIT
trap 'exit 143' TERM INT HUP

session_start || exit 1
timeout --kill-after=5 "$limit" bash "$here/test_body.sh" "$suite" "$name"
rc=$?
if [ "$rc" -ne 0 ]; then
    [ "$rc" -eq 124 ] && echo "FAIL: $suite.$name did not finish within its bound of ${limit}s" >&2
    artifacts=${LANZHOU_E2E_ARTIFACTS:-$PWD/e2e-failures}
    mkdir -p "$artifacts" && import -window root "$artifacts/$suite.$name.png" 2>/dev/null &&
        echo "screen saved as $artifacts/$suite.$name.png" >&2
    if [ -s "$SESSION_DIR/app.log" ]; then
        echo "---- program output" >&2
        tail -n 40 "$SESSION_DIR/app.log" >&2
    fi
fi
exit "$rc"
