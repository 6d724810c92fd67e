#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test:
# the sanitizer and fuzzing stages first, then the main suite (unit, GUI,
# end-to-end and packaging tests), whose ctest summary closes the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
setup_packages build test
for stage in "$LANZHOU_ROOT"/scripts/stages/*.sh; do
    [ -e "$stage" ] || continue
    echo "== $(basename "$stage" .sh)"
    bash "$stage"
done
build="$LANZHOU_ROOT/build-test"
setup_build "$build" -DLANZHOU_WERROR=ON
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
