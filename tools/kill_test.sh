#!/usr/bin/env bash
# Kills a long headless autoplay with SIGKILL N times at random moments. After each kill the
# settings file must parse, "Level" must not have gone backwards and every analytics line must be
# whole; the next launch must go on from the stored level.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:?usage: tools/kill_test.sh N}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

cmake --preset release >/dev/null
cmake --build --preset release --target whittle >/dev/null

stored_level() {
    python3 - "$data/settings.json" <<'PY'
import json, sys
try:
    settings = json.load(open(sys.argv[1]))
except FileNotFoundError:
    print(0); sys.exit(0)
assert isinstance(settings, dict) and all(type(v) is int for v in settings.values()), "settings are not integers"
print(settings.get("Level", 0))
PY
}

check_lines_whole() {
    python3 - "$data/analytics" <<'PY'
import json, os, sys
for name in ("progression.jsonl", "publisher.jsonl"):
    path = os.path.join(sys.argv[1], name)
    if not os.path.exists(path): continue
    text = open(path, encoding="utf-8").read()
    assert text == "" or text.endswith("\n"), f"{name} ends in a torn line"
    for n, line in enumerate(text.splitlines(), 1):
        assert isinstance(json.loads(line), dict), f"{name} line {n} is not an object"
assert not any(f.endswith(".torn") for f in os.listdir(sys.argv[1])), "a torn line was set aside"
PY
}

# The launch after a kill completes the stored level and starts the next one.
check_went_on() {  # LINES_BEFORE STORED
    python3 - "$data/analytics/publisher.jsonl" "$1" "$2" <<'PY'
import json, sys
lines = open(sys.argv[1]).read().splitlines()[int(sys.argv[2]):]
events = [json.loads(l) for l in lines]
starts = [e for e in events if e["event"] == "level_start" and e["attempt"] == 0]
if not events: sys.exit(0)  # killed before the launch wrote anything
assert events[0]["event"] == "game_start", "the launch did not begin with game_start"
if starts:
    assert starts[0]["level"] == int(sys.argv[3]) + 1, \
        f"the launch started level {starts[0]['level']}, the stored level was {sys.argv[3]}"
PY
}

publisher_lines() {
    if [ -f "$data/analytics/publisher.jsonl" ]; then wc -l <"$data/analytics/publisher.jsonl"; else echo 0; fi
}

run_and_kill() {
    build/release/whittle --headless --autoplay --levels 100000 --data-dir "$data" 2>/dev/null &
    local pid=$!
    sleep "$(python3 -c 'import random; print(round(random.uniform(0.05, 9), 3))')"
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
}

last=0
for ((i = 1; i <= kills; i++)); do
    before=$(publisher_lines)
    stored_before=$last
    run_and_kill
    level=$(stored_level) || { echo "kill $i: settings.json does not parse"; exit 1; }
    ((level >= last)) || { echo "kill $i: Level went back from $last to $level"; exit 1; }
    check_lines_whole || { echo "kill $i: an analytics line is torn"; exit 1; }
    check_went_on "$before" "$stored_before" || { echo "kill $i: the launch did not go on from level $stored_before"; exit 1; }
    echo "kill $i: Level $level"
    last=$level
done
echo "kill_test: $kills kills, progress kept (Level $last)"
