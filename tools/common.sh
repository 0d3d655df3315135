# Shared by the scripts in tools/: installs what is missing on Debian 12, configures and builds the
# project in build/ (or $ORVELIN_BUILD_DIR), and gives the check scripts their report and a reader of a
# build folder's CMake cache.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORVELIN_BUILD_DIR:-$root/build}

# Building, the core's tests and benchmarks, the Qt windows, what the program calls at run time (fonts,
# xdg-open, Qt's French texts), the X server, window manager and tools of the window tests, and the
# Wayland compositor with Qt's Wayland platform for the Wayland smoke test, and the accessibility bus
# with its Python bindings for the screen-reader test.
packages=(
    cmake ninja-build g++ python3
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev fonts-liberation xdg-utils qt6-translations-l10n
    xvfb xauth xdotool x11-utils imagemagick openbox wmctrl
    weston qt6-wayland
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0
)

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    # Another install may hold the package lock for a while: wait for it rather than fail.
    local lock=(-o DPkg::Lock::Timeout=600)
    "${sudo[@]}" apt-get "${lock[@]}" update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${lock[@]}" install -y --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$build" --parallel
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
