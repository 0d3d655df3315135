#!/usr/bin/env bash
# Starts the program under Xvfb, waits for its window titled "Orvelin", checks the size of its client
# area, types the first worked plan through the X server, clicks "Calculer" and saves a screenshot of the
# results. Sizes and positions come from the windows' description, through layout_probe.
# Usage: smoke_test.sh PROGRAM LAYOUT_PROBE SCREENSHOT
set -euo pipefail
program=$1
screenshot=$3
expected_size=$("$2" Form1 | tr ' ' x)
read -r calculate_x calculate_y < <("$2" Form1 Command1)
export program screenshot expected_size calculate_x calculate_y
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    "$program" &
    pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Orvelin\$" | head -n 1)
    size=$(xwininfo -id "$window" | awk "/Width:/ {w=\$2} /Height:/ {h=\$2} END {print w \"x\" h}")
    echo "window $window mapped, client area $size"
    [ "$size" = "$expected_size" ] || { echo "expected a $expected_size client area"; exit 1; }
    # The pointer over the window gives it the keyboard; the focus starts in the first box.
    xdotool mousemove --window "$window" 300 20
    sleep 0.3
    xdotool type --delay 20 "100	12	10	1"
    xdotool mousemove --window "$window" "$calculate_x" "$calculate_y" click 1
    sleep 0.5
    import -window root "$screenshot"
    echo "screenshot saved to $screenshot"
'
