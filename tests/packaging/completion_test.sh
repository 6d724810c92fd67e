#!/usr/bin/env bash
# The bash completion offers exactly the commands and goals that the built
# lanzhou-math-cli's usage lists, the options on the first word, and nothing
# (not even file names) for values.
#   completion_test.sh COMPLETION_FILE CLI
set -uo pipefail
completion=$1 cli=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# shellcheck source=/dev/null
source "$completion"
[ "$(complete -p lanzhou-math-cli 2>/dev/null)" = "complete -F _lanzhou_math_cli lanzhou-math-cli" ] ||
    fail "the completion is not registered for lanzhou-math-cli"

# What the completion offers after the given words, the last one being typed.
offers() {
    COMP_WORDS=(lanzhou-math-cli "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _lanzhou_math_cli
    printf '%s\n' "${COMPREPLY[@]}" | grep . | sort | tr '\n' ' '
}

usage=$("$cli" --help) || fail "$cli --help failed"
# "  rectangle perimeter|area LENGTH WIDTH": the command, then its goals if
# the second word is in lowercase.
commands=$(sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' <<<"$usage" | sort -u | tr '\n' ' ')
[ -n "$commands" ] || fail "no commands found in the usage"
# shellcheck disable=SC2086 # one word per command
expected_first=$(printf '%s\n' $commands -h --help --version | sort | tr '\n' ' ')
[ "$(offers "")" = "$expected_first" ] || fail "first word: offers '$(offers "")', the usage has '$expected_first'"
[ "$(offers cu)" = "cuboid " ] || fail "'cu' completes to '$(offers cu)'"
[ "$(offers --v)" = "--version " ] || fail "'--v' completes to '$(offers --v)'"

for command in $commands; do
    goals=$(sed -n "s/^  $command \\([a-z|]*\\)\\( .*\\)\\{0,1\\}\$/\\1/p" <<<"$usage" | tr '|' '\n' | grep . | sort | tr '\n' ' ')
    [ "$(offers "$command" "")" = "$goals" ] ||
        fail "after $command: offers '$(offers "$command" "")', the usage has '$goals'"
done
[ "$(offers cuboid s)" = "surface " ] || fail "'cuboid s' completes to '$(offers cuboid s)'"
# Values: nothing is offered, whatever is typed.
[ "$(offers sum 1 "")" = "" ] || fail "a value is offered '$(offers sum 1 "")'"
[ "$(offers circle area "")" = "" ] || fail "a value is offered '$(offers circle area "")'"
[ "$(offers rectangle area 3 "")" = "" ] || fail "a value is offered '$(offers rectangle area 3 "")'"
echo "completion matches the usage: $commands"
