#!/usr/bin/env bash
# The exit-cleanup list of tools/common.sh as the scripts use it: a script adds commands, starts an X
# server for wine (start_x_server_for_wine of tools/wine.sh, which adds its own), adds more, and ends with
# a status of its own. Every command it added must run once, last added first, the X server must be gone,
# and the script's status kept; a subshell that adds commands runs its own when it ends, not the
# script's; a command that fails does not keep the others from running.
# Usage: exit_cleanup_test.sh
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/common.sh"
work=$(mktemp -d)
at_exit rm -rf "$work"
failures=0
check() {  # $1: what; $2: what was found; $3: what was expected
    if [ "$2" = "$3" ]; then
        echo "ok: $1"
    else
        printf 'FAILED: %s\n  found:    %s\n  expected: %s\n' "$1" "${2//$'\n'/ | }" "${3//$'\n'/ | }"
        failures=$((failures + 1))
    fi
}

# The script under test, in a process of its own. Its wine server is one of a prefix of this test alone.
cat >"$work/script.sh" <<SCRIPT
source "$root/tools/common.sh"
source "$root/tools/wine.sh"
export WINEPREFIX="$work/prefix"
log="$work/ran.txt"
at_exit eval 'echo first >>"\$log"'
(
    at_exit eval 'echo subshell >>"\$log"'
    echo "subshell ends" >>"\$log"
)
start_x_server_for_wine "$work" 640x480
echo "\$x_server_pid" >"$work/server.txt"
at_exit false
at_exit eval 'echo "last, X \$(timeout 5 xdpyinfo >/dev/null 2>&1 && echo up || echo down)" >>"\$log"'
exit 3
SCRIPT
status=0
timeout 60 bash "$work/script.sh" >"$work/script.log" 2>&1 || status=$?
check "the script's own exit status kept" "$status" 3
check "each command once, the subshell's as it ended, the script's last added first" \
    "$(cat "$work/ran.txt" 2>/dev/null)" "subshell ends
subshell
last, X up
first"
# The server's process (timeout, which runs Xvfb), not its display, which another may take at once.
server=$(cat "$work/server.txt" 2>/dev/null || true)
running=no
[ -n "$server" ] && kill -0 "$server" 2>/dev/null && running=yes
check "the X server of start_x_server_for_wine stopped at the end (process ${server:-none})" "$running" no
# One left running is stopped here, so that a failure leaves nothing behind.
[ "$running" = no ] || kill "$server"
[ "$failures" -eq 0 ] || { echo "script output:"; cat "$work/script.log"; exit 1; }
