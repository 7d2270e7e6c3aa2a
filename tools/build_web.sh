#!/usr/bin/env bash
# Sets up and builds the web build, single-thread and threaded, into build/web.
# WHITTLE_JOBS limits the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup_web.sh
export NODE_PATH=/usr/share/nodejs
jobs=(${WHITTLE_JOBS:+-j "$WHITTLE_JOBS"})
for preset in web web-threads; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" "${jobs[@]}"
done
