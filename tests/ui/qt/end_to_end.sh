#!/usr/bin/env bash
# Starts the program under Xvfb, waits for its window titled "Orvelin", checks the size of its client
# area, types the first worked plan through the X server, clicks "Calculer" and saves a screenshot of the
# results. Then a plan of twelve billion months: its progress window, also titled "Orvelin", must map
# after the quiet time, and Escape must end the run and take it away, the program still running. Sizes
# and positions come from the windows' description, through layout_probe.
# Usage: end_to_end.sh PROGRAM LAYOUT_PROBE SCREENSHOT
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/common.sh"
program=$1
screenshot=$3
expected_size=$("$2" Form1 | tr ' ' x)
read -r calculate_x calculate_y < <("$2" Form1 Command1)
read -r rate_x rate_y < <("$2" Form1 Text2)
read -r years_x years_y < <("$2" Form1 Text4)
work=$(mktemp -d)
at_exit rm -rf "$work"
start_x_server "$work" 1024x768 90
timeout 60 "$program" &
at_exit terminate_and_wait "$!"
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Orvelin\$" | head -n 1)
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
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

# Rate 0 and a billion years: the balance grows by one a month for seconds on end.
xdotool mousemove --window "$window" "$rate_x" "$rate_y" click 1 key ctrl+a type "0"
xdotool mousemove --window "$window" "$years_x" "$years_y" click 1 key ctrl+a type "1e9"
xdotool mousemove --window "$window" "$calculate_x" "$calculate_y" click 1
shown() { xdotool search --onlyvisible --name "^Orvelin\$" 2>/dev/null | wc -l; }
for _ in $(seq 100); do [ "$(shown)" -ge 2 ] && break; sleep 0.1; done
[ "$(shown)" -ge 2 ] || { echo "no progress window within 10 s of Calculer"; exit 1; }
progress=$(xdotool search --onlyvisible --name "^Orvelin\$" | grep -v "^$window\$" | head -n 1)
echo "progress window $progress mapped"
xdotool windowfocus --sync "$progress" key Escape
for _ in $(seq 100); do [ "$(shown)" -eq 1 ] && break; sleep 0.1; done
[ "$(shown)" -eq 1 ] || { echo "Escape did not end the run within 10 s"; exit 1; }
kill -0 $pid || { echo "the program ended with its run"; exit 1; }
echo "Escape ended the run; the main window stays"
