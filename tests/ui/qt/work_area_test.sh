#!/usr/bin/env bash
# The main window kept inside the work area of its screen, frame included, under a real window manager:
# openbox keeps a task bar's room at the bottom of the screen (its margins), which it takes off the
# _NET_WORKAREA that Qt's available geometry comes from. On each screen the real program starts at a
# scaling, and its window as the X server has it (xwininfo, with the frame openbox gives in
# _NET_FRAME_EXTENTS) must lie wholly inside, moved from its described place by the least distance: the
# client area's top-left corner at 1290, 510 twips, 9345 × 6945 twips large, 15 twips a pixel at 100 %.
# Qt places windows in pixels of its own, the screen's divided by the scaling, and rounds the frame it is
# told of to them: a move may go up to one of those pixels further than the least, never less far.
# Usage: work_area_test.sh PROGRAM FOLDER
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/common.sh"
program=$1
folder=$2
mkdir -p "$folder"
failures=0

# $1: the screen, WIDTHxHEIGHT; $2: the task bar's height; $3: the scaling.
check_screen() {
    local width=${1%x*} height=${1#*x} bar=$2 scale=$3 run=$folder/screen-$1-$2-$3
    mkdir -p "$run"
    # An X server, a window manager and the program of this screen alone, all stopped as the subshell ends.
    (
        start_x_server "$run" "$1" 120
        start_openbox "$run" "$bar" 100
        QT_SCALE_FACTOR=$scale timeout -k 5 60 "$program" >"$run/program.log" 2>&1 &
        at_exit terminate_and_wait "$!"
        local window
        window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Orvelin\$" | head -n 1)
        # Until the window manager and the program are done with it: the same place three times, 0.3 s apart.
        local place="" last="" same=0
        for _ in $(seq 40); do
            sleep 0.3
            place=$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
                /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
            if [ "$place" = "$last" ]; then same=$((same + 1)); else same=0; fi
            [ "$same" -lt 2 ] || break
            last=$place
        done
        local extents
        extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
        echo "$1, task bar $bar, scaling $scale: client area at $place (x y width height), frame $extents (left right top bottom)"
        # shellcheck disable=SC2086
        awk -v scale="$scale" -v aw="$width" -v ah="$((height - bar))" -v place="$place" -v extents="$extents" '
            function round(v) { return int(v + 0.5) }
            # One axis: the frame near edge expected, from its described edges and the area [0, size).
            function least(near, far, size) {
                if (far - near > size) return 0
                if (far > size) return near - (far - size)
                if (near < 0) return 0
                return near
            }
            function check(axis, near, far, dnear, dfar, size,    want) {
                want = least(dnear, dfar, size)
                if (want == dnear && near != dnear) {
                    printf "  %s: moved from %d to %d, though it fits there\n", axis, dnear, near; bad = 1
                } else if (near > want || near < want - tolerance) {
                    printf "  %s: frame at %d, the least move puts it at %d\n", axis, near, want; bad = 1
                }
                if (far - near <= size && (near < 0 || far > size)) {
                    printf "  %s: frame at %d..%d, outside the work area 0..%d\n", axis, near, far, size; bad = 1
                }
            }
            BEGIN {
                split(place, p, " "); split(extents, f, " ")
                # 1290, 510 twips and 9345 × 6945 twips: 86, 34 and 623 × 463 pixels at 100 %.
                cx = round(86 * scale); cy = round(34 * scale); cw = round(623 * scale); ch = round(463 * scale)
                tolerance = scale == int(scale) ? scale : int(scale) + 1
                if (p[3] != cw || p[4] != ch) { printf "  client area %d × %d, not %d × %d\n", p[3], p[4], cw, ch; bad = 1 }
                check("x", p[1] - f[1], p[1] + p[3] + f[2], cx - f[1], cx + cw + f[2], aw)
                check("y", p[2] - f[3], p[2] + p[4] + f[4], cy - f[3], cy + ch + f[4], ah)
                exit bad
            }' || exit 1
    )
}

check_screen 1366x768 40 1.5 || failures=$((failures + 1))
check_screen 1280x1024 40 2 || failures=$((failures + 1))
# At 100 % on a large screen, the described place to the pixel.
check_screen 1920x1200 40 1 || failures=$((failures + 1))
[ "$failures" -eq 0 ] || { echo "$failures screens failed"; exit 1; }
echo "the main window lies inside the work area on every screen"
