#!/usr/bin/env bash
# Sets up, builds and tests the web build: the unit tests under node, then the game played in
# headless Chromium in a phone viewport. With --single-thread (as CI runs it) the threaded build
# is neither built nor played.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build_web.sh "$@"
# Even a threaded build an earlier run left in build/web is not played then.
if [ "${1:-}" = --single-thread ]; then export WHITTLE_WEB_SINGLE_THREAD=1; fi
NODE_PATH=/usr/share/nodejs ctest --preset web
(cd web/test && node --test ./*.test.mjs)  # page.mjs holds what the tests share
