#!/usr/bin/env bash
# Sets up, builds and plays the game in a window. Extra arguments go to `whittle`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target whittle
exec ./build/release/whittle "$@"
