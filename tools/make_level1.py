#!/usr/bin/env python3
"""Writes assets/scenes/level1.json, the level scene, and tests/fixtures/play_level1.json, the input script
that plays it through from launch, with the moments each level part starts and ends in it. Each station is a module under tools/level/stations/; this list is
the level's road. Edit the scripts, not the JSON, and run this again."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from level import scene  # noqa: E402
from level.stations import customer, finishing, grater, knife, slicing, standins, table  # noqa: E402


def road():
    stations = [customer.arrival(), standins.bowl(), knife.knife(), slicing.slicing(), grater.grater()]
    slots = [slot for s in stations for slot in sorted(s.pieces)]
    return stations + [table.table(slots + [8, 9]), finishing.finishing(), customer.farewell()]


if __name__ == "__main__":
    stations = road()
    scene.write_json("assets/scenes/level1.json", scene.build(stations))
    events, moments = scene.play(stations)
    scene.write_json("tests/fixtures/play_level1.json", events)
    scene.write_json("tests/fixtures/play_level1_moments.json", moments)  # for tests that look at a station
