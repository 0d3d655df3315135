#!/usr/bin/env bash
# Builds the program and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${packages[@]}"
configure_and_build
if [ -x "$build/ui/orvelin" ]; then
    exec "$build/ui/orvelin"
fi
echo "The calculation core is built and tested by tools/test.sh; the program's window is not written yet."
