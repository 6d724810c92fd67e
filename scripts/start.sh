#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. It builds into
# build-start/, a folder of its own: build/ is the by-hand build's.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
setup_packages build
build="$LANZHOU_ROOT/build-start"
setup_build "$build" -DLANZHOU_BUILD_TESTS=OFF -DLANZHOU_BUILD_BENCH=OFF
echo "Starting $build/app/lanzhou-math"
exec "$build/app/lanzhou-math"
