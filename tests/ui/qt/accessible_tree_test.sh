#!/usr/bin/env bash
# Runs accessible_tree_test.py against the real program under Xvfb, in a D-Bus session of its own with
# the accessibility bus and its registry started, Qt's accessibility on whatever the desktop says.
# Usage: accessible_tree_test.sh PROGRAM LAYOUT_PROBE AUTHOR_NAME AUTHOR_EMAIL VERSION_MAJOR
set -euo pipefail
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=1
export reader
reader=$(dirname "$0")/accessible_tree_test.py
exec timeout 170 xvfb-run -a -s "-screen 0 1024x768x24" timeout 160 dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    trap "kill $launcher 2>/dev/null || true" EXIT
    # The registry is up once it answers on the accessibility bus.
    for _ in $(seq 100); do
        timeout 5 /usr/bin/python3 -c "import gi; gi.require_version(\"Atspi\", \"2.0\"); \
from gi.repository import Atspi; Atspi.get_desktop(0).get_child_count()" 2>/dev/null && break
        sleep 0.1
    done
    timeout 150 /usr/bin/python3 "$reader" "$@"
' accessible_tree_test "$@"
