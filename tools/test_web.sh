#!/usr/bin/env bash
# Sets up, builds and tests the web build: the unit tests under node, then the game played in
# headless Chromium in a phone viewport. WHITTLE_JOBS limits the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup_web.sh
export NODE_PATH=/usr/share/nodejs
jobs=(${WHITTLE_JOBS:+-j "$WHITTLE_JOBS"})
for preset in web web-threads; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" "${jobs[@]}"
done
ctest --preset web
(cd web/test && node --test --test-reporter=spec)
