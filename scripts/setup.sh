#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds.
# Sourced by start.sh and test.sh.
#   setup_packages GROUP...      install what the groups need and is missing:
#                                "build" is debian/control's Build-Depends
#                                without the test-only ones (<!nocheck>),
#                                "test" all of them and the tools of
#                                scripts/ci-tools.control
#   setup_package_list GROUP...  print the packages that would be installed
#                                and the download size, installing nothing
#   setup_build DIR [ARGS...]    configure and build into DIR
# The host is changed as little as can be: only missing packages are added,
# never one that would upgrade or remove an installed package, and no
# architecture is added; the list and
# the download size are printed first; and what was added is marked as
# automatically installed, so that `apt autoremove` takes it off again.
set -euo pipefail

LANZHOU_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$LANZHOU_ROOT/scripts/build_log.sh"

# control_field FILE FIELD: the field's value from a deb822 file, its lines
# joined and comments left out.
control_field() {
    awk -v field="$2" '
        /^#/ { next }
        /^[^ \t]/ { taking = (tolower(substr($0, 1, length(field) + 1)) == tolower(field) ":") }
        taking { sub("^" field ":", ""); printf "%s ", $0 }' "$1" | tr -s ' \t' ' ' | sed 's/^ //; s/[ ,]*$//'
}

# The relations a group needs, as one comma-separated list for apt-get satisfy.
group_relations() {
    local group relations=()
    for group in "$@"; do
        case $group in
        build | test) relations+=("$(control_field "$LANZHOU_ROOT/debian/control" Build-Depends)") ;;&
        test) relations+=("$(control_field "$LANZHOU_ROOT/scripts/ci-tools.control" Depends)") ;;
        build) ;;
        *) echo "setup.sh: no package group '$group'" >&2; return 1 ;;
        esac
    done
    local IFS=,
    echo "${relations[*]}"
}

# The build profile: without the test group, the test-only packages stay out.
group_profile() {
    local group
    for group in "$@"; do [ "$group" = test ] && return 0; done
    echo "-Pnocheck"
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "Needs root or sudo: $*" >&2
        return 1
    fi
}

# apt-get's plan for the groups, simulated: "Inst NAME [OLD] (NEW ...)" lines,
# OLD present when an installed package would change version.
apt_plan() {
    local relations profile
    relations=$(group_relations "$@") || return 1
    profile=$(group_profile "$@")
    # shellcheck disable=SC2086
    apt-get -s -q --no-install-recommends $profile satisfy "$relations" 2>&1
}

setup_package_list() {
    local plan new size profile
    plan=$(apt_plan "$@") || { echo "$plan" >&2; return 1; }
    new=$(sed -n 's/^Inst \([^ ]*\) (.*/\1/p' <<<"$plan")
    if [ -z "$new" ]; then
        echo "All the Debian packages of the groups $* are installed."
        return 0
    fi
    profile=$(group_profile "$@")
    # shellcheck disable=SC2086
    size=$(apt-get -q --no-install-recommends --print-uris $profile satisfy "$(group_relations "$@")" 2>/dev/null |
        awk -F"' " '/^'"'"'/ {split($2, f, " "); sum += f[2]} END {printf "%.1f MiB", sum / 1048576}')
    echo "To install for $*: $(wc -l <<<"$new") Debian packages, $size to download:"
    fmt -w 100 <<<"$(tr '\n' ' ' <<<"$new")" | sed 's/^/  /'
}

setup_packages() {
    local plan changed new
    # The package lists are refreshed only when something is missing (or
    # cannot be found in lists that may be old).
    if ! plan=$(apt_plan "$@") || grep -q '^Inst ' <<<"$plan"; then
        as_root apt-get update -qq
        plan=$(apt_plan "$@") || { echo "$plan" >&2; return 1; }
    fi
    # An installed package that would change version or go: refuse, and say
    # which, rather than change the machine beyond what was asked.
    changed=$(grep -E '^(Inst [^ ]* \[|Remv )' <<<"$plan" || true)
    if [ -n "$changed" ]; then
        echo "Installing the packages of $* would change installed packages:" >&2
        echo "$changed" >&2
        echo "Refusing: upgrade or install those by hand first, then run this again." >&2
        return 1
    fi
    new=$(sed -n 's/^Inst \([^ ]*\) (.*/\1/p' <<<"$plan")
    [ -z "$new" ] && return 0
    setup_package_list "$@"
    local relations profile
    relations=$(group_relations "$@")
    profile=$(group_profile "$@")
    # apt's own lines show what is fetched and set up, so a long first run is never silent.
    # shellcheck disable=SC2086
    as_root env DEBIAN_FRONTEND=noninteractive apt-get satisfy -y --no-install-recommends $profile "$relations"
    # What this added, and nothing else, goes when nothing needs it any more.
    # shellcheck disable=SC2086
    as_root apt-mark auto $new >/dev/null
    echo "Marked as automatically installed: $(wc -w <<<"$new") packages; 'apt autoremove' takes them off again."
}

setup_build() {
    local dir=$1; shift
    configure_logged "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    build_logged "$dir"
}
