#!/usr/bin/env bash
# The body of one end-to-end test, run by run_test.sh inside its session.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/session.sh"
source "$here/drive.sh"
source "$here/suites/$1.sh"
[ -n "${E2E_TRACE:-}" ] && set -x
"test_$2"
