#!/usr/bin/env bash
# Cross-builds the program, lanzhou-math-cli.exe and their tests for 64-bit
# Windows (preset "windows-gui", build-windows-gui/) against Qt for Windows,
# which scripts/windows_qt.sh builds once from Debian's sources into a cache,
# and runs the tests under Wine: the unit and GUI suites, the CLI's
# byte-for-byte comparison with this machine's, what the shipped files
# import, and the installer installed, run and uninstalled on a test desktop.
# Then makes the installer and the zip (cpack).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../build_log.sh"
# First, with Ninja's progress shown: configuring only reads the cache.
bash "$LANZHOU_ROOT/scripts/windows_qt.sh" >/dev/null
bash "$LANZHOU_ROOT/scripts/cross_stage.sh" windows-gui
cd "$LANZHOU_ROOT"
cpack --preset windows-gui >build-windows-gui/cpack.log 2>&1 ||
    { tail -40 build-windows-gui/cpack.log >&2; echo "cpack failed" >&2; exit 1; }
ls -l build-windows-gui/lanzhou-math-*-win64.exe build-windows-gui/lanzhou-math-*-win64.zip
