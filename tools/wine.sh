# shellcheck shell=bash
# Sourced, after tools/common.sh, by the scripts that run Windows programs under wine. What was measured
# here: wine64 (or wine32's wine) is called directly; without Mono and Gecko nothing asks through a
# window; a new prefix takes seconds, so each run makes one, in its build folder; with no window
# manager, Managed=N spares a 2 s wait at each closing window; wine's background processes inherit a
# pipe on a program's output and hold it open, so output goes to files, never through a pipe.
#
# Nothing here can hang: every wine program runs with a time limit, and one that reaches it ends the
# script with its name. A crashing program would start wine's debugger, winedbg --auto, which the default
# AeDebug key names (Auto=1); it never ends on its own, and with Auto=0 a message box asks instead.
# Disabling winedbg.exe makes the start of the debugger fail: the crash is reported ("Unhandled page
# fault ... starting debugger...") and the program ends at once with the exception's code (5 for an access
# violation, the low byte of 0xC0000005).

wine=/usr/lib/wine/wine64
wine_arch=win64
wineserver=/usr/lib/wine/wineserver

# $1: a Windows build folder. Runs its programs from now on as the Windows they are built for has them:
# the 64-bit ones with wine64 in 64-bit prefixes, the 32-bit ones with wine32's loader in 32-bit prefixes
# (WINEARCH=win32), a 32-bit Windows, the one that needs them, rather than through the 32-bit part of a
# 64-bit one. Sets windows_arch and the rest of windows_target (tools/common.sh).
wine_for() {
    windows_build_target "$1"
    # shellcheck disable=SC2154 # set by windows_build_target
    if [ "$windows_arch" = x86 ]; then
        wine=/usr/lib/wine/wine wine_arch=win32
    else
        wine=/usr/lib/wine/wine64 wine_arch=win64
    fi
}

# $1: an exit status. True when timeout stopped the program: 124 at the limit, 137 when it had to kill it.
stopped_at_limit() { [ "$1" -eq 124 ] || [ "$1" -eq 137 ]; }

# $1: the output of a GoogleTest program. Prints the name of the test that started last and never
# finished: the one that crashed or hung, when the program did.
open_test() {
    tr -d '\r' <"$1" | awk '/^\[ RUN      \]/ { name = $4 } /^\[       OK \]|^\[  FAILED  \]|^\[  SKIPPED \]/ { name = "" }
        END { print name }'
}

# $1: a time limit in seconds; $2: a log file, appended to; the rest: a command. Runs the command with its
# output in the log, stopped at the limit (and killed 10 s later), and gives its exit status; a command
# that reaches the limit ends the script, with the end of its log and its name.
run_limited() {
    local seconds=$1 log=$2 status=0
    shift 2
    timeout -k 10 "$seconds" "$@" >>"$log" 2>&1 || status=$?
    if stopped_at_limit "$status"; then
        tail -n 40 "$log" >&2
        local name=${1##*/} test
        [ "$1" != "$wine" ] || name="wine ${2##*[/\\]}"
        test=$(open_test "$log")
        fail "$name did not end within $seconds s and was stopped${test:+, in $test} (output: $log)"
    fi
    return "$status"
}

# Waits for the wine server of the prefix to end once its programs have, as the registry reaches the
# prefix's files only then; 60 s at most.
wineserver_wait() {
    timeout -k 5 60 "$wineserver" -w || fail "the wine server of $WINEPREFIX did not end within 60 s: a program still runs there"
}

# $1: the prefix folder to make afresh and use from now on.
wine_prefix() {
    export WINEPREFIX=$1 WINEARCH=$wine_arch WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
    rm -rf "$WINEPREFIX"
    local log=$WINEPREFIX.log
    : >"$log"
    (unset DISPLAY WAYLAND_DISPLAY; run_limited 120 "$log" "$wine" wineboot -i) \
        || { cat "$log"; fail "wineboot could not make $WINEPREFIX"; }
    run_limited 30 "$log" "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
        || { cat "$log"; fail "reg add could not set Managed=N"; }
    wineserver_wait
    grep -q '"Managed"="N"' "$WINEPREFIX/user.reg" || fail "Managed=N did not reach $WINEPREFIX/user.reg"
}

# Gives the current prefix the faces of Windows that the windows are drawn in, or that could be taken for
# them, by the faces of fonts-liberation with their widths: Liberation Sans for Arial and, the nearest,
# for Microsoft Sans Serif; Liberation Mono for Courier New; Liberation Serif for Times New Roman. Wine
# has none of them: it would draw each in its one sans-serif face, under that face's name, so that a
# wrong face asked for would show as the right one does.
windows_faces() {
    local file=$WINEPREFIX.faces.reg
    printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
        '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' '"Microsoft Sans Serif"="Liberation Sans"' \
        '"Arial"="Liberation Sans"' '"Courier New"="Liberation Mono"' '"Times New Roman"="Liberation Serif"' >"$file"
    run_limited 30 "$WINEPREFIX.log" "$wine" reg import "Z:${file//\//\\}" \
        || { cat "$WINEPREFIX.log"; fail "reg import could not give $WINEPREFIX the faces of Windows"; }
    wineserver_wait
    grep -q '"Courier New"="Liberation Mono"' "$WINEPREFIX/user.reg" || fail "the faces of Windows did not reach $WINEPREFIX/user.reg"
}

# $1: a log file; the rest: a Windows program and its arguments, run to its end with its output in the
# log, carriage returns taken out, within wine_limit seconds (60 unless the caller sets it). Gives the
# program's exit status.
wine_run() {
    local log=$1
    shift
    local status=0
    : >"$log.raw"
    run_limited "${wine_limit:-60}" "$log.raw" "$wine" "$@" || status=$?
    tr -d '\r' <"$log.raw" >"$log"
    rm -f "$log.raw"
    return "$status"
}

# $1: a process id; $2: its name. Ends a program started in the background: TERM, then KILL, with a word
# on the error output, when it is still there 10 s later.
terminate_or_kill() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$1" 2>/dev/null; then
        echo "$2 did not end within 10 s of TERM: killed" >&2
        kill -KILL "$1" 2>/dev/null || true
    fi
    wait "$1" 2>/dev/null || true
}

# $1: the process id of a program started in the background; $2: its name; $3: its log; $4: a window
# title (a regular expression). Prints the X id of the first visible window with that title, waiting 30 s
# at most; a program that ends before it shows one fails at once, with its log.
wait_for_window() {
    local id=""
    for _ in $(seq 150); do
        id=$(timeout 10 xdotool search --onlyvisible --name "$4" 2>/dev/null | head -n 1) || true
        [ -z "$id" ] || break
        if ! kill -0 "$1" 2>/dev/null; then
            tr -d '\r' <"$3" | tail -n 40 >&2
            fail "$2 ended before showing a window titled $4 (output: $3)"
        fi
        sleep 0.2
    done
    [ -n "$id" ] || fail "$2 showed no visible window titled $4 within 30 s"
    echo "$id"
}

# $1: a folder for its files; $2: the screen's size, 1280x1024 unless given. Starts an X server of its own
# for the windows (start_x_server of tools/common.sh), and ends it, with the wine server before it, when
# the script (or the subshell) ends.
start_x_server_for_wine() {
    start_x_server "$1" "${2:-1280x1024}"
    at_exit wineserver_stop
}
# Ends the wine server of the prefix and every program still running there, 30 s at most; a server that
# has already ended is no failure.
wineserver_stop() { timeout -k 5 30 "$wineserver" -k 2>/dev/null || true; }
