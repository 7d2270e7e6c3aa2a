#!/usr/bin/env bash
# Fails when a C or C++ file under src/ app/ tests/ bench/ tools/ examples/ fuzz/ is not formatted
# as .clang-format says. Pinned to Debian's clang-format 14, so every machine formats alike.
# With --fix it formats those files in place instead.
set -uo pipefail
cd "$(dirname "$0")/.."

formatter=$(command -v clang-format-14 || true)
if [ -z "$formatter" ]; then
    echo "check_format: clang-format-14 is missing (Debian package clang-format-14)" >&2
    exit 2
fi

files=()
while IFS= read -r f; do
    [ -f "$f" ] && files+=("$f")
done < <(git ls-files --cached --others --exclude-standard -- src app tests bench tools examples fuzz |
    grep -E '\.(h|hpp|c|cc|cpp)$')
[ ${#files[@]} -eq 0 ] && exit 0

if [ "${1:-}" = "--fix" ]; then
    exec "$formatter" -i "${files[@]}"
fi

status=0
for f in "${files[@]}"; do
    if ! "$formatter" --dry-run --Werror "$f" 2>/dev/null; then
        echo "not formatted: $f" >&2
        status=1
    fi
done
[ $status -eq 0 ] || echo "run tools/check_format.sh --fix to format them" >&2
exit $status
