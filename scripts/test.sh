#!/usr/bin/env bash
# Builds (if needed) and runs every test. Pass "asan" to use the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
ctest --preset "$preset" -j"$(nproc)"
