#!/usr/bin/env bash
# Starts the program on a Wayland desktop that has no X server at all: Debian's weston on its headless
# back end, with no XWayland and no DISPLAY, and Qt's wayland platform. The main window must map with
# the client area its description gives, its title "Orvelin", and the application id that names its
# desktop entry, which docks and task bars use to find its name and icon.
#
# What the window tells the compositor is read from the program's own Wayland protocol log
# (WAYLAND_DEBUG=1, written by libwayland for every request sent and event received): the title and
# application id it sets, the buffer it commits once configured and whether weston then puts the surface
# on its output (wl_surface.enter). A screenshot would show the pixels but not the application id, and
# weston's screenshooter needs the debug protocols turned on; the log gives all of it, exactly. Qt draws
# its own title bar into the same buffer on compositors that draw none, as weston does, and its size is
# Qt's choice: without it (QT_WAYLAND_DISABLE_WINDOWDECORATION, as under a compositor that draws the
# title bars) the committed buffer is the client area alone.
# Usage: wayland_end_to_end.sh PROGRAM LAYOUT_PROBE WAYLAND_LOG_READER
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/common.sh"
program=$1
expected_size=$("$2" Form1 | tr ' ' x)
reader=$3
expected="title=Orvelin app_id=org.orvelin.Orvelin size=$expected_size on_output=yes"

command -v weston >/dev/null || { echo "FAILED: weston is not installed (Debian's weston package)"; exit 1; }

# Weston's socket and lock go to a runtime folder of this run only, which it wants private.
runtime=$(mktemp -d)
at_exit rm -rf "$runtime"
chmod 700 "$runtime"
socket=orvelin-end-to-end-$$

unset DISPLAY WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$runtime
timeout 90 weston --backend=headless-backend.so --socket="$socket" --width=1024 --height=768 \
    --no-config --idle-time=0 --log="$runtime/weston.log" &
weston_pid=$!
at_exit terminate_and_wait "$weston_pid"
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "FAILED: weston ended or did not open its socket within 10 s; its log:"
    cat "$runtime/weston.log" 2>/dev/null || true
    exit 1
fi
echo "weston listening on $socket"

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 WAYLAND_DEBUG=1 \
    timeout 60 "$program" 2>"$runtime/client.log" &
program_pid=$!
at_exit terminate_and_wait "$program_pid"
# Mapped once weston says the surface is on its output.
for _ in $(seq 300); do
    grep -q '^\[[ 0-9.]*\] wl_surface@[0-9]*\.enter(' "$runtime/client.log" && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if ! kill -0 "$program_pid" 2>/dev/null; then
    status=0
    wait "$program_pid" || status=$?
    echo "FAILED: the program ended (status $status) before its window was on weston's output; its messages:"
    grep -v '^\[' "$runtime/client.log" || true
    exit 1
fi
# A last moment for anything the program sends right after.
sleep 0.5
terminate_and_wait "$program_pid"

windows=$(python3 "$reader" "$runtime/client.log")
printf 'mapped: %s\n' "${windows:-none}"
if [ "$windows" != "$expected" ]; then
    echo "FAILED: expected one window: $expected"
    echo "the program's messages:"
    grep -v '^\[' "$runtime/client.log" || true
    exit 1
fi
echo "the main window mapped on Wayland at $expected_size, titled Orvelin, as org.orvelin.Orvelin"
