#!/usr/bin/env bash
# Prints the frame benchmarks' ratios (the start screen and a waiting step of each kind against an empty
# scene), measured in one run, and a steady headless frame of two builds of the
# game against each other (each timed alternately, best of five, so the machine's other work disturbs little).
# Usage: scripts/frame_ratios.sh [atelier_bench] [old atelier] [new atelier]
#   defaults: build/release/bench/atelier_bench, /work/baseline/atelier-before, build/release/atelier
set -euo pipefail
BENCH="${1:-build/release/bench/atelier_bench}"
OLD="${2:-/work/baseline/atelier-before}"
NEW="${3:-build/release/atelier}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset DISPLAY
OUT="$(mktemp)"
trap 'rm -f "$OUT" "$OUT.t"' EXIT
"$BENCH" --benchmark_filter='BM_SteadyFrame|BM_Startup|BM_Screenshot' --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true --benchmark_out="$OUT" --benchmark_out_format=json >/dev/null 2>&1
python3 - "$OUT" <<'PY'
import json, sys
runs, errors = {}, {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("error_occurred"): errors[b["run_name"]] = b.get("error_message", "failed"); continue
    if b.get("run_type") != "iteration": continue
    if b["run_name"] not in runs or b["real_time"] < runs[b["run_name"]]["real_time"]: runs[b["run_name"]] = b
us = lambda name: runs[name]["real_time"] * {"ns": 1e-3, "us": 1.0, "ms": 1e3}[runs[name]["time_unit"]]
start, empty = us("BM_SteadyFrameStartScreen"), us("BM_SteadyFrameEmptyScene")
print(f"steady headless frame, start screen: {start:.2f} us = {start/empty:.1f} x an empty scene's ({empty:.2f} us)")
for kind in ("Cutting", "Painting", "Printing", "Makeup"):
    name = "BM_SteadyFrame" + kind
    if name not in runs:
        print(f"steady headless frame, {kind.lower()} step: not measured ({errors.get(name, 'missing')})")
        continue
    print(f"steady headless frame, {kind.lower()} step: {us(name):.2f} us = {us(name)/empty:.1f} x an empty scene's")
print(f"start-up, headless: to the first frame {us('BM_StartupToFirstFrame')/1e3:.0f} ms, to the main scene"
      f" {us('BM_StartupToMainScene')/1e3:.0f} ms, to the start button {us('BM_StartupToStartButton')/1e3:.0f} ms"
      f" (for {runs['BM_StartupToStartButton']['game_seconds']:.2f} s of game time)")
png, raw = us("BM_ScreenshotPng"), us("BM_ScreenshotRawBytes")
print(f"a 720x1280 screenshot: {png/1e3:.1f} ms as PNG = {png/raw:.1f} x writing its raw bytes ({raw/1e3:.1f} ms)")
PY
# A frame's cost from the difference of a short and a long run, so start-up falls out.
frame_cost() {
    local bin="$1" a b
    /usr/bin/time -o "$OUT.t" -f %U "$bin" --headless --save :memory: --frames 600 >/dev/null 2>&1
    a=$(tail -1 "$OUT.t")
    /usr/bin/time -o "$OUT.t" -f %U "$bin" --headless --save :memory: --frames 30600 >/dev/null 2>&1
    b=$(tail -1 "$OUT.t")
    python3 -c "print(max(0.0, ($b - $a) / 30000 * 1e6))"
}
best_old=1e9 best_new=1e9
for _ in 1 2 3 4 5; do
    o=$(frame_cost "$OLD"); n=$(frame_cost "$NEW")
    best_old=$(python3 -c "print(min($best_old, $o))"); best_new=$(python3 -c "print(min($best_new, $n))")
done
python3 -c "print(f'steady headless frame, start screen, old build {$best_old:.1f} us, new {$best_new:.1f} us: new/old = {$best_new/$best_old:.2f}')"
