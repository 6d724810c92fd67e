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

# A fresh copy of the cached root for one test:
#   clean_root_copy DIR           copies the cached root to DIR (made first if
#                                 need be) with /proc and /dev mounted and the
#                                 shared download cache in its apt archives;
#                                 no service may start in it
#   clean_root_mount SOURCE PATH [MOUNT_OPTIONS...]
#                                 SOURCE seen at PATH inside the copy
#   clean_root_run COMMAND...     COMMAND inside the copy, in a clean environment
#   clean_root_release            unmounts everything and removes the copy;
#                                 leaves it (and says so) if anything stays mounted
CLEAN_ROOT=
CLEAN_ROOT_MOUNTS=()

clean_root_copy() {
    local cached
    cached=$(debian_root_path) || return 1
    CLEAN_ROOT=$1
    cp -a "$cached" "$CLEAN_ROOT" || { echo "cannot copy $cached" >&2; return 1; }
    clean_root_mount proc /proc -t proc || return 1
    clean_root_mount /dev /dev --bind || return 1
    mkdir -p "$DEBIAN_ROOT_CACHE/archives/partial"
    clean_root_mount "$DEBIAN_ROOT_CACHE/archives" /var/cache/apt/archives --bind || return 1
    printf '#!/bin/sh\nexit 101\n' >"$CLEAN_ROOT/usr/sbin/policy-rc.d" && chmod 755 "$CLEAN_ROOT/usr/sbin/policy-rc.d"
}

clean_root_mount() {
    local source=$1 point=$CLEAN_ROOT$2
    shift 2
    mkdir -p "$point" && mount "$@" "$source" "$point" || { echo "cannot mount $source at $point" >&2; return 1; }
    CLEAN_ROOT_MOUNTS+=("$point")
}

clean_root_run() {
    chroot "$CLEAN_ROOT" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

clean_root_release() {
    [ -n "$CLEAN_ROOT" ] || return 0
    local i point
    for ((i = ${#CLEAN_ROOT_MOUNTS[@]} - 1; i >= 0; i--)); do
        mountpoint -q "${CLEAN_ROOT_MOUNTS[i]}" && umount -l "${CLEAN_ROOT_MOUNTS[i]}"
    done
    # Never remove a copy through which the host's own folders are still seen.
    for point in "${CLEAN_ROOT_MOUNTS[@]}"; do
        if mountpoint -q "$point"; then
            echo "left $CLEAN_ROOT in place: $point is still mounted" >&2
            return 1
        fi
    done
    rm -rf "$CLEAN_ROOT"
    CLEAN_ROOT=
    CLEAN_ROOT_MOUNTS=()
}
