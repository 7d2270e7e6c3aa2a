"""The knife: it travels along a cucumber on its own and the player steers it up and down; its cuts
curl up and down as the pull behind the blade bends them, separators cut the lower halves again, and
three collecting volumes send six rounds to the strip."""
from dataclasses import dataclass

from level.common import obj, shape, prop, ui, rect, image, viewpoint, TOP, WOOD
from level.station import Station
from level import hints

X0 = 8.0           # where the knife starts
CUCUMBER_X = 8.4   # left end of the cucumber
Y, Z = 1.26, 0.5   # the cucumber's axis
CHUNK = 0.3
CHUNKS = 6
RADIUS = 0.17
END_X = CUCUMBER_X + CHUNK * CHUNKS + 0.25
SPEED = 0.55       # the knife covers 0.7 of this each second
# The steering never climbs or sinks faster than the knife travels, so by the end volume the knife is at
# most its run's length above or below the cucumber: the volumes it must meet span that whole band, and
# the part ends and the rounds reach the strip however the player steers.
REACH = 2 * (END_X - X0) + 0.2


@dataclass
class Food:
    """What a variant cuts: its skin, the picture of its cut face, the round's colours and its tapered ends."""
    skin: list
    infill: str              # drawn by tools/make_knife_textures.py
    face: list
    seed: list
    juice: list
    ends: list               # radii of the first piece from its outer end; the last piece mirrors them
    gloss: float = 0.5


FOODS = [
    Food(skin=[0.3, 0.58, 0.22, 1], infill="textures/cucumber_infill.png", face=[0.68, 0.9, 0.45, 1],
         seed=[0.97, 0.95, 0.82, 1], juice=[[0.75, 0.9, 0.55, 1], [0.95, 1, 0.85, 1]], ends=[0.06, 0.13, 0.16]),
    Food(skin=[0.98, 0.82, 0.22, 1], infill="textures/banana_infill.png", face=[1, 0.95, 0.76, 1],
         seed=[0.45, 0.36, 0.25, 1], juice=[[1, 0.96, 0.75, 1], [1, 1, 0.9, 1]], ends=[0.03, 0.09, 0.14], gloss=0.3),
    Food(skin=[0.45, 0.2, 0.17, 1], infill="textures/salami_infill.png", face=[0.8, 0.26, 0.27, 1],
         seed=[1, 0.93, 0.88, 1], juice=[[0.85, 0.35, 0.35, 1], [1, 0.85, 0.8, 1]], ends=[0.12, 0.155, 0.168],
         gloss=0.2),
]


def chunk_profile(i, food):
    if i == 0:
        return food.ends + [RADIUS, RADIUS]
    if i == CHUNKS - 1:
        return [RADIUS, RADIUS] + food.ends[::-1]
    return [RADIUS] * 5


def chunk(i, food):
    return obj(f"cucumber{i}", "Cucumber piece", [
        {"type": "MeshFilter", "mesh": {"generator": "revolution", "radii": chunk_profile(i, food), "length": CHUNK,
                                        "segments": 28}},
        {"type": "MeshRenderer", "materials": [{"color": food.skin, "floats": {"_Glossiness": food.gloss}}]},
        {"type": "BoxCollider", "isTrigger": True, "size": [CHUNK, 2 * RADIUS, 2 * RADIUS]},
        {"type": "Sliceable", "infillConfigurations": [
            {"material": {"color": [1, 1, 1, 1], "texture": food.infill}, "textureRect": [0, 0, 0.5, 0.5]}]},
        {"type": "SliceHandler", "parentOne": "#knifeLowerCuts", "parentTwo": "#knifeUpperCuts", "knife": "#knife"}],
        tag="Fruit", pos=[CHUNK * (i + 0.5), 0, 0])


def volume(id, name, x, comps, size=(0.08, 0.6, 0.6), rot=None):
    return obj(id, name, [{"type": "BoxCollider", "isTrigger": True, "size": list(size)}, *comps],
               pos=[x, Y, Z], rot=rot)


def knife_object(food):
    sparks = obj("knifeJuice", "Juice", [
        {"type": "ParticleSystem", "maxParticles": 40, "startLifetime": 0.5, "startSpeed": 0.9, "startSize": 0.025,
         "gravity": 0.6, "rateOverTime": 60, "looping": True, "playOnAwake": True,
         "shape": {"angle": 35, "radius": 0.05}, "colors": food.juice}],
        active=False, pos=[0, 0.03, 0.05], rot=[-60, 0, 0])
    pull = obj("knifePull", "Pull", [
        {"type": "BoxCollider", "isTrigger": True, "size": [0.5, 0.5, 0.04]},
        {"type": "MeshPull", "speed": 0.011, "duration": 0.6, "deltaTime": 0.03, "totalCount": CHUNKS,
         "upcutedNum": CHUNKS, "downCutedNum": CHUNKS,
         "curve": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0},
                   {"time": 0.12, "value": 0.35, "inTangent": -4, "outTangent": -4},
                   {"time": 0.3, "value": 0, "inTangent": 0, "outTangent": 0}]}],
        pos=[0, 0, -0.16])
    # The knife faces +x, so its own x runs along world -z: the handle sticks out towards the player.
    blade = obj("knifeBlade", "Blade", shape({"generator": "cube", "size": [0.56, 0.012, 0.14]},
                                             [0.82, 0.85, 0.9, 1], _Glossiness=0.9), pos=[0.02, 0, -0.03])
    edge = obj("knifeEdge", "Edge", shape({"generator": "cube", "size": [0.56, 0.014, 0.02]},
                                          [0.96, 0.97, 1, 1], _Glossiness=1), pos=[0.02, 0, 0.05])
    handle = obj("knifeHandle", "Handle", shape({"generator": "capsule", "radius": 0.035, "height": 0.3},
                                                [0.32, 0.18, 0.1, 1]), pos=[0.44, 0, -0.03], rot=[0, 0, 90])
    return obj("knife", "Knife", [
        {"type": "BoxCollider", "isTrigger": True, "size": [0.5, 0.02, 0.06]},
        {"type": "KnifeController", "particle": "#knifeJuice", "particleActiveTime": 0.35,
         "speed": [SPEED, 0, 0], "ySpeed": 0.5}],
        [blade, edge, handle, sparks, pull], tag="Knife", active=False, pos=[X0, Y, Z], rot=[0, 90, 0])


def round_piece(slot, x, food):
    """A cucumber round for the strip and the table, waiting inside the cucumber until it is cut."""
    seeds = [obj(f"round{slot}Seed{k}", "Seed", shape({"generator": "ellipsoid", "radii": [0.022, 0.012, 0.006]},
                                                      food.seed),
                 pos=[0.05 * dx, 0.05 * dy, -0.036], rot=[0, 0, angle])
             for k, (dx, dy, angle) in enumerate([(1, 0, 0), (-1, 0, 0), (0, 1, 90), (0, -1, 90), (0.7, 0.7, 45),
                                                  (-0.7, -0.7, 45)])]
    face = obj(f"round{slot}Face", "Round face", shape({"generator": "cylinder", "radius": 0.145, "height": 0.066},
                                                       food.face))
    # The round's axis runs along its own z, so in the strip its face looks at the player.
    skin = obj(f"round{slot}Skin", "Round skin", shape({"generator": "cylinder", "radius": 0.16, "height": 0.06},
                                                       food.skin), [face], rot=[90, 0, 0])
    return obj(f"round{slot}", "Cucumber round", [
        {"type": "SphereCollider", "radius": 0.17},
        {"type": "DragableController", "enabled": False, "scale": [0.55] * 3, "id": slot, "upOffset": 0.12,
         "offsetRotation": [-90, 0, 0]}],
        [skin, *seeds], pos=[x, Y, Z])


def gesture_hint():
    """While the knife travels untouched: a finger dragging up and down, clear of the knife, its piece and the strip the slices fly to."""
    return hints.gesture_hint("knifeGesture", "Knife hint", ["#knife"], path=[(0, 45), (0, -45)], strokes=3,
                              when=["#knifeBar"], watch=["#knife"], axes=[0, 1, 0], offset=(70, -370),
                              avoid=["#strip"])


def knife(variant=0):
    food = FOODS[variant]
    cucumber = obj("cucumber", "Cucumber", [{"type": "UvConfig", "startX": 0, "startY": 0}],
                   [chunk(i, food) for i in range(CHUNKS)], pos=[CUCUMBER_X, Y, Z])
    separators = [volume(f"knifeSeparator{i}", "Separator", CUCUMBER_X + CHUNK * (i + 0.5), [{"type": "Seperator"}],
                         size=(0.04, 0.4, 0.4), rot=[0, 0, -90]) for i in (1, 3, 5)]
    collectors = [volume(f"knifeCollect{k}", "Collecting volume", CUCUMBER_X + CHUNK * (2 * k + 2) + 0.05,
                         [{"type": "CuttingAdd", "willAdd": [2 * k + 1, 2 * k + 2]}], size=(0.08, REACH, 0.6))
                  for k in range(3)]
    world = [
        prop("knifeTable", "Knife table", {"generator": "cube", "size": [2.9, 1, 1.3]}, WOOD, [9.3, 0.5, 0.6]),
        prop("knifeBoard", "Cutting board", {"generator": "cube", "size": [2.5, 0.06, 0.7]}, [0.9, 0.75, 0.52, 1],
             [9.3, 1.06, 0.5]),
        obj("knifeLowerCuts", "Lower cuts"), obj("knifeUpperCuts", "Upper cuts"),
        cucumber, knife_object(food), *separators, *collectors,
        volume("knifeEnd", "End volume", END_X, [{"type": "PartEnd"}], size=(0.08, REACH, 0.6)),
        obj("knifeBarStart", "Bar start", pos=[X0, Y, Z]), obj("knifeBarEnd", "Bar end", pos=[END_X, Y, Z]),
        obj("knifeBarDriver", "Knife bar", [
            {"type": "CuttingProgressBar", "start": "#knifeBarStart", "end": "#knifeBarEnd",
             "bar": "#knifeBarFill/Image", "brush": "#knife"}], active=False),
    ]
    bar = ui("knifeBar", "Knife bar", TOP, [0, -120], [300, 16], [0.45, 0.32, 0.25, 0.55], active=False,
             children=[obj("knifeBarFill", "Knife bar fill", [rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                              image([0.55, 0.8, 0.35, 1], 0, "Horizontal")],
                           layer="UI")])
    pieces = {slot: round_piece(slot, CUCUMBER_X + CHUNK * (slot - 0.5), food) for slot in range(1, CHUNKS + 1)}
    # A gentle lift and dip while the knife runs: the cuts follow the hand.
    play = [{"t": 1.2, "down": [270, 480]}, {"t": 1.5, "move": [270, 492]}, {"t": 2.3, "move": [270, 470]},
            {"t": 3.1, "move": [270, 480]}, {"t": 3.6, "up": [270, 480]}]
    # The knife's trigger reaches the end volume's near face.
    travel = (END_X - 0.04 - 0.03 - X0) / (0.7 * SPEED)
    return Station(
        key="knife",
        part=obj("partKnife", "Level part: knife", [
            {"type": "CuttingManager", "objects": ["#knife", "#knifeBar", "#knifeBarDriver"],
             "follow": "#camera/CameraFollow", "followObj": "#knife"}]),
        manager="#partKnife/CuttingManager",
        view=viewpoint("viewKnife", "Viewpoint knife", [X0 + 0.25, 3.5, -1.45], [55, 0, 0]),
        wait=0.5, world=world, interface=[bar, gesture_hint()], pieces=pieces, strip_scale={s: 0.36 for s in pieces},
        play=play, length=round(travel, 2))
