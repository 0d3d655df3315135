#!/usr/bin/env bash
# Start-up time to a mapped window and resident memory of the program, against the minimal Qt Widgets
# program built beside it, alternating runs under one Xvfb server; prints the medians and their ratios.
# Usage: bench/startup.sh [build folder] [runs]
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-21}
export build runs
work=$(mktemp -d)
at_exit rm -rf "$work"
# Each run takes well under a second: ten minutes is a hang.
start_x_server "$work" 1024x768 600
# shellcheck disable=SC2016 # a script of its own: the bash that runs it expands its variables
timeout -k 10 600 bash -c '
    set -euo pipefail
    probe=$build/bench/startup_probe
    # One run of each first, so that both start from warm caches.
    "$probe" "$build/bench/minimal_qt" >/dev/null
    "$probe" "$build/ui/orvelin" >/dev/null
    for ((i = 0; i < runs; i++)); do
        echo "minimal $("$probe" "$build/bench/minimal_qt")"
        echo "orvelin $("$probe" "$build/ui/orvelin")"
    done
' | python3 -c '
import statistics, sys
runs = {}
for line in sys.stdin:
    name, ms, kb = line.split()
    runs.setdefault(name, []).append((float(ms), int(kb)))
med = {name: (statistics.median(r[0] for r in v), statistics.median(r[1] for r in v)) for name, v in runs.items()}
(bm, bk), (om, ok) = med["minimal"], med["orvelin"]
print(f"minimal Qt program: {bm:7.1f} ms to a mapped window, {bk} kB resident")
print(f"orvelin:            {om:7.1f} ms to a mapped window, {ok} kB resident")
count = len(runs["minimal"])
print(f"ratios: time {om / bm:.3f} (limit 1.10), memory {ok / bk:.3f} (limit 1.15), medians of {count} runs")
'
