#!/usr/bin/env bash
# Builds the Windows program on Debian: orvelin.exe, cross-built with mingw-w64, and its installer
# orvelin-<version>.msi, made with wixl, both in build-windows/ (or $1). Installs mingw-w64, wine (the
# tests run there), msitools and wixl when they are missing. The window tests, the core's and the
# description's are built beside them; tools/check_windows.sh runs them. Arguments after the folder go to
# CMake (the signing options of cmake/Signing.cmake, for one).
set -euo pipefail

out=$(realpath -m "${1:-$(dirname "${BASH_SOURCE[0]}")/../build-windows}")
shift $(($# > 0))
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$root"

install_missing cmake ninja-build python3 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 googletest \
    wine wine64 msitools wixl fonts-liberation

mkdir -p "$out"
cmake -S . -B "$out" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DORVELIN_WARNINGS_AS_ERRORS=ON -DORVELIN_GTEST_SOURCE_DIR=/usr/src/googletest "$@" \
    >"$out/configure.log" 2>&1 || { cat "$out/configure.log"; fail "configuring the Windows build"; }
cmake --build "$out" --parallel "$job_count"
cmake --build "$out" --parallel "$job_count" --target msi
version=$(cache_value "$out" CMAKE_PROJECT_VERSION)
for file in orvelin.exe "orvelin-$version.msi"; do
    [ -f "$out/$file" ] || fail "no $out/$file"
    echo "built: $out/$file ($(stat -c %s "$out/$file") bytes)"
done
