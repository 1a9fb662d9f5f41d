#!/usr/bin/env bash
# Builds (if needed) and runs every test. Pass "asan" to use the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
log="build/$preset/ctest-output.log"
if ctest --preset "$preset" -j"$(nproc)" --output-log "$log"; then
    exit 0
fi
# LeakSanitizer's stop-the-world thread now and then crashes at process exit, after a test has passed
# ("Tracer caught signal 11", a known fault of the sanitizer runtime, not of the game). When that is in the
# output, the failed tests run once more, one at a time; a real failure or leak fails again.
if [[ "$preset" == asan ]] && grep -q "LeakSanitizer has encountered a fatal error" "$log"; then
    echo "The leak checker itself crashed; running the failed tests again."
    ctest --preset "$preset" --rerun-failed
    exit $?
fi
exit 1
