#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game: the window when there is a display, otherwise
# the headless demo (which writes a trace and a screenshot and says where). Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
exec build/release/atelier "$@"
