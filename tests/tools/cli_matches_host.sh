#!/usr/bin/env bash
# Runs every command line of a case file through two builds of
# lanzhou-math-cli, the build machine's and a cross-built one (under its
# emulator), and fails on the first case whose stdout, stderr or exit status
# differ in a single byte.
#   cli_matches_host.sh CASES HOST_CLI CROSS_COMMAND...
set -uo pipefail
cases=$1 host=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {  # run NAME COMMAND... : output in $work/NAME.{out,err,status}
    local name=$1
    shift
    "$@" >"$work/$name.out" 2>"$work/$name.err"
    echo $? >"$work/$name.status"
}

compared=0
while IFS= read -r line; do
    [[ -z $line || $line == \#* ]] && continue
    # The extra "|" keeps a last empty field.
    IFS='|' read -r -a args <<<"$line|"
    run host "$host" "${args[@]}"
    run cross "$@" "${args[@]}"
    for part in status out err; do
        if ! cmp -s "$work/host.$part" "$work/cross.$part"; then
            echo "differs in $part: $line" >&2
            echo "  build machine: $(od -An -c "$work/host.$part" | tr -s ' \n' ' ' | head -c 200)" >&2
            echo "  cross build:   $(od -An -c "$work/cross.$part" | tr -s ' \n' ' ' | head -c 200)" >&2
            exit 1
        fi
    done
    compared=$((compared + 1))
done <"$cases"
if [ "$compared" -eq 0 ]; then
    echo "no case read from $cases" >&2
    exit 1
fi
echo "$compared command lines gave the same bytes"
