#!/usr/bin/env bash
# Sets up and builds the web build, single-thread and threaded, into build/web; with
# --single-thread only the single-thread one. WHITTLE_JOBS limits the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup_web.sh "$@"  # refuses any option but --single-thread
presets=(web web-threads)
if [ "${1:-}" = --single-thread ]; then presets=(web); fi
export NODE_PATH=/usr/share/nodejs
jobs=(${WHITTLE_JOBS:+-j "$WHITTLE_JOBS"})
for preset in "${presets[@]}"; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" "${jobs[@]}"
done
