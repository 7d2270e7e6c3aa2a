#!/usr/bin/env bash
# Sets up, builds and runs every test (release preset).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/check_internal.sh
cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release
