#!/usr/bin/env bash
# Starts the program under Xvfb, waits for its window titled "Orvelin", checks the size of its client
# area, types the first worked plan through the X server and saves a screenshot of the results.
# Usage: smoke_test.sh PROGRAM SCREENSHOT
set -euo pipefail
program=$1
screenshot=$2
export program screenshot
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    "$program" &
    pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Orvelin\$" | head -n 1)
    size=$(xwininfo -id "$window" | awk "/Width:/ {w=\$2} /Height:/ {h=\$2} END {print w \"x\" h}")
    echo "window $window mapped, client area $size"
    [ "$size" = "623x463" ] || { echo "expected a 623x463 client area"; exit 1; }
    # The pointer over the window gives it the keyboard; the focus starts in the first box.
    xdotool mousemove --window "$window" 300 20
    sleep 0.3
    xdotool type --delay 20 "100	12	10	1"
    xdotool mousemove --window "$window" 508 168 click 1
    sleep 0.5
    import -window root "$screenshot"
    echo "screenshot saved to $screenshot"
'
