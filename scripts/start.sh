#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
setup_packages build
setup_build "$LANZHOU_ROOT/build" -DLANZHOU_BUILD_TESTS=OFF -DLANZHOU_BUILD_BENCH=OFF
exec "$LANZHOU_ROOT/build/app/lanzhou-math"
