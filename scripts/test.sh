#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
setup_packages build test
build="$LANZHOU_ROOT/build-test"
setup_build "$build" -DLANZHOU_WERROR=ON
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
