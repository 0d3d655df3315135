#!/usr/bin/env bash
# Checks the Windows side from Debian: resources/orvelin.rc compiles with windres and carries the icon and
# the French version block; the calculator core and its tests cross-build with mingw-w64 and every test
# passes under wine; ui/shell_open_windows.cpp compiles. Builds go to build-windows/ (or $1).
set -euo pipefail

out=$(realpath -m "${1:-$(dirname "${BASH_SOURCE[0]}")/../build-windows}")
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source tools/common.sh
triple=x86_64-w64-mingw32

step() { printf '\n== %s\n' "$*"; }
ok() { printf 'ok: %s\n' "$*"; }
fail() { printf 'FAILED: %s\n' "$*" >&2; exit 1; }

install_missing cmake ninja-build python3 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 googletest \
    wine wine64
mkdir -p "$out"

step "resources/orvelin.rc with $triple-windres"
"$triple-windres" --version | head -n1
"$triple-windres" -i resources/orvelin.rc -O res -o "$out/orvelin.res"
# Reads the compiled resources back: each resource's header, then the version tree and the icons.
python3 - "$out/orvelin.res" resources/orvelin.ico <<'PYTHON'
import struct, sys

res = open(sys.argv[1], "rb").read()
ico = open(sys.argv[2], "rb").read()
RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16
FRENCH_FRANCE = 0x040C

def fail(message):
    sys.exit("FAILED: " + message)

def name_or_id(data, offset):
    if struct.unpack_from("<H", data, offset)[0] == 0xFFFF:
        return struct.unpack_from("<H", data, offset + 2)[0], offset + 4
    end = offset
    while struct.unpack_from("<H", data, end)[0]:
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2

def align4(offset):
    return (offset + 3) & ~3

resources = []
offset = 0
while offset < len(res):
    data_size, header_size = struct.unpack_from("<II", res, offset)
    kind, after = name_or_id(res, offset + 8)
    name, after = name_or_id(res, after)
    language = struct.unpack_from("<IHH", res, align4(after))[2]
    if kind != 0:  # a .res file opens with an empty entry
        body = res[offset + header_size:offset + header_size + data_size]
        resources.append((kind, name, language, body))
    offset = align4(offset + header_size + data_size)

for kind, name, language, _ in resources:
    if language != FRENCH_FRANCE:
        fail(f"resource {kind}/{name} has language {language:#06x}, not French (France)")

# The icons: one group named IDI_ICON1 listing each image of orvelin.ico, every image copied as it is.
count = struct.unpack_from("<HHH", ico, 0)[2]
ico_entries = [struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i) for i in range(count)]
groups = [(name, body) for kind, name, _, body in resources if kind == RT_GROUP_ICON]
if [name for name, _ in groups] != ["IDI_ICON1"]:
    fail(f"expected one icon group IDI_ICON1, found {[name for name, _ in groups]}")
group = groups[0][1]
if struct.unpack_from("<HHH", group, 0) != (0, 1, count):
    fail("the icon group does not list the .ico's images")
icons = {name: body for kind, name, _, body in resources if kind == RT_ICON}
for i, (width, height, colours, _, planes, bits, size, image_offset) in enumerate(ico_entries):
    entry = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
    if entry[:7] != (width, height, colours, 0, planes, bits, size):
        fail(f"icon group entry {i} is {entry[:7]}, the .ico has {(width, height, colours, 0, planes, bits, size)}")
    if icons.get(entry[7]) != ico[image_offset:image_offset + size]:
        fail(f"icon image {i} ({width or 256} px) differs from orvelin.ico's")
print(f"icon group IDI_ICON1 with {count} images:", ", ".join(f"{w or 256}x{h or 256}" for w, h, *_ in ico_entries))

def version_node(data, offset):
    length, value_length, text = struct.unpack_from("<HHH", data, offset)
    key, after = name_or_id(data, offset + 6)
    value_start = align4(after)
    value_size = value_length * 2 if text else value_length
    value = data[value_start:value_start + value_size]
    if text:
        value = value.decode("utf-16-le").rstrip("\0")
    children, child = [], align4(value_start + value_size)
    while child < offset + length:
        node, end = version_node(data, child)
        children.append(node)
        child = align4(end)
    return (key, value, children), offset + length

versions = [body for kind, _, _, body in resources if kind == RT_VERSION]
if len(versions) != 1:
    fail(f"expected one VERSIONINFO, found {len(versions)}")
(key, fixed, children), _ = version_node(versions[0], 0)
if key != "VS_VERSION_INFO" or len(fixed) != 52:
    fail("no VS_FIXEDFILEINFO")
(signature, _, file_ms, file_ls, product_ms, product_ls, _, _, file_os, file_type, _, _, _) = struct.unpack("<13I", fixed)
if signature != 0xFEEF04BD:
    fail("bad VS_FIXEDFILEINFO signature")
if (file_ms, file_ls, product_ms, product_ls) != (0x00010000, 0, 0x00010000, 0):
    fail(f"FILEVERSION/PRODUCTVERSION are not 1,0,0,0: {file_ms:#x} {file_ls:#x} {product_ms:#x} {product_ls:#x}")
if (file_os, file_type) != (0x00040004, 1):
    fail(f"FILEOS/FILETYPE are {file_os:#x}/{file_type}, not VOS_NT_WINDOWS32/VFT_APP")
print("FILEVERSION 1,0,0,0  PRODUCTVERSION 1,0,0,0  FILEOS VOS_NT_WINDOWS32  FILETYPE VFT_APP")

blocks = {key: nodes for key, _, nodes in children}
tables = {key: {k: v for k, v, _ in strings} for key, _, strings in blocks.get("StringFileInfo", [])}
expected = {
    "CompanyName": "L'équipe Orvelin",
    "FileDescription": "Calculatrice de plan d'épargne",
    "FileVersion": "1.00",
    "InternalName": "orvelin",
    "LegalCopyright": "Copyright (c) 2026 The Orvelin team, licence MIT",
    "OriginalFilename": "orvelin.exe",
    "ProductName": "Orvelin",
    "ProductVersion": "1.00",
}
if list(tables) != ["040C04E4"]:
    fail(f"expected the one string block 040C04E4, found {list(tables)}")
if tables["040C04E4"] != expected:
    fail(f"block 040C04E4 holds {tables['040C04E4']}")
for k, v in tables["040C04E4"].items():
    print(f'  040C04E4 {k} = "{v}"')
translations = [value for key, value, _ in blocks.get("VarFileInfo", []) if key == "Translation"]
if translations != [struct.pack("<HH", 0x040C, 1252)]:
    fail(f"VarFileInfo Translation is {translations}, not 0x040C, 1252")
print("  VarFileInfo Translation = 0x040c, 1252")
PYTHON
# The same resources as an object file, linked into a small program as CMake links them into orvelin.exe.
"$triple-windres" -i resources/orvelin.rc -O coff -o "$out/orvelin_rc.o"
printf 'int main() { return 0; }\n' >"$out/rc_probe.c"
"$triple-gcc-posix" -o "$out/rc_probe.exe" "$out/rc_probe.c" "$out/orvelin_rc.o"
"$triple-objdump" -h "$out/rc_probe.exe" | grep -q '\.rsrc' || fail "the linked program has no .rsrc section"
ok "orvelin.rc compiles, links, and reads back as written"

step "calculator core and calculator_tests with mingw-w64"
core=$out/core
cmake -S . -B "$core" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVELIN_BUILD_UI=OFF -DORVELIN_BUILD_BENCHMARKS=OFF -DORVELIN_WARNINGS_AS_ERRORS=ON \
    -DORVELIN_GTEST_SOURCE_DIR=/usr/src/googletest >"$core.configure.log" 2>&1 \
    || { cat "$core.configure.log"; fail "configuring the cross-build"; }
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

step "ui/shell_open_windows.cpp with mingw-w64"
if [ -f ui/shell_open_windows.cpp ]; then
    "$triple-g++-posix" -std=c++20 -Wall -Wextra -Wpedantic -Werror -Iui \
        -c ui/shell_open_windows.cpp -o "$out/shell_open_windows.o"
    symbols=$("$triple-nm" "$out/shell_open_windows.o")
    grep -q 'ShellOpen' <<<"$symbols" || fail "shell_open_windows.o defines no ShellOpen"
    grep -q '__imp_ShellExecuteW' <<<"$symbols" || fail "shell_open_windows.o does not call ShellExecuteW"
    ok "shell_open_windows.cpp compiles and calls ShellExecuteW"
else
    echo "ui/shell_open_windows.cpp is not there yet: skipped"
fi

step "all Windows checks passed"
