#!/usr/bin/env python3
"""Writes the practice scenes, assets/scenes/practice/<station>.json: one station's level part and the
farewell, opened with `whittle --scene scenes/practice/<station>.json`, and beside each an input script
tests/fixtures/practice_<station>.json that plays it headless. Edit the scripts, not the JSON."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from level import scene  # noqa: E402
from level.stations import customer, lathe, knife, slicing, grater, table, finishing  # noqa: E402

# A practice scene opened on its own has no launch scene before it: its first part starts at once.
PRACTICE_START = 1.217

# station key -> the function that builds it; each station adds its line here.
PRACTICE = {
    "lathe": lathe.lathe,
    "knife": knife.knife,
    "slicing": slicing.slicing,
    "grater": grater.grater,
    # The table alone takes the two pieces it adds to the strip itself.
    "table": lambda: table.table([8, 9]),
    "finishing": finishing.finishing,
}

if __name__ == "__main__":
    for key, make in PRACTICE.items():
        farewell = customer.farewell()
        farewell.world.insert(0, customer.customer)  # no arrival here to bring the customer in
        stations = [make(), farewell]
        scene.write_json(f"assets/scenes/practice/{key}.json", scene.build(stations))
        events, _ = scene.play(stations, PRACTICE_START)
        scene.write_json(f"tests/fixtures/practice_{key}.json", events)
