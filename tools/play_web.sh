#!/usr/bin/env bash
# Sets up, builds (single-thread and threaded) and serves the web build on http://127.0.0.1:8000.
# Arguments go to tools/serve_web.py (--lan to reach it from a phone, --port N).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build_web.sh
exec python3 tools/serve_web.py "$@"
