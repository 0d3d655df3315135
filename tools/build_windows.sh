#!/usr/bin/env bash
# Builds the Windows program on Debian: orvelin.exe, cross-built with mingw-w64, and its installer, made
# with wixl: for 64-bit Windows (--arch=x64, the default) orvelin-<version>.msi in build-windows/, for
# 32-bit Windows (--arch=x86) orvelin-<version>-x86.msi in build-windows-x86/, or in the folder given.
# Installs mingw-w64, wine (the tests run there), msitools and wixl when they are missing. The window
# tests, the core's and the description's are built beside them; tools/check_windows.sh runs them.
# Arguments after the folder go to CMake (the signing options of cmake/Signing.cmake, for one).
# Use: tools/build_windows.sh [--arch=x64|x86] [FOLDER [CMAKE_ARGUMENTS...]]
set -euo pipefail

# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
arch=x64
if [[ ${1:-} == --arch=* ]]; then
    arch=${1#--arch=}
    shift
fi
windows_target "$arch"
out=$(realpath -m "${1:-$root/build-windows$windows_suffix}")
shift $(($# > 0))
cd "$root"

install_missing cmake ninja-build python3 "${windows_packages[@]}" googletest wine msitools wixl fonts-liberation

mkdir -p "$out"
cmake -S . -B "$out" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DORVELIN_WARNINGS_AS_ERRORS=ON -DORVELIN_GTEST_SOURCE_DIR=/usr/src/googletest "$@" \
    >"$out/configure.log" 2>&1 || { cat "$out/configure.log"; fail "configuring the Windows build"; }
[ "$(cache_value "$out" ORVELIN_WINDOWS_ARCH)" = "$arch" ] || fail "$out was configured for $(cache_value "$out" ORVELIN_WINDOWS_ARCH), not $arch"
cmake --build "$out" --parallel "$job_count"
cmake --build "$out" --parallel "$job_count" --target msi
version=$(cache_value "$out" CMAKE_PROJECT_VERSION)
for file in orvelin.exe "orvelin-$version$windows_suffix.msi"; do
    [ -f "$out/$file" ] || fail "no $out/$file"
    echo "built: $out/$file ($(stat -c %s "$out/$file") bytes)"
done
