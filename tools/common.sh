# shellcheck shell=bash
# Sourced by every script of the repository, by a path relative to the script itself: gives the root of
# the repository ($root) and the count of jobs to run at once ($job_count, from ORVELIN_JOBS), installs
# what is missing on Debian 12, configures and builds the project in build/ (or $ORVELIN_BUILD_DIR), and
# gives the scripts their report, a reader of a build folder's CMake cache, the configure-time refusals'
# check, the commands to run at exit and the X server (with a window manager where one is needed).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORVELIN_BUILD_DIR:-$root/build}
# How many jobs the scripts run at once, compilers, tests and fuzzers alike: ORVELIN_JOBS, or one a core.
job_count=${ORVELIN_JOBS:-$(nproc)}
if ! [[ $job_count =~ ^[1-9][0-9]*$ ]]; then
    echo "ORVELIN_JOBS is \"$job_count\": it must be a count of jobs, 1 or more" >&2
    exit 2
fi

# Building, the core's tests and benchmarks, the Qt windows, Qt's private headers for the window system
# of the failure tests (tests/ui/qt/refusing_platform), what the program calls at run time (fonts,
# xdg-open, Qt's French texts), the X server, window manager and tools of the window tests, and the
# Wayland compositor with Qt's Wayland platform for the Wayland end-to-end test, the accessibility bus with
# its Python bindings for the screen-reader tests, the screen reader Orca, and the checker of the shell
# scripts.
# shellcheck disable=SC2034 # read by tools/test.sh, tools/run.sh and tools/sanitize.sh, which source this file
packages=(
    cmake ninja-build g++ python3
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-base-private-dev fonts-liberation xdg-utils qt6-translations-l10n
    xvfb xauth xdotool x11-utils imagemagick openbox wmctrl
    weston qt6-wayland
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0 orca
    shellcheck
)

# apt-get with the given arguments, as root (through sudo unless the script is root) and asking nothing.
# Another install may hold the package lock for a while: it waits for it, 10 minutes at most, rather
# than fail at once. Every apt-get of the scripts goes through here.
apt_get() {
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    # Through env, which sudo does not clean.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}

# A package of another architecture is named with it, wine32:i386: that architecture is added to dpkg's
# when it is not there yet, before the update that brings its package lists.
install_missing() {
    local missing=() architectures=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    for package in "${missing[@]}"; do
        [[ $package != *:* ]] || architectures+=("${package##*:}")
    done
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    for architecture in "${architectures[@]}"; do
        [ "$architecture" = "$(dpkg --print-architecture)" ] || dpkg --print-foreign-architectures | grep -qx "$architecture" ||
            "${sudo[@]}" dpkg --add-architecture "$architecture"
    done
    apt_get update
    apt_get install -y --no-install-recommends "${missing[@]}"
}

# $1: x64 or x86, the Windows a cross-build is for. Sets what goes with it: windows_triple, the prefix of
# mingw-w64's tools; windows_toolchain, the CMake toolchain file; windows_suffix, "-x86" in the names of
# the 32-bit build's folder and package, and nothing for x64; windows_packages, the Debian packages that
# build it and run its programs (wine64, or wine32 of the i386 architecture).
# shellcheck disable=SC2034 # read by the scripts that source this file
windows_target() {
    case $1 in
    x64) windows_triple=x86_64-w64-mingw32 windows_suffix="" windows_packages=(g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine64) ;;
    x86) windows_triple=i686-w64-mingw32 windows_suffix=-x86 windows_packages=(g++-mingw-w64-i686 binutils-mingw-w64-i686 wine32:i386) ;;
    *) fail "no Windows architecture \"$1\": x64 or x86" ;;
    esac
    windows_toolchain=$root/cmake/mingw-w64-${windows_triple%%-*}.cmake
    windows_arch=$1
}
# $1: a configured Windows build folder; windows_target of the architecture it was configured for.
windows_build_target() { windows_target "$(cache_value "$1" ORVELIN_WINDOWS_ARCH)"; }

configure_and_build() {
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$build" --parallel "$job_count"
}

# The check scripts' report: a heading per step, a line per passed check, and the first failure ends the
# script.
step() { printf '\n== %s\n' "$*"; }
ok() { printf 'ok: %s\n' "$*"; }
fail() { printf 'FAILED: %s\n' "$*" >&2; exit 1; }

# $1: a configured build folder, $2: a cache entry; prints the entry's value, so that the checks compare
# with what CMake was given (the project's version, the author credit) instead of typing it again. Used
# as var=$(cache_value ...) so that a missing entry ends the script.
cache_value() {
    local cache=$1/CMakeCache.txt
    [ -f "$cache" ] || fail "$1 is not a configured build folder"
    grep -q "^$2:[A-Z]*=" "$cache" || fail "$cache has no $2"
    sed -n "s/^$2:[A-Z]*=//p" "$cache"
}

# $1: a scratch build folder; $2: what is tried, for the report; $3: the message CMake must give; the
# rest: the arguments of a configure into that folder. Checks that CMake refuses what is tried at
# configure time: the configure fails, with a CMake error that holds the message, and its output is shown
# when it does not. The folder is left for the next try, whose compiler it has looked at already; its log
# is the folder's name with .log.
cmake_refuses() {
    local folder=$1 what=$2 message=$3
    shift 3
    if cmake -B "$folder" "$@" >"$folder.log" 2>&1; then
        fail "CMake accepted $what"
    fi
    grep -q '^CMake Error' "$folder.log" || { cat "$folder.log"; fail "configuring failed, but with no CMake error, for $what"; }
    # CMake wraps its messages at blanks: the lines are joined again before looking.
    tr '\n' ' ' <"$folder.log" | tr -s ' ' | grep -qF -- "$message" \
        || { cat "$folder.log"; fail "no message \"$message\" for $what"; }
    ok "refused at configure time: $what ($message)"
}

# The commands to run when the script ends, however it ends: at_exit COMMAND [ARGUMENT...] adds one, and
# they run last added first, so that what was started last is stopped first (a program before its X
# server). One trap runs them all, so that a script and what it calls here each add their own without
# taking the others' place. A subshell starts its own list: its commands run when it ends, not the
# script's, and the script's do not run twice. A command that fails does not keep the others from running,
# and the script's exit status stays its own.
at_exit_commands=()
at_exit_owner=
at_exit() {
    if [ "$at_exit_owner" != "$BASHPID" ]; then
        at_exit_commands=()
        at_exit_owner=$BASHPID
        trap run_at_exit EXIT
    fi
    local command
    printf -v command '%q ' "$@"
    at_exit_commands+=("$command")
}
run_at_exit() {
    local i
    for ((i = ${#at_exit_commands[@]} - 1; i >= 0; i--)); do
        eval "${at_exit_commands[i]}" || true
    done
}

# $1: a process id, started in the background. Sends it TERM when it still runs and waits for its end,
# without a word either way (tools/wine.sh's terminate_or_kill goes on to KILL).
terminate_and_wait() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# $1: a folder for its files; $2: the screen, WIDTHxHEIGHT (1280x1024 unless given); $3: the time limit
# of the server in seconds (one hour unless given). Starts an X server of its own (Xvfb, the display it
# finds free, no TCP), exported as DISPLAY, with its size in x_screen and its process in x_server_pid,
# and stops it when the script or subshell ends. The server has 10 s to start. Whatever starts after it
# draws there, whatever display the caller's desktop named: no WAYLAND_DISPLAY, and Qt on its X platform
# (a Wayland desktop often sets QT_QPA_PLATFORM=wayland).
start_x_server() {
    local folder=$1 attempt
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    x_screen=${2:-1280x1024}
    # Two servers that start at the same moment may both take the first free display number, and the
    # later one then ends ("server already running"): such a start is tried again, three times at most.
    for attempt in 1 2 3; do
        rm -f "$folder/xvfb.display"
        # Its output to a file: a server left holding the caller's output would keep a pipe on it open.
        timeout -k 5 "${3:-3600}" Xvfb -displayfd 3 -screen 0 "${x_screen}x24" -nolisten tcp \
            3>"$folder/xvfb.display" >"$folder/xvfb.log" 2>&1 &
        x_server_pid=$!
        at_exit terminate_and_wait "$x_server_pid"
        for _ in $(seq 100); do
            [ -s "$folder/xvfb.display" ] && break
            kill -0 "$x_server_pid" 2>/dev/null || break
            sleep 0.1
        done
        if [ -s "$folder/xvfb.display" ] && kill -0 "$x_server_pid" 2>/dev/null &&
            timeout 10 xdpyinfo -display ":$(cat "$folder/xvfb.display")" >/dev/null 2>&1; then
            DISPLAY=":$(cat "$folder/xvfb.display")"
            export DISPLAY
            return 0
        fi
        terminate_and_wait "$x_server_pid"
        echo "Xvfb did not start (attempt $attempt of 3): $(tail -n 1 "$folder/xvfb.log")" >&2
    done
    cat "$folder/xvfb.log" >&2
    fail "Xvfb did not start within 10 s, three times"
}

# $1: a folder for its files; $2: the height of a task bar at the bottom of the screen, 0 unless given;
# $3: the time limit of the window manager in seconds (one hour unless given). Starts openbox on the X
# server of start_x_server, stopped when the script or subshell ends, and waits until it runs (10 s at
# most). With a task bar, openbox keeps its room (its margins) and takes it off the _NET_WORKAREA that the
# programs' work area comes from: the wait lasts until the root window has that work area.
start_openbox() {
    local folder=$1 bar=${2:-0}
    local width=${x_screen%x*} height=${x_screen#*x}
    sed "/<margins>/,/<\/margins>/s|<bottom>0</bottom>|<bottom>$bar</bottom>|" /etc/xdg/openbox/rc.xml >"$folder/rc.xml"
    grep -q "<bottom>$bar</bottom>" "$folder/rc.xml" || fail "no margins to set in openbox's rc.xml"
    # Its own complaints (no Debian menu) go to a log that nothing reads unless it fails.
    timeout -k 5 "${3:-3600}" openbox --sm-disable --config-file "$folder/rc.xml" >"$folder/openbox.log" 2>&1 &
    at_exit terminate_and_wait "$!"
    local area="0, 0, $width, $((height - bar))" found=""
    for _ in $(seq 100); do
        found=$(timeout 5 xprop -root _NET_WORKAREA 2>/dev/null) || true
        [[ "$found" != *"= $area"* ]] || break
        sleep 0.1
    done
    [[ "$found" == *"= $area"* ]] || { cat "$folder/openbox.log" >&2; fail "openbox gave no work area of $area within 10 s: $found"; }
}

# Inside a D-Bus session of the script's own: starts the accessibility bus, which screen readers and the
# program's accessibility bridge meet on, stopped when the script ends, and waits until its registry
# answers, 10 s at most.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    at_exit terminate_and_wait "$!"
    for _ in $(seq 100); do
        timeout 5 /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")
from gi.repository import Atspi; Atspi.get_desktop(0).get_child_count()' 2>/dev/null && return 0
        sleep 0.1
    done
}
