#!/usr/bin/env bash
# Runs accessible_tree_test.py against the real program under Xvfb, in a D-Bus session of its own with
# the accessibility bus and its registry started, Qt's accessibility on whatever the desktop says.
# Usage: accessible_tree_test.sh PROGRAM LAYOUT_PROBE AUTHOR_NAME AUTHOR_EMAIL VERSION_MAJOR
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/common.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=1
reader=$(dirname "${BASH_SOURCE[0]}")/accessible_tree_test.py

if [ -z "${ORVELIN_ACCESSIBLE_TREE_SESSION:-}" ]; then
    work=$(mktemp -d)
    at_exit rm -rf "$work"
    start_x_server "$work" 1024x768 170
    # The same script again inside the D-Bus session, which ends with it.
    ORVELIN_ACCESSIBLE_TREE_SESSION=1 timeout 160 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
    exit
fi

start_accessibility_bus
timeout 150 /usr/bin/python3 "$reader" "$@"
