# Shared by tools/run.sh and tools/test.sh: installs what is missing on Debian 12, then configures and
# builds the project in build/ (or $ORVELIN_BUILD_DIR).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORVELIN_BUILD_DIR:-$root/build}

# Building, the core's tests and benchmarks, the Qt windows, what the program calls at run time (fonts,
# xdg-open), and the X server and tools of the window tests.
packages=(
    cmake ninja-build g++ python3
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev fonts-liberation xdg-utils
    xvfb xauth xdotool x11-utils imagemagick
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
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$build" --parallel
}
