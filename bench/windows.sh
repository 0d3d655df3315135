#!/usr/bin/env bash
# The Windows program's figures, from a mingw-w64 build run under wine, each against a baseline measured
# in the same run: (a) orvelin.exe's size and the DLLs it imports, all of them Windows' own; (b) its
# start-up time to a mapped window against bench/minimal_win32.exe's, alternating runs under one Xvfb
# server and one wine server kept running, timed by the Linux build's startup_probe; (c) the monthly loop
# against the bare loop under wine; then, for comparison, the same loop ratio natively on Linux.
# Usage: bench/windows.sh [windows build folder] [linux build folder] [runs]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
win=$(realpath "${1:-$root/build-windows}")
linux=$(realpath "${2:-$root/build}")
runs=${3:-21}
source "$root/tools/common.sh"
[[ $runs =~ ^[0-9]+$ ]] && ((runs >= 2)) || fail "runs must be a number, 2 or more: $runs"
source "$root/tools/wine.sh"

exe=$win/orvelin.exe
minimal=$win/bench/minimal_win32.exe
loop=$win/bench/plan_loop_ratio.exe
probe=$linux/bench/startup_probe
for file in "$exe" "$minimal" "$loop" "$probe"; do
    [ -x "$file" ] || fail "no $file: build both folders first"
done
out=$win/bench/windows
mkdir -p "$out"
# A prefix of its own, made afresh: nothing left by another run or by the tests changes the figures.
wine_prefix "$out/wineprefix"

echo "== orvelin.exe"
echo "size: $(stat -c %s "$exe") bytes"
# A DLL of Windows' own is one the prefix's system folder holds; mingw's (libstdc++, libgcc, winpthread)
# are not there, and would have to sit beside the program.
system32=$WINEPREFIX/drive_c/windows/system32
others=()
mapfile -t dlls < <(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
for dll in "${dlls[@]}"; do
    [ -n "$(find "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ] || others+=("$dll")
done
echo "imports: ${dlls[*]}"
if [ ${#others[@]} -eq 0 ]; then
    echo "one file: every import is a system DLL"
else
    echo "not one file: needs ${others[*]} beside it"
fi

echo
echo "== start-up under wine, $runs runs of each"
times=$out/startup.txt
: >"$times"
export exe minimal probe runs times wine wineserver
# Everything wine starts inherits the descriptors of the program that started it, and its background
# processes outlive the program: every output goes to a file, never through a pipe.
# Each run has its limit; the whole, one it cannot pass without a hang somewhere else (xvfb-run waiting
# for its server, say).
timeout -k 10 $((120 + 2 * (runs + 1) * 60)) xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    # The server and the background processes of the first program stay for every later run, as on a
    # Windows session, where neither is started by the program being timed.
    "$wineserver" -p
    trap "\"$wineserver\" -k || true; timeout 60 \"$wineserver\" -w" EXIT
    one=$(dirname "$times")/probe.txt
    measure() {
        timeout 60 "$probe" "$wine" "$2" >"$one" 2>&1 || { cat "$one"; echo "no window from $2" >&2; exit 1; }
        # The probe prints last, after its program has gone; anything else in the file is wine'\''s.
        echo "$1 $(grep -E "^[0-9.]+ -?[0-9]+$" "$one" | tail -n 1)" >>"$times"
    }
    # One run of each first, so that both start with the background processes up and the files cached.
    measure warmup-minimal "$minimal"
    measure warmup-orvelin "$exe"
    for ((i = 0; i < runs; i++)); do
        # Each goes first every other round, so that neither always follows the other.
        if ((i % 2 == 0)); then
            measure minimal "$minimal"
            measure orvelin "$exe"
        else
            measure orvelin "$exe"
            measure minimal "$minimal"
        fi
    done
' >"$out/xvfb.log" 2>&1 || { cat "$out/xvfb.log"; fail "the start-up runs did not complete (or not within their limit)"; }
python3 - "$times" <<'PY'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    name, ms, kb = line.split()
    runs.setdefault(name, []).append((float(ms), int(kb)))
def medians(name):
    return statistics.median(r[0] for r in runs[name]), statistics.median(r[1] for r in runs[name])
(bm, bk), (om, ok) = medians("minimal"), medians("orvelin")
print(f"warm-up runs: minimal {runs['warmup-minimal'][0][0]:.1f} ms, orvelin {runs['warmup-orvelin'][0][0]:.1f} ms")
print(f"minimal_win32.exe: {bm:7.1f} ms to a mapped window, {bk} kB resident")
print(f"orvelin.exe:       {om:7.1f} ms to a mapped window, {ok} kB resident")
quartiles = lambda name: statistics.quantiles([r[0] for r in runs[name]], n=4)
print("quartiles: minimal {:.1f} to {:.1f} ms, orvelin {:.1f} to {:.1f} ms".format(
    quartiles("minimal")[0], quartiles("minimal")[2], quartiles("orvelin")[0], quartiles("orvelin")[2]))
print(f"ratio: time {om / bm:.3f} (limit 1.25), medians of {len(runs['minimal'])} runs")
PY

echo
echo "== monthly loop under wine"
# A console program: no display, and no window of wine's either.
# It takes about 2 s.
(unset DISPLAY WAYLAND_DISPLAY; wine_limit=120 wine_run "$out/loop.txt" "$loop") || { cat "$out/loop.txt"; fail "$loop failed"; }
wineserver_wait
cat "$out/loop.txt"

if [ -x "$linux/bench/plan_loop_bench" ]; then
    echo
    echo "== monthly loop natively on Linux ($linux)"
    bash "$root/bench/loop_ratio.sh" "$linux"
fi
