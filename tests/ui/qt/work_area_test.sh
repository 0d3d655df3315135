#!/usr/bin/env bash
# The main window kept inside the work area of its screen, frame included, under a real window manager:
# openbox keeps a task bar's room at the bottom of the screen (its margins), which it takes off the
# _NET_WORKAREA that Qt's available geometry comes from. On each screen the real program starts at a
# scaling, and its window as the X server has it (xwininfo, with the frame openbox gives in
# _NET_FRAME_EXTENTS) must lie wholly inside, moved from its described place by the least distance: the
# client area's top-left corner at 1290, 510 twips, 9345 × 6945 twips large, 15 twips a pixel at 100 %.
# Qt places windows in pixels of its own, the screen's divided by the scaling, and rounds the frame it is
# told of to them: a move may go up to one of those pixels further than the least, never less far; at a
# scaling with a fraction, where the program takes the frame at the widest it can be on each side, so that
# its top-left corner never lands outside, two. A window too large for the work area at the scaling is
# laid out at the largest that fits, the About window too, opened from the keyboard.
# Usage: work_area_test.sh PROGRAM FOLDER
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/common.sh"
program=$1
folder=$2
mkdir -p "$folder"
failures=0

# $1: an X window. Prints its client area once the window manager and the program are done with it (the
# same place three times, 0.3 s apart), as x y width height, then the frame openbox gives it, as left
# right top bottom.
settled_place() {
    local place="" last="" same=0
    for _ in $(seq 40); do
        sleep 0.3
        place=$(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
            /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
        if [ "$place" = "$last" ]; then same=$((same + 1)); else same=0; fi
        [ "$same" -lt 2 ] || break
        last=$place
    done
    echo "$place"
    xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

# $1: the window's name; $2: its client area and frame (settled_place); $3: the scaling; $4, $5: the work
# area's size; $6, $7: the client area described, in twips; $8, $9: its described place at 100 %, in
# pixels, or nothing when the system places it. Checks that the window lies whole inside the work area, laid
# out at the user's scale where it fits there, otherwise at the largest that fits (within one of Qt's dots
# per inch, as Qt rounds the frame it is told of), never below 100 %; and that a described place is kept
# or left by the least distance.
check_window() {
    echo "$1 at scaling $3: client area at ${2%%$'\n'*} (x y width height), frame ${2#*$'\n'} (left right top bottom)"
    awk -v scale="$3" -v aw="$4" -v ah="$5" -v tw="$6" -v th="$7" -v px="${8:--1}" -v py="${9:--1}" \
        -v place="${2%%$'\n'*}" -v extents="${2#*$'\n'}" '
        function round(v) { return int(v + 0.5) }
        function pixels(twips, dpi) { return round(twips * dpi / 1440) }
        function close_to(seen, want) { return seen - want <= slack && want - seen <= slack }
        # One axis: the frame near edge expected, from its described edges and the area [0, size).
        function least(near, far, size) {
            if (far - near > size) return 0
            if (far > size) return near - (far - size)
            if (near < 0) return 0
            return near
        }
        function check(axis, near, far, dnear, dfar, size,    want) {
            if (dnear >= -size) {
                want = least(dnear, dfar, size)
                if (want == dnear && near != dnear) {
                    printf "  %s: moved from %d to %d, though it fits there\n", axis, dnear, near; bad = 1
                } else if (near > want || near < want - tolerance) {
                    printf "  %s: frame at %d, the least move puts it at %d\n", axis, near, want; bad = 1
                }
            }
            if (near < 0 || far > size) {
                printf "  %s: frame at %d..%d, outside the work area 0..%d\n", axis, near, far, size; bad = 1
            }
        }
        # Whether the client area at `dpi` of the screen, framed, fits the work area.
        function fits(dpi) {
            return pixels(tw, dpi) + f[1] + f[2] <= aw && pixels(th, dpi) + f[3] + f[4] <= ah
        }
        BEGIN {
            split(place, p, " "); split(extents, f, " ")
            screen = round(96 * scale)
            # The largest dpi of the screen at which the window fits, down to 100 %.
            for (fit = screen; fit > 96 && !fits(fit); fit--) {}
            # Qt lays out in its own pixels, the screen'"'"'s divided by the scaling: the largest whole dpi
            # of its own within that, or one less.
            layout = fit == screen ? 96 : int(fit * 96 / screen)
            found = 0
            # Qt scales the client area'"'"'s corners, not its size: one pixel either way at a scaling with a
            # fraction.
            slack = scale == int(scale) ? 0 : 1
            for (l = layout; l >= layout - 1 && !found; l--) {
                if (close_to(p[3], round(pixels(tw, l) * scale)) && close_to(p[4], round(pixels(th, l) * scale))) found = l
            }
            if (!found) {
                printf "  client area %d × %d, not %d × %d (%d dpi of Qt'"'"'s, %d of the screen)\n", p[3], p[4],
                    round(pixels(tw, layout) * scale), round(pixels(th, layout) * scale), layout, fit; bad = 1
            } else if (found * scale < 96 - scale) {
                printf "  laid out below 100 %%: %d dpi of Qt'"'"'s\n", found; bad = 1
            } else if (found < 96) {
                printf "  laid out at %d dpi of Qt'"'"'s, %.0f of the screen'"'"'s %d, to fit\n", found, found * scale, screen
            }
            tolerance = scale == int(scale) ? scale : int(2 * scale) + 1
            cx = px < 0 ? -1e9 : round(px * scale); cy = py < 0 ? -1e9 : round(py * scale)
            check("x", p[1] - f[1], p[1] + p[3] + f[2], cx - f[1], cx + p[3] + f[2], aw)
            check("y", p[2] - f[3], p[2] + p[4] + f[4], cy - f[3], cy + p[4] + f[4], ah)
            exit bad
        }'
}

# $1: the screen, WIDTHxHEIGHT; $2: the task bar's height; $3: the scaling. The main window, then the
# About window, opened from the keyboard.
check_screen() {
    local width=${1%x*} height=${1#*x} bar=$2 scale=$3 run=$folder/screen-$1-$2-$3
    mkdir -p "$run"
    # An X server, a window manager and the program of this screen alone, all stopped as the subshell ends.
    (
        start_x_server "$run" "$1" 120
        start_openbox "$run" "$bar" 100
        QT_SCALE_FACTOR=$scale timeout -k 5 60 "$program" >"$run/program.log" 2>&1 &
        at_exit terminate_and_wait "$!"
        local window about
        window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Orvelin\$" | head -n 1)
        # 1290, 510 twips and 9345 × 6945 twips: 86, 34 pixels at 100 %.
        check_window "the main window" "$(settled_place "$window")" "$scale" "$width" "$((height - bar))" \
            9345 6945 86 34 || exit 1
        # "A Propos", five tabs from the first box.
        timeout 10 xdotool windowactivate --sync "$window" key --delay 50 Tab Tab Tab Tab Tab space
        about=$(timeout 30 xdotool search --sync --onlyvisible --name "^Form2\$" | head -n 1)
        check_window "the About window" "$(settled_place "$about")" "$scale" "$width" "$((height - bar))" \
            8010 6570 || exit 1
    )
}

check_screen 1366x768 40 1.5 || failures=$((failures + 1))
# Too large for the work area at the user's scale: laid out at the largest scale that fits.
check_screen 1366x768 40 1.75 || failures=$((failures + 1))
check_screen 1366x768 40 2 || failures=$((failures + 1))
check_screen 1280x1024 40 2 || failures=$((failures + 1))
# At 100 % on a large screen, the described place to the pixel.
check_screen 1920x1200 40 1 || failures=$((failures + 1))
[ "$failures" -eq 0 ] || { echo "$failures screens failed"; exit 1; }
echo "the main and the About window lie whole inside the work area on every screen"
