#!/usr/bin/env bash
# Builds the program and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${packages[@]}"
configure_and_build -DORVELIN_WARNINGS_AS_ERRORS=ON
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
