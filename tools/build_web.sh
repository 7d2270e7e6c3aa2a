#!/usr/bin/env bash
# Sets up and builds the web build, single-thread and threaded, into build/web; with
# --single-thread only the single-thread one. WHITTLE_JOBS limits the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
presets=(web web-threads)
case "${1:-}" in
    "") ;;
    --single-thread) presets=(web) ;;
    *) echo "build_web: unknown option '$1' (only --single-thread)" >&2; exit 2 ;;
esac
bash tools/setup_web.sh "$@"
export NODE_PATH=/usr/share/nodejs
jobs=(${WHITTLE_JOBS:+-j "$WHITTLE_JOBS"})
for preset in "${presets[@]}"; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" "${jobs[@]}"
done
