#!/usr/bin/env bash
# tools/fuzz.sh TARGET SECONDS
# Builds the libFuzzer target (scene, settings, input_script or obj) under the `fuzz` preset with
# clang, the address and the undefined sanitizers, and fuzzes it for SECONDS from the seeds in
# tests/fuzz/TARGET. New inputs go to build/fuzz/corpus/TARGET, crashes to build/fuzz/findings/TARGET;
# a crash found is added to tests/fuzz/TARGET once it is mended, so every build runs it again.
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/fuzz.sh TARGET SECONDS (TARGET: scene, settings, input_script, obj)"
[ $# -eq 2 ] || { echo "$usage" >&2; exit 2; }
target=$1
seconds=$2
case "$target" in scene|settings|input_script|obj) ;; *) echo "$usage" >&2; exit 2 ;; esac
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "fuzz.sh: SECONDS must be a positive whole number, not '$seconds'" >&2; exit 2; }
command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is needed (Debian package clang)" >&2; exit 2; }

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "fuzz_$target" -j "${FUZZ_BUILD_JOBS:-6}"

corpus=build/fuzz/corpus/$target
findings=build/fuzz/findings/$target
mkdir -p "$corpus" "$findings"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "tests/fuzz/$target"
