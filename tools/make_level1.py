#!/usr/bin/env python3
"""Writes assets/scenes/level1.json, the level scene, with assets/prefabs/road.json, the road of
stations that each of its variants places, and tests/fixtures/play_level1.json, the input script that
plays it through from launch, with the moments each level part starts and ends in it. Each station is a
module under tools/level/stations/ with a FOODS list, one entry per variant; this list is the level's
road. Edit the scripts, not the JSON, and run this again."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from level import scene, variants  # noqa: E402
from level.stations import customer, finishing, grater, knife, lathe, slicing, table  # noqa: E402

# One name per variant; variant k takes entry k of every station's FOODS.
VARIANTS = ["Market garden", "Orchard picnic", "Deli supper"]


def road(variant=0):
    stations = [customer.arrival(variant), lathe.lathe(variant=variant), knife.knife(variant),
                slicing.slicing(variant), grater.grater(variant)]
    slots = [slot for s in stations for slot in sorted(s.pieces)]
    return stations + [table.table(slots + [8, 9], variant), finishing.finishing(variant),
                       customer.farewell(variant, served=True)]


if __name__ == "__main__":
    roads = [road(k) for k in range(len(VARIANTS))]
    scene.write_json("assets/" + variants.ROAD_PREFAB, variants.road_prefab(roads[0]))
    scene.write_json("assets/scenes/level1.json", variants.level(roads, VARIANTS))
    # Every variant keeps the stations in their places, so this script plays each of them.
    events, moments = scene.play(roads[0])
    scene.write_json("tests/fixtures/play_level1.json", events)
    scene.write_json("tests/fixtures/play_level1_moments.json", moments)  # for tests that look at a station
