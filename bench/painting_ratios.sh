#!/usr/bin/env bash
# Runs the painting benchmarks once and prints the ratios they are judged by.
# Usage: bench/painting_ratios.sh [path to atelier_bench]   (default build/release/bench/atelier_bench)
# The run pins itself to one core: BENCH_CORE when set, else the first core this shell may use (so
# `taskset -c 5 bench/painting_ratios.sh` runs on core 5). The stroke overhead is measured as pairs of strokes
# painted in turns, its figure the median over the pairs of each repetition and then over the repetitions.
set -euo pipefail
BENCH="${1:-build/release/bench/atelier_bench}"
REPETITIONS="${BENCH_REPETITIONS:-7}"
PIN=()
if command -v taskset >/dev/null; then
    CORE="${BENCH_CORE:-$(taskset -pc $$ | sed 's/.*: *//; s/[-,].*//')}"
    PIN=(taskset -c "$CORE")
    echo "pinned to core $CORE, $REPETITIONS repetitions"
fi
OUT="$(mktemp)"
trap 'rm -f "$OUT"' EXIT
"${PIN[@]}" "$BENCH" --benchmark_filter='BM_Paint' --benchmark_repetitions="$REPETITIONS" \
    --benchmark_enable_random_interleaving=true --benchmark_format=json >"$OUT"
python3 - "$OUT" <<'PY'
import json, statistics, sys
runs, pairs = {}, []
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type") != "iteration": continue
    if b["run_name"] == "BM_PaintStrokeCountingOverhead/iterations:150/real_time": pairs.append(b)
    # The fastest of the repetitions, which the machine's other work disturbs least.
    if b["run_name"] not in runs or b["real_time"] < runs[b["run_name"]]["real_time"]: runs[b["run_name"]] = b
t = lambda name: runs[name]["real_time"]
over = [p["overhead_pct"] for p in pairs]
plain = statistics.median(p["plain_us"] for p in pairs)
counted = statistics.median(p["counted_us"] for p in pairs)
mid = statistics.median(over)
print(f"(a) 60-dab stroke, 1024x1024, {len(pairs)} x 150 pairs painted in turns: {plain:.0f} us plain, {counted:.0f} us"
      f" with a counter read after every dab: overhead {mid:+.1f} %  ({'ok' if mid <= 10.0 else 'OVER 10 %'})")
print("    per repetition: " + ", ".join(f"{o:+.1f} %" for o in over))
print(f"    (separately, fastest: {t('BM_PaintStroke60')/1e3:.0f} us and {t('BM_PaintStroke60Counted')/1e3:.0f} us)")
sizes = [256, 512, 1024, 2048]
q = [t(f"BM_PaintCounterQuery/{s}") for s in sizes]
f = [t(f"BM_PaintCounterFullScan/{s}") for s in sizes]
print("(b) counter query vs full scan:")
for s, a, b in zip(sizes, q, f):
    print(f"    {s:>4}^2: query {a:8.2f} ns, scan {b/1e3:10.1f} us, scan/query {b/a:12.0f}x")
print(f"    query 2048^2 / 256^2 = {q[-1]/q[0]:.2f} (flat), scan 2048^2 / 256^2 = {f[-1]/f[0]:.1f}")
d = [runs[f"BM_PaintDab/{s}"] for s in sizes]
print("(c) one dab of the same size on the garment:")
for s, r in zip(sizes, d):
    per = r["real_time"] / max(r["texels_per_dab"], 1)
    print(f"    {s:>4}^2: {r['texels_per_dab']:9.0f} texels, {r['real_time']/1e3:9.1f} us, {per:6.2f} ns per texel")
p = [r["real_time"] / max(r["texels_per_dab"], 1) for r in d]
print(f"    cost per texel 2048^2 / 256^2 = {p[-1]/p[0]:.2f} (flat: a dab costs its area)")
PY
