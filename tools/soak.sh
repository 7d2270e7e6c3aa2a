#!/usr/bin/env bash
# Plays LEVELS levels headless in one process and prints the memory curve; fails when resident
# memory leaves 5 % of its size after level 10, when the levels' analytics roads differ, or when
# LeakSanitizer finds a leak in the same LEVELS levels played under the lsan preset (the leak
# checker alone, near full speed). SOAK_ASAN_LEVELS=N also plays N levels under asan, which finds
# memory errors as well but plays about thirty times slower.
set -euo pipefail
cd "$(dirname "$0")/.."
levels=${1:?usage: tools/soak.sh LEVELS}
asan_levels=${SOAK_ASAN_LEVELS:-0}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build_preset() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" --target whittle >/dev/null
}

# The game's log goes to DATA_DIR/log.txt, so the curve stays readable.
autoplay() {  # PRESET LEVELS DATA_DIR
    "build/$1/whittle" --headless --autoplay --levels "$2" --data-dir "$3" --memory-log "$3/memory.log" 2>"$3/log.txt"
}

print_curve_and_check_growth() {  # MEMORY_LOG
    python3 - "$1" <<'PY'
import sys
rows = [tuple(map(int, line.split())) for line in open(sys.argv[1])]
base = dict(rows).get(10, rows[-1][1])
for level, kib in rows:
    if level <= 10 or level % 10 == 0 or level == rows[-1][0]:
        print(f"level {level:4d}  resident {kib / 1024:8.1f} MiB  {100 * (kib - base) / base:+6.2f} %")
worst = max(abs(kib - base) / base for level, kib in rows if level >= 10) if len(rows) >= 10 else 0
print(f"soak: largest change after level 10: {100 * worst:.2f} %")
sys.exit(1 if worst > 0.05 else 0)
PY
}

check_roads() {  # DATA_DIR
    python3 - "$1" <<'PY'
import json, re, sys
def road(file, key):
    levels, current = [], None
    for line in open(f"{sys.argv[1]}/analytics/{file}"):
        event = json.loads(line)
        if key(event) == "start":
            if current is not None: levels.append(current)
            current = []
        if current is not None:
            current.append(re.sub(r"Level \d+", "Level N", json.dumps({k: v for k, v in event.items()
                                                                       if k not in ("time", "score", "level")})))
    return levels  # the level still in play at the exit is left out
def level_starts(e): return "start" if e.get("event") == "level_start" and e.get("attempt") == 0 else ""
def progression_starts(e): return "start" if e["status"] == "Start" and re.fullmatch(r"Level \d+", e["text"]) else ""
bad = False
for file, key in (("publisher.jsonl", level_starts), ("progression.jsonl", progression_starts)):
    roads = road(file, key)
    # the first level also carries the launch's game_start
    differing = [i + 1 for i, r in enumerate(roads[1:], 1) if r != roads[1]]
    print(f"soak: {file}: {len(roads)} completed levels, {len(differing)} with another road"
          + (f" (levels {differing[:10]})" if differing else ""))
    bad |= bool(differing) or len(roads) == 0
sys.exit(1 if bad else 0)
PY
}

release_soak() {
    build_preset release
    mkdir -p "$work/release"
    local start=$SECONDS
    autoplay release "$levels" "$work/release" || { tail -5 "$work/release/log.txt"; return 1; }
    echo "soak: $levels levels in $((SECONDS - start)) s"
    print_curve_and_check_growth "$work/release/memory.log"
    check_roads "$work/release"
}

leak_check() {  # PRESET LEVELS
    build_preset "$1"
    mkdir -p "$work/$1"
    local start=$SECONDS
    if ! ASAN_OPTIONS=detect_leaks=1 autoplay "$1" "$2" "$work/$1"; then
        tail -40 "$work/$1/log.txt"
        echo "soak: the $1 run of $2 levels failed"
        return 1
    fi
    if grep -q "LeakSanitizer" "$work/$1/log.txt"; then
        grep -A20 "LeakSanitizer" "$work/$1/log.txt" | head -40
        return 1
    fi
    echo "soak: LeakSanitizer ($1) found nothing in $2 levels, $((SECONDS - start)) s"
}

release_soak
leak_check lsan "$levels"
if [ "$asan_levels" -gt 0 ]; then leak_check asan "$asan_levels"; fi
