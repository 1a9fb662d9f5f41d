#!/usr/bin/env bash
# The soak kit (kill loop, document fuzzer, monkey run); see scripts/soak.py --help.
#   scripts/soak.sh --short                      the quick form CI runs
#   scripts/soak.sh                              the release form (500 kills, 100,000 documents, 20 seeds)
#   scripts/soak.sh monkey --binary build/asan/atelier   the monkey under the sanitizer build
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 scripts/soak.py "$@"
