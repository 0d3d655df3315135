#!/usr/bin/env bash
# Checks the Windows side from Debian: the resource script CMake configures from resources/orvelin.rc.in
# compiles with windres and carries the icon and the French version block, with the project's version and
# author credit; the calculator core and its tests cross-build with mingw-w64 and every test passes under
# wine; ui/qt/shell_open_windows.cpp compiles. Builds go to build-windows/ (or $1).
set -euo pipefail

out=$(realpath -m "${1:-$(dirname "${BASH_SOURCE[0]}")/../build-windows}")
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source tools/common.sh
triple=x86_64-w64-mingw32

install_missing cmake ninja-build python3 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 googletest \
    wine wine64
mkdir -p "$out"

step "configure the cross-build of the core with mingw-w64"
core=$out/core
cmake -S . -B "$core" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVELIN_BUILD_UI=OFF -DORVELIN_BUILD_BENCHMARKS=OFF -DORVELIN_WARNINGS_AS_ERRORS=ON \
    -DORVELIN_GTEST_SOURCE_DIR=/usr/src/googletest >"$core.configure.log" 2>&1 \
    || { cat "$core.configure.log"; fail "configuring the cross-build"; }
# The version and the author credit as CMake has them: the resources must carry exactly these.
version=$(cache_value "$core" CMAKE_PROJECT_VERSION)
company=$(cache_value "$core" ORVELIN_AUTHOR_NAME)
rc=$core/resources/orvelin.rc
[ -f "$rc" ] || fail "configuring did not write $rc"
ok "configured $core: version $version, author \"$company\""

step "the configured orvelin.rc with $triple-windres"
"$triple-windres" --version | head -n1
"$triple-windres" -i "$rc" -O res -o "$out/orvelin.res"
# Reads the compiled resources back; the icon is compared with the one in resources/, not with the copy
# beside the configured script.
python3 tools/read_windows_resources.py "$out/orvelin.res" resources/orvelin.ico "$version" "$company"
# The same resources as an object file, linked into a small program as CMake links them into orvelin.exe.
"$triple-windres" -i "$rc" -O coff -o "$out/orvelin_rc.o"
printf 'int main() { return 0; }\n' >"$out/rc_probe.c"
"$triple-gcc-posix" -o "$out/rc_probe.exe" "$out/rc_probe.c" "$out/orvelin_rc.o"
"$triple-objdump" -h "$out/rc_probe.exe" | grep -q '\.rsrc' || fail "the linked program has no .rsrc section"
ok "orvelin.rc compiles, links, and reads back as written"

step "calculator core and calculator_tests with mingw-w64"
cmake --build "$core" --parallel
tests_exe=$core/tests/calculator/calculator_tests.exe
[ -f "$tests_exe" ] || fail "no $tests_exe"
file "$tests_exe"
# Linked statically, it imports only from Windows itself: no libstdc++, libgcc nor winpthread DLL.
dlls=$("$triple-objdump" -p "$tests_exe" | sed -n 's/^\s*DLL Name: //p' | tr '\n' ' ')
echo "imports: $dlls"
! grep -Eiq 'libstdc|libgcc|libwinpthread' <<<"$dlls" || fail "calculator_tests.exe needs mingw's DLLs: $dlls"

step "calculator_tests.exe under wine"
export WINEPREFIX=$out/wineprefix WINEDEBUG=-all WINEARCH=win64
# No Mono nor Gecko: their installers would ask through a window, and the tests need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
# A console program needs no display; without one wine opens no window either.
unset DISPLAY WAYLAND_DISPLAY
wine --version
wineboot -i >"$out/wineboot.log" 2>&1 || { cat "$out/wineboot.log"; fail "wineboot could not make $WINEPREFIX"; }
set +e
wine "$tests_exe" >"$out/wine_tests.log" 2>&1
status=$?
set -e
# wineserver lingers a few seconds after its last program: wait for it so that nothing is left running.
wineserver -w
tr -d '\r' <"$out/wine_tests.log" >"$out/wine_tests.txt"
grep -E '^\[(==========|  PASSED  |  FAILED  |  SKIPPED )\]' "$out/wine_tests.txt" || true
[ $status -eq 0 ] || { cat "$out/wine_tests.txt"; fail "calculator_tests.exe exited with $status under wine"; }
grep -Eq '^\[  PASSED  \] [1-9][0-9]* tests?\.$' "$out/wine_tests.txt" || fail "GoogleTest reports no passed test"
! grep -q '^\[  FAILED  \]' "$out/wine_tests.txt" || fail "some tests failed"
ok "every calculator test passes under wine (full output: $out/wine_tests.txt)"

step "ui/qt/shell_open_windows.cpp with mingw-w64"
shell_open=ui/qt/shell_open_windows.cpp
[ -f "$shell_open" ] || fail "no $shell_open"
"$triple-g++-posix" -std=c++20 -Wall -Wextra -Wpedantic -Werror -I"$(dirname "$shell_open")" \
    -c "$shell_open" -o "$out/shell_open_windows.o"
symbols=$("$triple-nm" "$out/shell_open_windows.o")
grep -q 'ShellOpen' <<<"$symbols" || fail "shell_open_windows.o defines no ShellOpen"
grep -q '__imp_ShellExecuteW' <<<"$symbols" || fail "shell_open_windows.o does not call ShellExecuteW"
ok "shell_open_windows.cpp compiles and calls ShellExecuteW"

step "all Windows checks passed"
