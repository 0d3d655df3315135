#!/usr/bin/env bash
# Runs screen_reader_test.py against the real program with Debian's Orca listening, under Xvfb and
# openbox, in a D-Bus session of its own with the accessibility bus, and with a private home, so that
# no setting of the user's reaches Orca. Orca refuses to start while another Orca of the same user runs
# anywhere on the machine, which it looks for by name: the run has a process namespace of its own, where
# no other is seen.
# Usage: screen_reader_test.sh PROGRAM LAYOUT_PROBE AUTHOR_EMAIL
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/common.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

case "${ORVELIN_SCREEN_READER_STAGE:-}" in
"")
    work=$(mktemp -d)
    at_exit rm -rf "$work"
    start_x_server "$work" 1024x768 170
    start_openbox "$work" 0 170
    namespace=(unshare --pid --fork --mount-proc)
    [ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --pid --fork --mount-proc)
    ORVELIN_SCREEN_READER_STAGE=namespace ORVELIN_SCREEN_READER_WORK=$work timeout -k 5 160 \
        "${namespace[@]}" bash "${BASH_SOURCE[0]}" "$@"
    exit
    ;;
namespace)
    # The same script again inside the D-Bus session, which ends with it.
    ORVELIN_SCREEN_READER_STAGE=session timeout 150 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
    exit
    ;;
esac

work=$ORVELIN_SCREEN_READER_WORK
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/home/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
start_accessibility_bus
speech=$work/speech.log
: >"$speech"
# Orca speaks English, the words the checks look for (its role names); the program keeps the region's.
LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=en timeout -k 5 140 /usr/bin/python3 "$here/orca_speech.py" "$speech" >"$work/orca.log" 2>&1 &
at_exit terminate_and_wait "$!"
status=0
timeout 130 /usr/bin/python3 "$here/screen_reader_test.py" "$@" "$speech" || status=$?
if [ "$status" -ne 0 ]; then
    echo "Orca's own output:" >&2
    tail -n 20 "$work/orca.log" >&2
fi
exit "$status"
