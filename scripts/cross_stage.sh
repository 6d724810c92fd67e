#!/usr/bin/env bash
# One cross stage of the CI run: configures and builds a cross preset, then
# runs its tests under the preset's emulator.
#   cross_stage.sh PRESET
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build_log.sh"
preset=$1
build="$LANZHOU_ROOT/build-$preset"
configure_preset "$preset" "$build"
build_logged "$build"
cd "$LANZHOU_ROOT"
ctest --preset "$preset" --parallel "$LANZHOU_JOBS" --no-tests=error
