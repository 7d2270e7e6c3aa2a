"""The table: a turning plate with one place per finished piece, filled by drag and drop from the strip."""
import math
from dataclasses import dataclass

from level.common import obj, shape, highlight, viewpoint, ui, rect, image, TOP, WOOD
from level.station import Station
from level import hints

PLACE_STAY, PLACE_ACTIVE, PLACE_DROPPED = [0.55, 0.5, 0.45, 1], [1, 0.85, 0.3, 1], [0.4, 0.8, 0.4, 1]
X = 18


RING = 0.42         # the places' distance from the plate's centre
MARKER = 0.11       # a place's radius: ten of them fit round the ring without touching
PANEL_GAP = 160     # the strip's panel spacing, in screen pixels
STRIP_Y = 308       # the height of the pieces resting in the strip
FRONT_PLACE_Y = 434  # where the pointer holds a piece over the plate's front place
STEP = 2.75         # seconds per piece: take it, place it, bring the next one into reach


@dataclass
class Extra:
    """A piece the table adds (slots 8 and 9): a solid of revolution standing on its axis, with its colour."""
    name: str
    radii: list              # from its foot to its top
    height: float
    color: list


# Per variant, the pieces of slots 8 and 9.
FOODS = [
    (Extra("Cheese wheel", [0.2, 0.22, 0.22, 0.22, 0.2], 0.14, [1, 0.82, 0.32, 1]),
     Extra("Tomato", [0.04, 0.12, 0.16, 0.17, 0.15, 0.1, 0.03], 0.26, [0.9, 0.2, 0.18, 1])),
    (Extra("Lemon", [0.02, 0.09, 0.14, 0.155, 0.14, 0.09, 0.02], 0.3, [1, 0.88, 0.2, 1]),
     Extra("Mushroom", [0.06, 0.055, 0.055, 0.07, 0.18, 0.17, 0.12, 0.03], 0.24, [0.9, 0.82, 0.7, 1])),
    (Extra("Red onion", [0.03, 0.12, 0.17, 0.16, 0.1, 0.04, 0.015], 0.28, [0.6, 0.18, 0.4, 1]),
     Extra("Pear", [0.05, 0.14, 0.16, 0.13, 0.085, 0.075, 0.05, 0.015], 0.32, [0.72, 0.8, 0.3, 1])),
]


def extra_piece(id, extra, pos, slot, radius, held):
    # The solid runs along its own x; turned up on a child so the piece's own pose stays the strip's.
    model = obj(id + "Model", "Model", shape({"generator": "revolution", "radii": extra.radii,
                                                  "length": extra.height, "segments": 32}, extra.color,
                                                 _Glossiness=0.4), rot=[0, 0, 90])
    return obj(id, f"Table piece {slot}", [{"type": "SphereCollider", "radius": radius},
                                {"type": "DragableController", "enabled": False, "scale": [held] * 3, "id": slot,
                                 "upOffset": 0.12}], [model], pos=pos)


def drop_place(k, count, slot):
    # Place k sits k steps further round the plate, so turning the plate by k steps brings it to the
    # front, nearest the player.
    turn = 360 / count
    angle = math.radians(-turn * k)
    local = [round(-RING * math.sin(angle), 4), 0.045, round(-RING * math.cos(angle), 4)]
    burst = obj(f"placeBurst{k}", "Burst", [
        {"type": "ParticleSystem", "maxParticles": 60, "startLifetime": 0.8, "startSpeed": 1.6, "startSize": 0.04,
         "gravity": 0.4, "rateOverTime": 130, "duration": 0.3, "looping": False, "playOnAwake": True,
         "shape": {"angle": 40, "radius": 0.1}, "colors": [[1, 0.9, 0.4, 1], [1, 1, 1, 1]]},
        {"type": "ParticleDeactivator", "time": 1.2}], active=False)
    spot = obj(f"place{k}", "Place", [
        {"type": "BoxCollider", "size": [2 * MARKER, 0.1, 2 * MARKER]},
        {"type": "DropPlaceManager", "particle": f"#placeBurst{k}", "id": slot, "ColorDropped": PLACE_DROPPED,
         "ColorActive": PLACE_ACTIVE, "ColorStay": PLACE_STAY, "pigPosition": [0, round(turn * k, 4), 0]}],
        [burst], tag="DropPlace", layer="DropPlace", pos=[0, 0.02, 0])
    return obj(f"placeMarker{k}", "Place marker", shape({"generator": "cylinder", "radius": MARKER, "height": 0.02},
                                                       PLACE_STAY), [spot], pos=local)


def gesture_hint(slots):
    """Idle: take a piece of the strip at its lower edge and drag it to the plate's front place, where
    the place that takes it turns and blinks."""
    return hints.gesture_hint("tableGesture", "Table hint", [f"#slotAnchor{s}" for s in slots], to="#tableHintSpot",
                              when=["#tableBar"], bars=["#tableBarFill/Image"], offset=(0, -30), to_offset=(0, -30),
                              stroke_time=1.0)


def hint_spot():
    # Where the plate brings the place of a picked-up piece: its front, nearest the player.
    return obj("tableHintSpot", "Front place", pos=[X, 1.075, round(0.5 - RING, 4)])


def table(slots, variant=0):
    """`slots`: the inventory slots whose pieces the plate takes, in the order of its places."""
    slots = list(slots)
    world = [
        obj("tableBody", "Table", shape({"generator": "cube", "size": [2.4, 1, 1.6]}, WOOD) +
            [{"type": "BoxCollider", "size": [2.4, 1, 1.6]}], layer="Table", pos=[X, 0.5, 0.6]),
        obj("plate", "Plate", shape({"generator": "cylinder", "radius": 0.6, "height": 0.05}, [0.96, 0.96, 0.98, 1]) +
            [{"type": "BoxCollider", "size": [1.2, 0.05, 1.2]},
             {"type": "PlacesManager", "bar": "#tableBarFill/Image",
              "places": [f"#place{k}/DropPlaceManager" for k in range(len(slots))]}],
            [drop_place(k, len(slots), slot) for k, slot in enumerate(slots)], layer="Parts", pos=[X, 1.03, 0.5]),
        highlight("tableHighlight", X),
    ]
    bar = ui("tableBar", "Table bar", TOP, [0, -120], [300, 16], [0.45, 0.32, 0.25, 0.55], active=False,
             children=[obj("tableBarFill", "Table bar fill", [rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                              image([0.4, 0.8, 0.4, 1], 0, "Horizontal")],
                           layer="UI")])
    play = []
    for k in range(len(slots)):
        play += place_first_piece(0.25 + STEP * k, last=k == len(slots) - 1)
    return Station(
        key="table",
        part=obj("partTable", "Level part: table", [{"type": "TableManager", "objects": ["#tableHighlight", "#tableBar"]}]),
        manager="#partTable/TableManager",
        view=viewpoint("viewTable", "Viewpoint table", [X, 3.0, -1.6], [56, 0, 0]),
        world=world + [hint_spot()], interface=[bar, gesture_hint(slots)],
        pieces={8: extra_piece("cheese", FOODS[variant][0], [X + 1.6, 1.1, 1.2], 8, 0.25, 0.6),
                9: extra_piece("tomato", FOODS[variant][1], [X + 1.9, 1.1, 1.0], 9, 0.2, 0.7)},
        strip_scale={8: 0.3, 9: 0.36},
        play=play, length=0.25 + STEP * (len(slots) - 1) + 1.3)


def place_first_piece(t, last):
    """The strip's first piece, at the centre, onto the plate's front place: a press, a move that lifts
    it out of the strip, a hover over the plate and the release. The row then closes up round its middle,
    which moves the next piece half a panel right; a drag along the strip's lower edge brings it back."""
    events = [{"t": t, "down": [270, STRIP_Y]}, {"t": t + 0.1, "move": [270, 250]},
              {"t": t + 1.2, "move": [270, FRONT_PLACE_Y]}, {"t": t + 1.3, "up": [270, FRONT_PLACE_Y]}]
    if not last:
        shift = PANEL_GAP // 2
        low = STRIP_Y - 86  # below the resting pieces, so the press takes none of them
        events += [{"t": t + 2.35, "down": [270 + shift, low]}, {"t": t + 2.45, "move": [270 + shift // 2, low]},
                   {"t": t + 2.55, "move": [270, low]}, {"t": t + 2.6, "up": [270, low]}]
    return events
