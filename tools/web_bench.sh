#!/usr/bin/env bash
# The web version's figures beside the desktop's, measured in one run: a frame of the home
# screen with its settings panel open (ms; the web's drawn on the page's canvas in Chromium at
# 540 × 960, the desktop's by its software renderer at the same size: bench/home_screen_bench),
# and the first frame after the start (ms; the web's from the page's load, the desktop's from
# the window's start: bench's Figure 4), and the download's compressed size (what a first visit
# fetches, brotli-compressed: tools/web.sh); then the same on a phone's screen (390 × 844 CSS
# pixels) at a pixel density of 3 with Chromium's CPU slowed down 4 times: the first frame, the
# whole frame, and a frame of the home screen's idle motion as the page draws it (only what
# changed) against the 16.7 ms of a 60 Hz display. Prints one table; exits 1 when a goal is
# missed.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j 4 --target bistro_bench bistro >/dev/null
# Under the display $DISPLAY names, or a virtual one.
if [[ -n "${DISPLAY:-}" ]]; then launch=(); else launch=(xvfb-run -a); fi
desktop="$(mktemp --suffix=.json)"
trap 'rm -f "$desktop"' EXIT
"${launch[@]}" build/release/bench/bistro_bench --benchmark_filter='Figure3|Figure4_FirstFrame' \
  --benchmark_out="$desktop" --benchmark_out_format=json >/dev/null
tools/web.sh >/dev/null
(cd tools/browser-test && npm ci --no-audit --no-fund --silent)
web="$(node tools/browser-test/bench.js)"
python3 - "$desktop" "$web" build/web/download-bytes.json <<'PY'
import json, re, sys

desktop = {re.sub(r"/iterations:\d+", "", run["name"]): run["value"]
           for run in json.load(open(sys.argv[1]))["benchmarks"] if "value" in run}
web = json.loads(sys.argv[2])
download_mb = json.load(open(sys.argv[3]))["brotli"] / 1024 / 1024
rows = [
    ("Web_Frame (ms)", web["frameMs"], desktop["BM_Figure3_SoftwareFrame"], 2),
    ("Web_FirstFrame (ms)", web["firstFrameMs"], desktop["BM_Figure4_FirstFrame"], None),
    ("Web_PhoneFrame (ms, density 3, CPU ÷4)", web["phoneFrameMs"],
     desktop["BM_Figure3_SoftwareFrame"], None),
    ("Web_PhoneFirstFrame (ms, density 3, CPU ÷4)", web["phoneFirstFrameMs"],
     desktop["BM_Figure4_FirstFrame"], None),
    ("Web_PhoneIdleFrame (ms, density 3, CPU ÷4)", web["phoneIdleFrameMs"], 1000 / 60, 1),
]
table = [("figure", "web", "desktop", "ratio", "goal", "met?")]
met_all = True
for name, value, reference, goal in rows:
    ratio = value / reference
    met = goal is None or ratio <= goal
    met_all &= met
    table.append((name, f"{value:.4g}", f"{reference:.4g}", f"{ratio:.3g}",
                  "-" if goal is None else f"≤ {goal:g}", "-" if goal is None else
                  ("yes" if met else "NO")))
first_ok = web["firstFrameMs"] <= 2000
download_ok = download_mb <= 1.2
table.append(("Web_FirstFrameLimit (ms)", f"{web['firstFrameMs']:.4g}", "2000", "-", "≤ 2000",
              "yes" if first_ok else "NO"))
table.append(("Web_Download (MB brotli)", f"{download_mb:.3g}", "1.2", "-", "≤ 1.2",
              "yes" if download_ok else "NO"))
widths = [max(len(row[i]) for row in table) for i in range(len(table[0]))]
print()
for index, row in enumerate(table):
    print("| " + " | ".join(cell.ljust(width) for cell, width in zip(row, widths)) + " |")
    if index == 0:
        print("|" + "|".join("-" * (width + 2) for width in widths) + "|")
sys.exit(0 if met_all and first_ok and download_ok else 1)
PY
