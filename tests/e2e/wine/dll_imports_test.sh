#!/usr/bin/env bash
# Every .exe and DLL that the Windows program ships imports only DLLs of
# Windows itself or DLLs shipped in the program's folder, so that it starts
# on a PC with nothing else installed.
#   dll_imports_test.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
"${CMAKE:-cmake}" --install "$build" --prefix "$root" >/dev/null
bin="$root/bin"
# Windows' own DLLs (and its API sets), as every Windows 10 and 11 has them.
system='^(advapi32|authz|comdlg32|d3d9|d3d11|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|mpr|msvcrt|netapi32|ole32|oleaut32|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|api-ms-win-[a-z0-9-]+)\.dll$'
shipped=$(find "$bin" -maxdepth 1 -iname '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]')
files=$(find "$root" -iname '*.exe' -o -iname '*.dll')
[ -n "$files" ] || { echo "nothing installed" >&2; exit 1; }
failed=0
while read -r file; do
    while read -r dll; do
        name=$(printf '%s' "$dll" | tr '[:upper:]' '[:lower:]')
        if ! [[ $name =~ $system ]] && ! grep -qxF "$name" <<<"$shipped"; then
            echo "${file#"$root"/} imports $dll, which is neither Windows' nor shipped" >&2
            failed=1
        fi
    done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
done <<<"$files"
for needed in lanzhou-math.exe lanzhou-math-cli.exe platforms/qwindows.dll; do
    [ -f "$bin/$needed" ] || { echo "bin/$needed is not installed" >&2; failed=1; }
done
exit $failed
