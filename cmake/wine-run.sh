#!/bin/sh
# Runs a Windows program under Wine with a private prefix:
#   wine-run.sh PREFIX [--dll-path DIR]... [--display] PROGRAM [ARGUMENT...]
# Each --dll-path folder is searched for DLLs after the program's own.
# --display keeps the X display (for windows on a test desktop; a prefix
# first used without one shows no windows later, so give it its own prefix).
# The prefix is made on first use (once, under a lock, when tests start in
# parallel). Wine prints no debug lines, installs no Mono or Gecko, adds no
# desktop menu entries and opens no crash dialog or other window.
set -eu
export WINEPREFIX="$1"
shift
dll_path=
while [ "${1:-}" = --dll-path ]; do
    dll_path="$dll_path${dll_path:+;}Z:$(printf '%s' "$2" | tr / '\\')"
    shift 2
done
[ -z "$dll_path" ] || export WINEPATH="$dll_path"
keep_display=
if [ "${1:-}" = --display ]; then
    keep_display=1
    shift
fi
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
[ -n "$keep_display" ] || unset DISPLAY
unset WAYLAND_DISPLAY
# The programs see a Chinese Windows (ANSI code page 936, where argv would
# hold GBK bytes), while Wine reads the Unix arguments as UTF-8: zh_CN.UTF-8,
# built beside the prefix when the system has not installed it.
locales="$WINEPREFIX-locales"
export LOCPATH="$locales"
export LC_ALL=zh_CN.UTF-8
unset LANG LANGUAGE

wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
if [ ! -f "$WINEPREFIX/.lanzhou-ready" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/.lanzhou-ready" ]; then
            mkdir -p "$locales"
            localedef -i zh_CN -f UTF-8 "$locales/zh_CN.UTF-8" >/dev/null 2>&1 || true
            "$wine" wineboot --init >/dev/null 2>&1
            "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
            touch "$WINEPREFIX/.lanzhou-ready"
        fi
    ) 9>"$WINEPREFIX.lock"
fi
# One server for the whole test run: a client that starts just as a lingering
# server shuts down fails at random. This one stays for a minute after the
# last client; where one already runs, the new one ends at once.
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
"$wineserver" -p60 >/dev/null 2>&1 || true
exec "$wine" "$@"
