#!/usr/bin/env bash
# The game window's frame rate at 540 x 960 on the start screen and in a makeup level, each counted from
# the trace's frames against the time they took (the window's game time runs on the wall clock), and the
# cost of the look: the start screen's frame against the same room drawn with a flat unlit shader
# (ATELIER_FLAT_SHADING=1: no light, shadows or outlines). Each screen is counted as the player gets it (the
# 3D scene drawn smaller where the machine cannot keep up: the scale it ended at is printed) and at the full
# picture's size (ATELIER_RENDER_SCALE=1). Needs a display and xdotool (to press the start
# button); without them it says so and exits 0. Pin the CPUs and the renderer's threads from outside:
#   LP_NUM_THREADS=2 taskset -c 11-14 bench/window_frame_ratios.sh [atelier] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
BIN="${1:-build/release/atelier}"
RUNS="${2:-3}"
MEASURE=10     # seconds counted in each run
if [[ -z "${DISPLAY:-}" ]] || ! command -v xdotool >/dev/null || ! xdotool getdisplaygeometry >/dev/null 2>&1; then
    echo "window_frame_ratios: no display (or no xdotool) here, skipped"
    exit 0
fi
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT

# Frames a second between the last trace line at or before game time $2 and the run's last line.
fps_after() {
    python3 - "$1" "$2" "$MEASURE" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if l.strip()]
start = max((l for l in lines if l["t"] <= float(sys.argv[2])), key=lambda l: l["t"])
end = lines[-1]
span = end["t"] - start["t"]
if span < float(sys.argv[3]) - 0.5: sys.exit(f"only {span:.1f} s counted")
print(f"{(end['frame'] - start['frame']) / span:.1f}")
PY
}

# Game time of the first trace line of type $2.
first_of() {
    python3 -c "import json,sys; print(next((l['t'] for l in map(json.loads, open(sys.argv[1])) if l.get('type') == sys.argv[2]), ''))" "$1" "$2"
}

# The share of the view the window drew its 3D scene at by the end of the last run.
scale_used() {
    if [[ -n "${ATELIER_RENDER_SCALE:-}" ]]; then echo "${ATELIER_RENDER_SCALE}"; return; fi
    local last
    last=$(grep -o "drawn at [0-9]* %" "$OUT/log" | tail -1 | grep -o "[0-9]*" || true)
    python3 -c "print(${last:-100} / 100)"
}

# The start screen: count ten seconds from its start button showing (about 6 s of game time in).
start_screen() {
    "$BIN" --save :memory: --seconds $((8 + MEASURE)) --trace "$OUT/start.jsonl" >"$OUT/log" 2>&1
    fps_after "$OUT/start.jsonl" "$(first_of "$OUT/start.jsonl" Event_ShowStartButton)"
}

# A makeup level: press the start button once it shows, count ten seconds of the makeup step waiting for
# the player.
makeup_level() {
    local trace="$OUT/makeup.jsonl"
    rm -f "$trace"
    "$BIN" --save :memory: --data tests/data/makeup_only --seconds $((16 + MEASURE)) --trace "$trace" \
        >"$OUT/log" 2>&1 &
    local pid=$! window=""
    # The trace reaches the disk once a second: wait for the button, then press it.
    for _ in $(seq 100); do
        grep -q Event_ShowStartButton "$trace" 2>/dev/null && break
        sleep 0.2
    done
    sleep 1
    window=$(xdotool search --onlyvisible --pid "$pid" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The start button sits at (360, 1130) of the 720 x 1280 canvas.
    xdotool mousemove --window "$window" $((WIDTH * 360 / 720)) $((HEIGHT * 1130 / 1280)) click 1
    wait "$pid"
    local begun
    begun=$(python3 -c "import json,sys; print(next(l['t'] for l in map(json.loads, open(sys.argv[1])) if l.get('type') == '@step' and l.get('state') == 'Makeup'))" "$trace")
    fps_after "$trace" "$begun"
}

for run in $(seq "$RUNS"); do
    s=$(start_screen); s_scale=$(scale_used)
    m=$(makeup_level); m_scale=$(scale_used)
    sf=$(ATELIER_RENDER_SCALE=1 start_screen)
    mf=$(ATELIER_RENDER_SCALE=1 makeup_level)
    f=$(ATELIER_RENDER_SCALE=1 ATELIER_FLAT_SHADING=1 start_screen)
    echo "run $run: start screen $s fps (3D at $s_scale of the view), makeup level $m fps (3D at $m_scale)"
    python3 -c "print(f'  at full size: start screen $sf fps, makeup level $mf fps, flat unlit start screen $f fps: the look costs {$f/$sf:.2f} x a flat frame ({1e3/$sf:.1f} ms against {1e3/$f:.1f} ms)' + (' (at least: the flat frame meets the game loop pacing of 60 a second)' if $f >= 58 else ''))"
done
