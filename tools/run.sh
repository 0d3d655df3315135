#!/usr/bin/env bash
# Builds the program and starts it.
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${packages[@]}"
# shellcheck disable=SC2119 # its arguments go to CMake, and this build takes none of the script's
configure_and_build
exec "$build/ui/orvelin"
