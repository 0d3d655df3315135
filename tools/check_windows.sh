#!/usr/bin/env bash
# Checks the Windows program from Debian, for 64-bit Windows in build-windows/ (or $1), then for 32-bit
# Windows in build-windows-x86/ (or $2). For each: builds orvelin.exe and its installer
# (tools/build_windows.sh); reads the compiled resources back (icon, French version record with the
# project's version and author, manifest naming the program's processor, About picture); checks that the
# executable is one file made for that processor (i386 or x86-64) that needs nothing of mingw's and
# imports nothing that Windows 7 SP1 lacks (tools/check_imports.py); runs the core's, the description's
# and the windows' tests under wine, the windows' under a French and an English regional setting, then
# without the dpi functions of Windows 10 and 8.1, and at 144 dpi; places the windows at 144, 168 and 192
# dpi on small screens where a window manager keeps room for a task bar; drives the real orvelin.exe with
# real X input (tests/ui/win32/end_to_end.sh); and installs, starts and uninstalls the package
# (tools/check_msi.sh). The 32-bit programs run in 32-bit wine prefixes, their window tests in the French
# setting alone and on one small screen: the same code, a second setting or screen would try nothing that
# the 64-bit run has not, where the calling conventions and the widths of 32 bits are tried by every test.
# Use: tools/check_windows.sh [X64_BUILD [X86_BUILD]]; ORVELIN_WINDOWS_ARCHES="x86" (or "x64") checks one.
set -euo pipefail

# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# shellcheck source=tools/wine.sh
source "$root/tools/wine.sh"
cd "$root"

# $1: x64 or x86; $2: the build folder.
check_windows() {
    local out=$2
    bash tools/build_windows.sh --arch="$1" "$out"
    wine_for "$out"
    local triple=$windows_triple
    install_missing xvfb xauth xdotool x11-utils imagemagick openbox

    step "resources of orvelin.exe ($1)"
    # The version and the author credit as CMake has them: the resources must carry exactly these.
    local version company
    version=$(cache_value "$out" CMAKE_PROJECT_VERSION)
    company=$(cache_value "$out" ORVELIN_AUTHOR_NAME)
    "$triple-windres" -i "$out/resources/orvelin.rc" -O res -o "$out/orvelin.res"
    # The icon and the picture are compared with those in resources/, not with the copies beside the script.
    python3 tools/read_windows_resources.py "$out/orvelin.res" resources/orvelin.ico resources/banknote.jpg \
        "$version" "$company"
    ok "the configured resource script holds what it must, version $version, author \"$company\""
    # Windows will not start a program whose own manifest names another processor.
    local processor=amd64
    [ "$1" = x64 ] || processor=x86
    grep -q "processorArchitecture=\"$processor\"" "$out/resources/orvelin.manifest" ||
        fail "the manifest does not name the processor $processor: $(grep processorArchitecture "$out/resources/orvelin.manifest")"
    ok "the manifest names the processor $processor"

    step "orvelin.exe ($1)"
    local exe=$out/orvelin.exe headers dlls subsystem
    # The machine type of the PE header, read from the header itself before objdump, which would only
    # fail on the other architecture's file: i386 is 0x14c, x86-64 0x8664. The window tests are checked
    # too, as they are what runs the windows' code under wine.
    local machine=8664 file
    [ "$1" = x64 ] || machine=014c
    for file in "$exe" "$out/tests/ui/win32/win32_tests.exe"; do
        [ "$(pe_machine "$file")" = "$machine" ] || fail "$file is for the machine 0x$(pe_machine "$file"), not 0x$machine ($1)"
    done
    ok "orvelin.exe and the window tests are for the machine 0x$machine ($1)"
    headers=$("$triple-objdump" -p "$exe")
    dlls=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr '\n' ' ')
    echo "$(stat -c %s "$exe") bytes; imports: $dlls"
    # Linked statically, it needs nothing but Windows itself: no libstdc++, libgcc nor winpthread DLL.
    ! grep -Eiq 'libstdc|libgcc|libwinpthread' <<<"$dlls" || fail "orvelin.exe needs mingw's DLLs: $dlls"
    grep -q 'Subsystem.*Windows GUI' <<<"$headers" || fail "orvelin.exe is not a Windows GUI program"
    # The subsystem version is the oldest Windows the program runs on: 6.1, Windows 7.
    subsystem=$(awk '$1 == "MajorSubsystemVersion" { major = $2 } $1 == "MinorSubsystemVersion" { minor = $2 }
        END { print major "." minor }' <<<"$headers")
    [ "$subsystem" = 6.1 ] || fail "orvelin.exe names subsystem version $subsystem, not 6.1 (Windows 7)"
    "$triple-objdump" -h "$exe" | grep -q '\.rsrc' || fail "orvelin.exe has no resources"
    ok "one GUI executable for Windows 7 (subsystem 6.1) that imports only from Windows"
    # Every function it imports is one of Windows 7 SP1; the later ones are looked up as it runs.
    python3 tools/check_imports.py "$exe" tools/windows7_imports.txt "$triple-objdump" >"$out/imports.txt" ||
        { cat "$out/imports.txt"; fail "orvelin.exe imports what Windows 7 SP1 lacks (list: $out/imports.txt)"; }
    tail -n 1 "$out/imports.txt"
    ok "it starts on Windows 7 SP1 and later: no import newer"

    step "tests under wine ($1, $wine_arch prefix)"
    wine_prefix "$out/wineprefix"
    windows_faces
    start_x_server_for_wine "$out"
    wine_limit=30 wine_run "$out/wine-version.txt" --version && cat "$out/wine-version.txt"
    local tests=$out/tests/ui/win32/win32_tests.exe
    run_tests calculator_tests "$out/tests/calculator/calculator_tests.exe" en_US.UTF-8
    run_tests forms_tests "$out/tests/ui/forms/forms_tests.exe" en_US.UTF-8
    run_tests behaviour_tests "$out/tests/ui/behaviour/behaviour_tests.exe" en_US.UTF-8
    # The x86 windows in the French setting alone: the English one tries the texts, not the processor.
    local second_setting=en_US.UTF-8
    [ "$1" = x64 ] || second_setting=fr_FR.UTF-8
    run_tests win32_tests_fr "$tests" fr_FR.UTF-8
    [ "$1" = x86 ] || run_tests win32_tests_en "$tests" "$second_setting"
    # Once more as on Windows 8.1 and on Windows 7, without the dpi functions they lack, then on a system
    # at 144 dpi (a prefix of its own), where the windows are made at that dpi from the start: their
    # sizes there, and their texts fitting.
    run_tests win32_tests_windows81 "$tests" fr_FR.UTF-8 --dpi-functions=windows81
    run_tests win32_tests_windows7 "$tests" "$second_setting" --dpi-functions=windows7
    local prefix=$WINEPREFIX functions arguments
    dpi_prefix 144
    for functions in windows10 windows81 windows7; do
        arguments=(--gtest_filter='Win32Dpi*:Win32TextFit*')
        [ "$functions" = windows10 ] || arguments+=("--dpi-functions=$functions")
        run_tests "win32_tests_dpi_144_$functions" "$tests" fr_FR.UTF-8 "${arguments[@]}"
    done
    wineserver_stop
    # The x86 windows on one small screen: the others try the placement, not the processor.
    on_small_screen 144 1366x768 30
    if [ "$1" = x64 ]; then
        on_small_screen 144 1366x768 40
        dpi_prefix 192
        on_small_screen 192 1280x1024 40
        # 200 % and 175 % on 1366 × 768 with a 40-pixel bar: neither the main nor the About window fits
        # at its dpi; each is laid out at the largest that fits.
        on_small_screen 192 1366x768 40
        wineserver_stop
        dpi_prefix 168
        on_small_screen 168 1366x768 40
    fi
    wineserver_stop
    export WINEPREFIX=$prefix

    step "the real orvelin.exe with real X input ($1)"
    bash tests/ui/win32/end_to_end.sh "$out"

    step "the installer ($1)"
    bash tools/check_msi.sh "$out"
}

# $1: a Windows executable. Prints the machine type of its PE header, four hexadecimal digits.
pe_machine() {
    python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read()
at = struct.unpack_from("<I", data, 0x3C)[0]
assert data[at:at + 4] == b"PE\0\0"
print("%04x" % struct.unpack_from("<H", data, at + 4)[0])' "$1"
}

# Each suite takes seconds (the windows' tests about 20 s, the longest): two minutes is a hang.
run_tests() {  # $1: name, $2: executable, $3: regional setting, then the executable's arguments
    local log=$out/$1.log
    local status=0
    local started=$SECONDS
    LC_ALL=$3 LANG=$3 wine_limit=120 wine_run "$log" "$2" "${@:4}" || status=$?
    grep -E '^\[(==========|  PASSED  |  FAILED  |  SKIPPED )\]' "$log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 80 "$log"
        # A test that crashed has started and never finished.
        local crashed
        crashed=$(open_test "$log")
        [ -z "$crashed" ] || fail "$1: $crashed crashed, the suite exited with $status after $((SECONDS - started)) s under wine (output: $log)"
        fail "$1 exited with $status under wine (output: $log)"
    fi
    grep -Eq '^\[  PASSED  \] [1-9][0-9]* tests?\.$' "$log" || fail "$1: GoogleTest reports no passed test"
    ! grep -q '^\[  FAILED  \]' "$log" || fail "$1: some tests failed"
    ok "$1 under wine ($3)"
}

# $1: a dpi. Makes a new prefix of the build, set to that dpi, the current one.
dpi_prefix() {
    wine_prefix "$out/wineprefix-$1"
    windows_faces
    wine_limit=30 wine_run "$WINEPREFIX.dpi.log" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
        /v LogPixels /t REG_DWORD /d "$1" /f || fail "the $1 dpi setting could not be written"
    wineserver_wait
}

# The windows placed on small screens where a task bar takes the bottom rows: openbox keeps that room
# (its margins) and takes it off the _NET_WORKAREA that wine's work area comes from. Each on an X server
# and with a wine server of its own, in a subshell that ends both.
on_small_screen() {  # $1: the dpi of the current prefix; $2: the screen, WIDTHxHEIGHT; $3: the bar's height
    local width=${2%x*} height=${2#*x} folder=$out/screen-$1-$2-$3
    mkdir -p "$folder"
    (
        start_x_server_for_wine "$folder" "$2"
        start_openbox "$folder" "$3" 300
        run_tests "win32_tests_work_area_$1_$2_$3" "$out/tests/ui/win32/win32_tests.exe" fr_FR.UTF-8 \
            --gtest_filter='Win32WorkArea*' "--work-area=0,0,$width,$((height - $3))"
    )
}

declare -A builds=([x64]=$(realpath -m "${1:-$root/build-windows}") [x86]=$(realpath -m "${2:-$root/build-windows-x86}"))
for arch in ${ORVELIN_WINDOWS_ARCHES:-x64 x86}; do
    [ -n "${builds[$arch]:-}" ] || fail "no Windows architecture \"$arch\" in ORVELIN_WINDOWS_ARCHES: x64, x86"
    step "Windows $arch, in ${builds[$arch]}"
    started=$SECONDS
    # A subshell for each, so that its X server and wine servers end with it.
    (check_windows "$arch" "${builds[$arch]}")
    echo "Windows $arch checked in $((SECONDS - started)) s"
done

step "all Windows checks passed"
