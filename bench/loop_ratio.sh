#!/usr/bin/env bash
# Runs the loop benchmark and prints the monthly loop's time as a ratio of the bare loop's, from medians
# of repetitions measured in the same run. Usage: bench/loop_ratio.sh [build folder]
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"
build=${1:-$root/build}
out=$(mktemp)
at_exit rm -f "$out"
"$build/bench/plan_loop_bench" --benchmark_repetitions=15 --benchmark_report_aggregates_only=true \
    --benchmark_format=json >"$out"
python3 - "$out" <<'PY'
import json, sys
runs = {b["run_name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"}
bare = runs["BM_BareLoop/100000"]["real_time"]
loop = runs["BM_PlanRun/100000"]["real_time"]
billion = runs["BM_BillionYearsAtFivePercent"]
print(f"bare loop      {bare / 1e5:8.3f} ns per step")
print(f"monthly loop   {loop / 1e5:8.3f} ns per step")
print(f"ratio          {loop / bare:8.3f}  (limit 1.05)")
print(f"1e9 years at 5 %: {billion['real_time']:.2f} {billion['time_unit']} per calculation")
PY
