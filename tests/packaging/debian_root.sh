#!/usr/bin/env bash
# A minimal Debian 12 made by debootstrap, kept outside the checkout and made
# once per key (the suite, the architecture, debootstrap's version), with its
# package lists already fetched. Source it, then
#   debian_root_path        prints the cached root's folder, making it first
#                           (as root; it takes a few minutes and ~200 MiB)
# The cached root is never used directly: each test copies it (clean_root.sh).
DEBIAN_ROOT_SUITE=${DEBIAN_ROOT_SUITE:-bookworm}
DEBIAN_ROOT_MIRROR=${DEBIAN_ROOT_MIRROR:-http://deb.debian.org/debian}
DEBIAN_ROOT_CACHE=${DEBIAN_ROOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lanzhou-math/debian-root}

debian_root_key() {
    printf '%s-%s-debootstrap-%s\n' "$DEBIAN_ROOT_SUITE" "$(dpkg --print-architecture)" \
        "$(dpkg-query -W -f='${Version}' debootstrap)"
}

debian_root_path() {
    local root
    root=$DEBIAN_ROOT_CACHE/$(debian_root_key)
    if [ ! -e "$root/.complete" ]; then
        command -v debootstrap >/dev/null || { echo "debootstrap is not installed" >&2; return 1; }
        mkdir -p "$DEBIAN_ROOT_CACHE"
        # Made beside its place and moved in whole, so that a broken run
        # never leaves a root that looks finished.
        local partial
        partial=$(mktemp -d "$DEBIAN_ROOT_CACHE/.partial.XXXXXX")
        echo "Making a minimal Debian $DEBIAN_ROOT_SUITE in $root (once; a few minutes)" >&2
        if ! debootstrap --variant=minbase "$DEBIAN_ROOT_SUITE" "$partial/root" "$DEBIAN_ROOT_MIRROR" \
            >"$partial/debootstrap.log" 2>&1; then
            tail -20 "$partial/debootstrap.log" >&2
            rm -rf "$partial"
            return 1
        fi
        # The package lists, so that each copy installs without an update;
        # the downloaded .debs are not kept.
        if ! chroot "$partial/root" apt-get update -qq >>"$partial/debootstrap.log" 2>&1; then
            tail -20 "$partial/debootstrap.log" >&2
            rm -rf "$partial"
            return 1
        fi
        chroot "$partial/root" apt-get clean
        touch "$partial/root/.complete"
        rm -rf "$root"
        mv "$partial/root" "$root"
        rm -rf "$partial"
    fi
    echo "$root"
}
