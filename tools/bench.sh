#!/usr/bin/env bash
# Builds the release game and runs every benchmark in bench/ under a virtual display, then
# prints one table of the figures: each benchmark named BM_Figure... reports the counters
# value, reference (measured in the same run), ratio and goal. The goal of figure 1 is a
# least ratio; every other goal is a most (a benchmark may say so itself with a counter
# at_least of 1 or 0); a figure without a goal counter is shown for how a cost grows. Extra
# arguments go to the benchmark program (--benchmark_filter=...). A figure run several times
# shows the median of its runs.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
results="$(mktemp --suffix=.json)"
trap 'rm -f "$results"' EXIT
# Under the display $DISPLAY names, or a virtual one.
if [[ -n "${DISPLAY:-}" ]]; then launch=(); else launch=(xvfb-run -a); fi
"${launch[@]}" build/release/bench/bistro_bench --benchmark_out="$results" \
  --benchmark_out_format=json "$@"
python3 - "$results" <<'PY'
import json, re, sys

rows = []
for run in json.load(open(sys.argv[1]))["benchmarks"]:
    name = run["name"]
    if run.get("run_type") == "aggregate":
        if run.get("aggregate_name") != "median":
            continue
        name = name.removesuffix("_median")
    if not name.startswith("BM_Figure") or "value" not in run:
        continue
    at_least = run.get("at_least", 1 if name.startswith("BM_Figure1") else 0)
    ratio, goal = run["ratio"], run.get("goal")
    figure = re.sub(r"/(iterations|repeats):\d+", "", name[len("BM_"):])
    copies = re.search(r"/(\d+)$", figure)
    if copies:  # the scene's copies are put together in code, not loaded from a file
        figure += f" ({copies.group(1)} copies, built in code)"
    if goal is None:  # shown for how a cost grows, with no goal to meet
        goal_text, met = "-", "-"
    else:
        goal_text = ("≥ " if at_least else "≤ ") + f"{goal:g}"
        met = "yes" if (ratio >= goal if at_least else ratio <= goal) else "NO"
    rows.append((figure, f"{run['value']:.4g}", f"{run['reference']:.4g}", f"{ratio:.3g}",
                 goal_text, met))

rows.sort(key=lambda row: row[0])
header = ("figure", "value", "reference", "ratio", "goal", "met?")
widths = [max(len(row[i]) for row in rows + [header]) for i in range(len(header))]
print()
for row in [header] + rows:
    print("| " + " | ".join(cell.ljust(width) for cell, width in zip(row, widths)) + " |")
    if row is header:
        print("|" + "|".join("-" * (width + 2) for width in widths) + "|")
sys.exit(0 if all(row[-1] != "NO" for row in rows) else 1)
PY
