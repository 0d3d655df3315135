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

/usr/libexec/at-spi-bus-launcher --launch-immediately &
at_exit terminate_and_wait "$!"
# The registry is up once it answers on the accessibility bus.
for _ in $(seq 100); do
    timeout 5 /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")
from gi.repository import Atspi; Atspi.get_desktop(0).get_child_count()' 2>/dev/null && break
    sleep 0.1
done
timeout 150 /usr/bin/python3 "$reader" "$@"
