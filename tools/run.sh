#!/usr/bin/env bash
# Builds the program and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${packages[@]}"
configure_and_build
exec "$build/ui/orvelin"
