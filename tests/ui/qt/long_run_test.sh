#!/usr/bin/env bash
# A long calculation in the real program under Xvfb and a real window manager (openbox), driven as a
# person does, with X clicks and keys and the window manager's close. During the run a click on "A
# Propos", a click in the first box and a figure typed change nothing the main window shows and open
# nothing, and the progress window stays above the main window with the keyboard: Escape, then its close
# box, each end a run and leave the main window as it was before the run, the focus on "Calculer". Then
# the main window's close box during a run ends the run and the program within a second, with status 0.
# Positions come from the windows' description, through layout_probe.
# Usage: long_run_test.sh PROGRAM LAYOUT_PROBE
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/common.sh"
program=$1
read -r width _ < <("$2" Form1)
read -r calculate_x calculate_y < <("$2" Form1 Command1)
read -r about_x about_y < <("$2" Form1 Command2)
read -r capital_x capital_y < <("$2" Form1 Text1)
read -r rate_x rate_y < <("$2" Form1 Text2)
read -r payment_x payment_y < <("$2" Form1 Text3)
read -r years_x years_y < <("$2" Form1 Text4)
# The band of the main window above the progress window, which comes over its middle: "A Propos", the
# first box and their labels.
band=${width}x$((rate_y - 12))+0+0
work=$(mktemp -d)
at_exit rm -rf "$work"
# The whole test within 100 s: each of its waits has its own limit.
start_x_server "$work" 1024x768 100
start_openbox "$work" 0 90

timeout 90 "$program" &
pid=$!
at_exit terminate_and_wait "$pid"
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Orvelin\$" | head -n 1) ||
    { echo "no main window within 30 s"; exit 1; }
echo "window $window mapped under $(wmctrl -m | sed -n "s/^Name: //p")"
shown() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
enter() { xdotool mousemove --window "$window" "$1" "$2" click 1 key ctrl+a type "$3"; }
# Rate 0 and a billion years: the balance grows by one a month for seconds on end.
enter "$capital_x" "$capital_y" 100
enter "$rate_x" "$rate_y" 0
enter "$payment_x" "$payment_y" 1
enter "$years_x" "$years_y" 1e9
# Calculer, then the progress window, which has the same title.
start_run() {
    xdotool mousemove --window "$window" "$calculate_x" "$calculate_y" click 1
    for _ in $(seq 100); do [ "$(shown "^Orvelin\$")" -ge 2 ] && break; sleep 0.1; done
    [ "$(shown "^Orvelin\$")" -ge 2 ] || { echo "no progress window within 10 s of Calculer"; exit 1; }
    progress=$(xdotool search --onlyvisible --name "^Orvelin\$" | grep -v "^$window\$" | head -n 1)
    echo "progress window $progress mapped"
}
run_ended() {
    for _ in $(seq 100); do [ "$(shown "^Orvelin\$")" -eq 1 ] && return 0; sleep 0.1; done
    return 1
}
band() { import -window "$window" -crop "$band" +repage "$work/$1.png"; }
same() {
    differing=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || { echo "$differing pixels of the main window changed $3"; exit 1; }
}

# The band as the user left it, the pointer on "Calculer".
xdotool mousemove --window "$window" "$calculate_x" "$calculate_y"
sleep 0.5
band idle

start_run
band before
xdotool mousemove --window "$window" "$about_x" "$about_y" click 1
xdotool mousemove --window "$window" "$capital_x" "$capital_y" click 1
xdotool type --delay 20 "5"
sleep 1
band after
same before after "during the run under a click and a key"
[ "$(shown "^Form2\$")" -eq 0 ] || { echo "A Propos opened its window during the run"; exit 1; }
echo "a click on A Propos, a click in the first box and a figure typed changed nothing"
# Bottom to top.
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed "s/.*#//" | tr -d " " | tr , "\n" |
    while read -r id; do echo $((id)); done)
above=$(echo "$stacking" | grep -n -x -e "$window" -e "$progress" | tail -n 1 | cut -d: -f2)
[ "$above" = "$progress" ] || { echo "the main window came above the progress window"; exit 1; }
xdotool key Escape
run_ended || { echo "Escape after the clicks did not end the run within 10 s"; exit 1; }
kill -0 $pid || { echo "the program ended with its run"; exit 1; }
echo "the progress window stayed above the main window, and Escape ended the run"
# The focus back on "Calculer", the first box untouched.
xdotool mousemove --window "$window" "$calculate_x" "$calculate_y"
sleep 0.5
band ended
same idle ended "from before the run to after it"
echo "the main window is as it was before the run"

start_run
wmctrl -i -c "$progress"
run_ended || { echo "the progress window's close box did not end the run within 10 s"; exit 1; }
kill -0 $pid || { echo "the program ended with its run"; exit 1; }
echo "the progress window's close box ended the run; the main window stays"

start_run
sent=$(date +%s%N)
wmctrl -i -c "$window"
while kill -0 $pid 2>/dev/null && [ $(($(date +%s%N) - sent)) -lt 1000000000 ]; do sleep 0.02; done
took=$((($(date +%s%N) - sent) / 1000000))
if kill -0 $pid 2>/dev/null; then
    echo "the program still runs 1 s after its close box"
    exit 1
fi
status=0
wait $pid || status=$?
pid=
echo "the main window's close box ended the run and the program in $took ms, status $status"
[ "$status" -eq 0 ] || { echo "expected status 0"; exit 1; }
