#!/usr/bin/env bash
# Builds the program and runs every test: the CTest suite (core, windows, smoke test under Xvfb, the
# scale runs), then the Debian package check and the Windows cross-build check.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${packages[@]}"
configure_and_build -DORVELIN_WARNINGS_AS_ERRORS=ON
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
bash "$root/tools/check_package.sh" "$build"
bash "$root/tools/check_windows.sh"
