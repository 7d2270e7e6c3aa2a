#!/usr/bin/env python3
"""Writes assets/scenes/level1.json, the level scene, and tests/fixtures/play_level1.json, the input script
that plays it through from launch. Each station is a module under tools/level/stations/; this list is
the level's road. Edit the scripts, not the JSON, and run this again."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from level import scene  # noqa: E402
from level.stations import customer, lathe, standins, table  # noqa: E402


def road():
    stations = [customer.arrival(), lathe.lathe(), standins.board()]
    slots = [slot for s in stations for slot in sorted(s.pieces)]
    return stations + [table.table(slots + [8, 9]), customer.farewell()]


if __name__ == "__main__":
    stations = road()
    scene.write_json("assets/scenes/level1.json", scene.build(stations))
    events, _ = scene.play(stations)
    scene.write_json("tests/fixtures/play_level1.json", events)
