#!/usr/bin/env bash
# Installs the Debian packages of the given groups that are missing, then
# configures and builds. Sourced by start.sh and test.sh.
#   setup_packages GROUP...    install what is missing (apt-get, as root or via sudo)
#   setup_build DIR [ARGS...]  configure and build into DIR
set -euo pipefail

LANZHOU_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$LANZHOU_ROOT/scripts/build_log.sh"

setup_packages() {
    local missing=() group pkg
    for group in "$@"; do
        while IFS= read -r pkg; do
            dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
        done < <(sed -n "s/^$group: *//p" "$LANZHOU_ROOT/scripts/packages.txt")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing Debian packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    # apt's own lines show what is fetched and set up, so a long first run is never silent.
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

setup_build() {
    local dir=$1; shift
    configure_logged "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    build_logged "$dir"
}
