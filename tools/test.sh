#!/usr/bin/env bash
# Builds the program and runs every test: the layout of the sources and shellcheck of the scripts, the
# Debian package check, the Windows cross-build check (x64 and x86), a second build compared byte for
# byte with the first, a signed Windows build of each, the whole suite again under ASan and UBSan
# (clang), each fuzz target of the core for a short while (ORVELIN_FUZZ_SECONDS, 30 by default), the
# CTest suite of this build (core, windows, the end-to-end test under Xvfb, the scale runs), and last a build
# with another author, with the values CMake must refuse.
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${packages[@]}"
bash "$root/tools/check_format.sh"
configure_and_build -DORVELIN_WARNINGS_AS_ERRORS=ON
bash "$root/tools/check_package.sh" "$build"
bash "$root/tools/check_windows.sh"
bash "$root/tools/check_reproducible.sh" "$build" "$root/build-windows" "$root/build-windows-x86"
bash "$root/tools/check_signing.sh" "$root/build-windows"
bash "$root/tools/check_signing.sh" "$root/build-windows-x86"
bash "$root/tools/sanitize.sh"
bash "$root/tools/fuzz.sh" "${ORVELIN_FUZZ_SECONDS:-30}"
ctest --test-dir "$build" --output-on-failure --parallel "$job_count"
bash "$root/tools/check_author.sh"
