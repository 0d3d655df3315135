# Sourced by the scripts that run Windows programs under wine. What was measured here: wine64 is called
# directly; without Mono and Gecko nothing asks through a window; a new prefix takes seconds, so each run
# makes one, in its build folder; with no window manager, Managed=N spares a 2 s wait at each closing
# window; wine's background processes inherit a pipe on a program's output and hold it open, so output
# goes to files, never through a pipe.

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

# $1: the prefix folder to make afresh and use from now on.
wine_prefix() {
    export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    rm -rf "$WINEPREFIX"
    local log=$WINEPREFIX.log
    (unset DISPLAY WAYLAND_DISPLAY; "$wine" wineboot -i >"$log" 2>&1) || { cat "$log"; fail "wineboot could not make $WINEPREFIX"; }
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$log" 2>&1
    # The registry reaches the prefix's files once the server has ended.
    "$wineserver" -w
    grep -q '"Managed"="N"' "$WINEPREFIX/user.reg" || fail "Managed=N did not reach $WINEPREFIX/user.reg"
}

# $1: a log file; the rest: a Windows program and its arguments, run to its end with its output in the
# log, carriage returns taken out. Gives the program's exit status.
wine_run() {
    local log=$1
    shift
    local status=0
    "$wine" "$@" >"$log.raw" 2>&1 || status=$?
    tr -d '\r' <"$log.raw" >"$log"
    rm -f "$log.raw"
    return "$status"
}

# $1: a folder for its files. Starts an X server of its own for the windows, exported as DISPLAY, and
# ends it, with the wine server, when the script ends.
start_xvfb() {
    rm -f "$1/xvfb.display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1/xvfb.display" 2>"$1/xvfb.log" &
    xvfb_pid=$!
    trap 'kill $xvfb_pid 2>/dev/null || true; "$wineserver" -k 2>/dev/null || true' EXIT
    for _ in $(seq 50); do
        [ -s "$1/xvfb.display" ] && break
        sleep 0.1
    done
    [ -s "$1/xvfb.display" ] || { cat "$1/xvfb.log"; fail "Xvfb did not start"; }
    export DISPLAY=":$(cat "$1/xvfb.display")"
}
