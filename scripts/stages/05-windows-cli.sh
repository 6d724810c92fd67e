#!/usr/bin/env bash
# Cross-builds the Qt-free libraries, lanzhou-math-cli.exe and their tests for
# 64-bit Windows with mingw-w64 (preset "windows-cli", build-windows-cli/) and
# runs the tests under Wine: the unit suites, the CLI's process tests and the
# byte-for-byte comparison with this machine's CLI. Cheap, so it runs first.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
exec bash "$root/scripts/cross_stage.sh" windows-cli
