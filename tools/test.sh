#!/usr/bin/env bash
# Sets up, builds and runs every test (release preset).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/check_internal.sh
cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release
# The web build and its tests; from nothing they add setup time (see tools/test_web.sh).
# bash tools/test_web.sh
