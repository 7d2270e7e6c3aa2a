"""Stand-in stations: a highlighted spot whose done button hands a ready piece to its slot."""
from level.common import obj, prop, viewpoint, highlight, piece, tap, WOOD
from level.station import Station


def stand_in(key, name, x, step, slot, view, piece_obj, strip_scale, wait=0.5, top=None):
    table = prop(key + "Table", name.capitalize() + " table", {"generator": "cube", "size": [2.4, 1, 1.6]}, WOOD,
                 [x, 0.5, 0.6])
    return Station(
        key=key,
        part=obj("part" + key.capitalize(), "Level part: " + name,
                 [{"type": "HandOverManager", "objects": [f"#{key}Highlight", "#doneButton"], "step": step,
                   "slot": slot}]),
        manager="#part" + key.capitalize() + "/HandOverManager",
        view=view, wait=wait,
        world=[table, *([top] if top else []), highlight(key + "Highlight", x)],
        pieces={slot: piece_obj}, strip_scale={slot: strip_scale},
        play=tap(0.75, 270, 120),  # the done button
        length=0.8)


def bowl():
    return stand_in("bowl", "bowl", 6, 0, 0, viewpoint("viewBowl", "Viewpoint bowl", [6, 3.4, -3.2], [38, 0, 0]),
                    piece("bowlFruit", "Fruit", {"generator": "sphere", "radius": 0.22}, [0.95, 0.45, 0.2, 1],
                          [6, 1.35, 0.5], 0, 0.25, 0.55), 0.3,
                    top=prop("bowl", "Bowl", {"generator": "cylinder", "radius": 0.45, "height": 0.3},
                             [0.95, 0.95, 1, 1], [6, 1.15, 0.5]))

