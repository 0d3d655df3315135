#!/usr/bin/env bash
# The Windows program's figures, from a mingw-w64 build run under wine, each against a baseline measured
# in the same run: (a) orvelin.exe's size and the DLLs it imports, all of them Windows' own; (b) its
# start-up time to a mapped window, and that of the same program without the dpi functions of Windows 8.1
# and 10 (bench/orvelin_windows7.exe, as on Windows 7), against two baselines: bench/minimal_win32.exe,
# an empty window, and bench/minimal_controls_win32.exe, the main window's 16 controls made plainly with
# the program's manifest, which any program with these controls pays; the four alternate, each round in
# another order, under one Xvfb server and one wine server kept running, timed by the Linux build's
# startup_probe; (c) the monthly loop against the bare loop under wine; then, for comparison, the same
# loop ratio natively on Linux.
# Usage: bench/windows.sh [windows build folder] [linux build folder] [runs]
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"
win=$(realpath "${1:-$root/build-windows}")
linux=$(realpath "${2:-$root/build}")
# A round's ratio moves by about a tenth from one round to the next, most of it wine starting a process:
# a hundred rounds put the median within about two hundredths.
runs=${3:-101}
if ! [[ $runs =~ ^[0-9]+$ ]] || ((runs < 2)); then fail "runs must be a number, 2 or more: $runs"; fi
# shellcheck source=tools/wine.sh
source "$root/tools/wine.sh"

exe=$win/orvelin.exe
minimal=$win/bench/minimal_win32.exe
controls=$win/bench/minimal_controls_win32.exe
windows7=$win/bench/orvelin_windows7.exe
loop=$win/bench/plan_loop_ratio.exe
probe=$linux/bench/startup_probe
for file in "$exe" "$minimal" "$controls" "$windows7" "$loop" "$probe"; do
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
export exe minimal controls windows7 probe runs times wine wineserver
# Everything wine starts inherits the descriptors of the program that started it, and its background
# processes outlive the program: every output goes to a file, never through a pipe.
# Each run has its limit; the whole, one it cannot pass without a hang somewhere else.
limit=$((120 + 2 * (runs + 1) * 60))
start_x_server "$out" 1024x768 $((limit + 30))
# shellcheck disable=SC2016 # a script of its own: the bash that runs it expands its variables
timeout -k 10 "$limit" bash -c '
    set -euo pipefail
    # The server and the background processes of the first program stay for every later run, as on a
    # Windows session, where neither is started by the program being timed.
    "$wineserver" -p
    trap "\"$wineserver\" -k || true; timeout 60 \"$wineserver\" -w" EXIT
    one=$(dirname "$times")/probe.txt
    names=(minimal controls orvelin windows7)
    programs=("$minimal" "$controls" "$exe" "$windows7")
    measure() {  # $1: name, $2: round, $3: program
        timeout 60 "$probe" "$wine" "$3" >"$one" 2>&1 || { cat "$one"; echo "no window from $3" >&2; exit 1; }
        # The probe prints last, after its program has gone; anything else in the file is wine'\''s.
        echo "$1 $2 $(grep -E "^[0-9.]+ -?[0-9]+$" "$one" | tail -n 1)" >>"$times"
    }
    # One run of each first, so that all start with the background processes up and the files cached.
    for p in 0 1 2 3; do
        measure "warmup-${names[p]}" -1 "${programs[p]}"
    done
    # The rounds take the four in the orders of a balanced Latin square: each is first, second, third and
    # last once in four rounds, and follows each of the others once.
    orders=("0 1 3 2" "1 2 0 3" "2 3 1 0" "3 0 2 1")
    for ((i = 0; i < runs; i++)); do
        for p in ${orders[i % 4]}; do
            measure "${names[p]}" "$i" "${programs[p]}"
        done
    done
' >"$out/startup.log" 2>&1 || { cat "$out/startup.log"; fail "the start-up runs did not complete (or not within their limit)"; }
python3 - "$times" <<'PY'
import random, statistics, sys
runs = {}
rounds = {}
for line in open(sys.argv[1]):
    name, round_, ms, kb = line.split()
    runs.setdefault(name, []).append((float(ms), int(kb)))
    rounds.setdefault(int(round_), {})[name] = float(ms)
labels = {"minimal": "minimal_win32.exe", "controls": "minimal_controls_win32.exe",
          "orvelin": "orvelin.exe", "windows7": "orvelin_windows7.exe"}
medians = {name: statistics.median(r[0] for r in runs[name]) for name in labels}
print("warm-up runs: " + ", ".join(f"{name} {runs['warmup-' + name][0][0]:.1f} ms" for name in labels))
for name, label in labels.items():
    times = [r[0] for r in runs[name]]
    quartiles = statistics.quantiles(times, n=4)
    kb = statistics.median(r[1] for r in runs[name])
    print(f"{label:27} {medians[name]:7.1f} ms to a mapped window (quartiles {quartiles[0]:.1f} to "
          f"{quartiles[2]:.1f}), {kb} kB resident")
count = len(runs["orvelin"])
for program, baseline, limit in [("orvelin", "minimal", 1.25), ("orvelin", "controls", 1.05),
                                 ("windows7", "minimal", 1.25), ("windows7", "controls", 1.05)]:
    # The same ratio round by round, each of the two runs taken a few seconds apart: a slower spell of the
    # machine weighs on both.
    own = [r[program] / r[baseline] for n, r in rounds.items() if n >= 0]
    # How far that median may be from the one of many more rounds: the middle 95 % of the medians of
    # rounds drawn again from these at random (a bootstrap), drawn alike in every run.
    draw = random.Random(1)
    again = sorted(statistics.median(draw.choices(own, k=len(own))) for _ in range(2000))
    print(f"ratio: {labels[program]} / {labels[baseline]} {medians[program] / medians[baseline]:.3f} "
          f"(goal {limit}), medians of {count} runs; median of the rounds' own ratios "
          f"{statistics.median(own):.3f} (95 % interval {again[50]:.3f} to {again[1949]:.3f})")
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
