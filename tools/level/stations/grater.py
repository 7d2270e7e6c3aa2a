"""The grater: a beet rubbed up and down a flat grater; every stroke that touches the far end and comes
back over the teeth grates a heap of shreds, and the third heap goes to the table's bowl."""
import math
import random
from dataclasses import dataclass

from level.common import obj, prop, shape, viewpoint, ui, label, rect, image, CENTER, DOT, TOP, WOOD
from level.station import Station
from level import hints
from level.stations import table

X = 15                   # the grater's middle, between the guided slicing and the table
Y = 1.126                # the path, just above the grater's face
Z = 0.5
HALF = 0.45              # the path runs from X - HALF (t = 0, nearest the player) to X + HALF
BEET = 0.13              # the whole beet's radius
SIZES = [1, 0.76, 0.5]   # the beet's models, one fewer bite each
SPEED = 0.005            # path parameter per pixel: a short rub of the finger carries the beet over the teeth
# A press puts the beet at the path's middle, inside the activator. Going down by about 6 px takes it out
# of the activator, by about 14 px onto the teeth: a rub of 20 px or more each way from the press point, or
# downward only, grates at every stroke. The activator runs from there to the far end, the teeth to the
# near end, so longer strokes grate too.
PX = 2 * HALF * SPEED    # world units the beet moves per pixel
ACTIVATOR = (round(BEET - 6 * PX, 3), HALF + 0.15)      # x from the middle: its near and far faces
TEETH = (-HALF - 0.15, round(-BEET - 14 * PX, 3))



@dataclass
class Food:
    """What a variant grates: a leafy root's profile (radius over its length, in parts of its radius) and
    colours, its shreds and its juice."""
    profile: list
    body: list
    tail: list
    shreds: list
    leaf: list
    stem: list
    juice: list


FOODS = [
    Food(profile=[0.3, 0.75, 0.95, 1, 0.96, 0.8, 0.52, 0.2], body=[0.42, 0.04, 0.2, 1], tail=[0.3, 0.02, 0.14, 1],  # a red beet
         shreds=[[0.55, 0.05, 0.27, 1], [0.62, 0.08, 0.33, 1], [0.47, 0.03, 0.22, 1]], leaf=[0.24, 0.58, 0.24, 1],
         stem=[0.66, 0.16, 0.34, 1], juice=[0.4, 0.02, 0.18, 1]),
    Food(profile=[0.3, 0.75, 0.95, 1, 0.96, 0.8, 0.52, 0.2], body=[0.92, 0.62, 0.16, 1], tail=[0.7, 0.42, 0.1, 1],  # a golden beet
         shreds=[[1, 0.72, 0.2, 1], [0.98, 0.8, 0.32, 1], [0.9, 0.6, 0.14, 1]], leaf=[0.3, 0.62, 0.26, 1],
         stem=[0.86, 0.7, 0.3, 1], juice=[0.85, 0.55, 0.1, 1]),
    Food(profile=[0.5, 0.92, 1, 0.97, 0.84, 0.58, 0.28, 0.08], body=[0.56, 0.3, 0.58, 1], tail=[0.92, 0.9, 0.84, 1],  # a turnip
         shreds=[[0.86, 0.72, 0.9, 1], [0.7, 0.48, 0.76, 1], [0.95, 0.9, 0.96, 1]], leaf=[0.34, 0.6, 0.22, 1],
         stem=[0.6, 0.7, 0.4, 1], juice=[0.86, 0.84, 0.8, 1]),
]
STEEL = [0.86, 0.88, 0.92, 1]


def beet_model(k, size, food):
    r = BEET * size
    leaves = []
    for side, turn in [(-1, -28), (0, 0), (1, 26)]:
        leaves += [
            prop(f"beetStem{k}{side + 1}", "Stem", {"generator": "cylinder", "radius": 0.01 * size, "height": 0.12 * size},
                 food.stem, [0.03 * side * size, 0.05 * size, -0.85 * r - 0.05 * size], rot=[70, turn, 0]),
            prop(f"beetLeaf{k}{side + 1}", "Leaf", {"generator": "ellipsoid", "radii": [0.05, 0.012, 0.1]}, food.leaf,
                 [0.09 * side * size, 0.1 * size, -0.85 * r - 0.14 * size], rot=[-20, turn, 0],
                 ),
        ]
    # The root's body is a solid of revolution along its own z, from the leafy top to the tail.
    body = prop(f"beetBody{k}", "Body", {"generator": "revolution", "radii": [round(f * r, 4) for f in food.profile],
                                         "length": round(1.9 * r, 4), "segments": 28}, food.body, [0, 0, 0],
                rot=[0, -90, 0])
    return obj(f"beetModel{k}", f"Beet, {'whole' if k == 0 else 'grated ' + str(k)}", children=[
        body,
        prop(f"beetTail{k}", "Tail", {"generator": "ellipsoid", "radii": [0.022 * size, 0.022 * size, 0.09 * size]},
             food.tail, [0, -0.01, r + 0.05 * size]),
        *leaves], active=k == 0)


def beet(food):
    # Its bottom, where it meets the teeth, is the tool point for the seeds and the "Line" for the juice.
    edge = obj("beetEdge", "Beet bottom", [{"type": "SphereCollider", "radius": 0.05, "isTrigger": True}],
               tag="Line", pos=[0, -0.1, 0])
    return obj("beet", "Beet", [{"type": "SphereCollider", "radius": BEET, "isTrigger": True}],
               [beet_model(k, s, food) for k, s in enumerate(SIZES)] + [edge], tag="Gratable", pos=[X, Y + BEET, Z])


def heap(k, count, food):
    """A heap of grated shreds, each heap a little larger than the one before."""
    rand = random.Random(7 + k)
    shreds = []
    for i in range(count):
        a, d = rand.uniform(0, 2 * math.pi), rand.uniform(0, 0.05 + 0.012 * k)
        shreds.append(prop(f"shred{k}_{i}", "Shred", {"generator": "cube", "size": [0.1, 0.012, 0.014]},
                           food.shreds[i % 3],
                           [round(d * math.cos(a), 4), round(0.008 + 0.012 * (i % 4) * (1 - d * 8), 4),
                            round(d * math.sin(a), 4)],
                           rot=[round(rand.uniform(-12, 12), 1), round(rand.uniform(0, 180), 1),
                                round(rand.uniform(-12, 12), 1)]))
    return obj(f"shredHeap{k}", "Grated beet", children=shreds)


def seeds():
    # Pumpkin seeds on the board beside the grater: the passing beet knocks them up. They lie farther from
    # the world's x axis than the beet's bottom, so only its place along x decides which jump.
    row = [obj(f"seed{i}", "Pumpkin seed", shape({"generator": "ellipsoid", "radii": [0.024, 0.007, 0.014]},
                                                   [0.74, 0.78, 0.5, 1]) +
               [{"type": "SphereCollider", "radius": 0.014}], pos=[x, 1.075, 0.86 + 0.05 * (i % 2)],
               rot=[0, 30 * i, 0]) for i, x in enumerate([14.6, 14.74, 15.22, 15.36])]
    return obj("pumpkinSeeds", "Pumpkin seeds", [{"type": "SeedManager", "distance": 0.07, "seedMass": 10}], row)


def volume(id, name, span, comp):
    near, far = span
    return obj(id, name, [{"type": "BoxCollider", "size": [round(far - near, 3), 0.4, 0.5], "isTrigger": True},
                          comp], pos=[round(X + (near + far) / 2, 4), Y + 0.12, Z])


def rig(food):
    """What works while the part runs: the controller, the two volumes, the juice, the burst, the templates."""
    burst = obj("graterBurst", "Grating burst", [
        {"type": "ParticleSystem", "maxParticles": 80, "startLifetime": 0.6, "startSpeed": 1.1, "startSize": 0.03,
         "gravity": 0.6, "rateOverTime": 260, "duration": 0.2, "looping": False, "playOnAwake": False,
         "shape": {"angle": 55, "radius": 0.05}, "colors": food.shreds + [food.juice]}],
        active=False, pos=[X - HALF, Y + 0.02, Z])
    controller = {"type": "GraterController", "fruit": "#beet", "parts": [f"#beetModel{k}" for k in range(3)],
                  "fruitHeigh": BEET, "speed": SPEED, "path": "#graterPath/BezierPath",
                  "down": [round(BEET * s - BEET, 4) for s in SIZES] + [round(BEET * SIZES[-1] - BEET, 4)]}
    manager = {"type": "GraterManager", "particle": "#graterBurst/ParticleSystem", "position": "#shredSpot",
               "objects": [f"#shredHeap{k}" for k in range(3)], "controller": "#graterRig/GraterController",
               "randStart": [-6, -180, -6], "randEnd": [6, 180, 6]}
    juice = obj("graterJuice", "Juice volume", [
        {"type": "BoxCollider", "size": [0.22, 0.1, 0.4], "isTrigger": True},
        {"type": "DropletManager", "rendererObj": "#graterShine", "droplet": "#beetJuice"}], pos=[X - 0.25, Y, Z])
    return obj("graterRig", "Grater rig", [controller, {"type": "SeedProbe", "tool": "#beetEdge"}], [
        volume("graterActivator", "Activator", ACTIVATOR, {"type": "Activator",
                                                          "manager": "#graterBlade/GraterManager"}),
        volume("graterBlade", "Grater teeth", TEETH, manager),
        juice, burst,
        obj("shredTemplates", "Grated beet templates", children=[heap(k, n, food) for k, n in enumerate([12, 16, 22])],
            active=False),
    ], active=False)


# Where the juice runs on the teeth: (x, z) from the stain's middle, half length along the stroke, half width.
STREAKS = [(0.02, -0.095, 0.07, 0.009), (-0.03, -0.05, 0.11, 0.012), (0.01, -0.005, 0.13, 0.014),
           (-0.02, 0.045, 0.1, 0.011), (0.03, 0.09, 0.06, 0.008)]


def juice_streaks(food):
    # Streaks along the rubbing, not one round pool: what stays on the teeth once the beet has gone.
    streaks = [prop(f"beetJuice{i}", "Juice streak", {"generator": "ellipsoid", "radii": [length, 0.002, width]},
                    food.juice if i % 2 == 0 else food.shreds[0], [x, 0, z])
               for i, (x, z, length, width) in enumerate(STREAKS)]
    return obj("beetJuice", "Beet juice", children=streaks, active=False, pos=[X - 0.26, Y + 0.002, Z + 0.02])


def grater_body(food):
    face = {"color": STEEL, "texture": "textures/grater.png"}
    return [
        obj("graterStand", "Grater table", shape({"generator": "cube", "size": [2.0, 1, 1.4]}, WOOD) +
            [{"type": "BoxCollider", "size": [2.0, 1, 1.4]}], pos=[X, 0.5, Z]),
        obj("graterBoard", "Board", shape({"generator": "cube", "size": [1.9, 0.06, 1.0]}, [0.9, 0.74, 0.52, 1]) +
            [{"type": "BoxCollider", "size": [1.9, 0.06, 1.0]}], pos=[X, 1.03, Z]),
        obj("graterFace", "Grater", [{"type": "MeshFilter", "mesh": {"generator": "cube", "size": [1.0, 0.012, 0.36]}},
                                     {"type": "MeshRenderer", "materials": [face]}], pos=[X, Y - 0.006, Z], children=[
            prop("graterFootNear", "Foot", {"generator": "cube", "size": [0.04, 0.06, 0.36]}, [0.5, 0.52, 0.58, 1],
                 [-0.48, -0.033, 0]),
            prop("graterFootFar", "Foot", {"generator": "cube", "size": [0.04, 0.06, 0.36]}, [0.5, 0.52, 0.58, 1],
                 [0.48, -0.033, 0]),
            prop("graterHandle", "Handle", {"generator": "cube", "size": [0.22, 0.03, 0.13]}, [0.2, 0.22, 0.3, 1],
                 [0.6, 0, 0]),
        ]),
        obj("graterShine", "Clean teeth", [{"type": "MeshFilter", "mesh": {"generator": "cube", "size": [0.24, 0.002, 0.34]}},
                                           {"type": "MeshRenderer", "materials": [{**face, "color": [1, 1, 1, 1]}]}],
            pos=[X - 0.25, Y + 0.001, Z]),
        juice_streaks(food),
        obj("graterPath", "Grater path", [{"type": "BezierPath", "points": [[-HALF, 0, 0], [-HALF / 3, 0, 0],
                                                                            [HALF / 3, 0, 0], [HALF, 0, 0]]}],
            pos=[X, Y, Z]),
        prop("shredBowl", "Shred bowl", {"generator": "cylinder", "radius": 0.17, "height": 0.03}, [0.97, 0.97, 1, 1],
             [X - 0.8, 1.075, Z]),
        obj("shredSpot", "Where the shreds land", pos=[X - 0.8, 1.09, Z]),
    ]


def beet_bowl():
    # The table's spot for the grated beet, beside its plate, where the table shows the heap it was handed.
    return prop("beetBowl", "Bowl of grated beet", {"generator": "cylinder", "radius": 0.14, "height": 0.04},
                [0.97, 0.97, 1, 1], [table.X + 0.5, 1.02, -0.08], children=[
        obj("beetPlace", "Grated beet spot", [{"type": "BeetPlace"}], pos=[0, 0.02, 0])])


def pips(food):
    """Three dots under the top of the screen, one per grating, each filling with the beet's colour as its
    grating happens."""
    dots = []
    for k in range(3):
        fill = obj(f"graterPipFill{k}", "Grating pip fill", [rect(CENTER, CENTER, [0, 0], [30, 30]),
                                                             image(food.body, 0, "Radial", DOT)], layer="UI")
        dots.append(ui(f"graterPip{k}", "Grating pip", CENTER, [56 * (k - 1), 0], [40, 40], [1, 1, 1, 0.85],
                       sprite=DOT, pressable=False, children=[fill]))
    return ui("graterPips", "Grating pips", TOP, [0, -120], [190, 56], [0.45, 0.32, 0.25, 0.55], active=False,
              pressable=False, extra=[{"type": "GratingPips", "manager": "#graterBlade/GraterManager",
                                       "pips": [f"#graterPipFill{k}/Image" for k in range(3)]}],
              children=dots)


def stroke(t):
    """Press on the beet, push it up to the far end, pull it back down over the teeth, let go."""
    ys = [640, 720, 640, 560, 480, 400]
    return ([{"t": t, "down": [270, 560]}] + [{"t": round(t + 0.1 * (k + 1), 3), "move": [270, y]}
                                              for k, y in enumerate(ys)] + [{"t": round(t + 0.7, 3), "up": [270, 400]}])


def gesture_hint():
    """Idle: rub the beet up and down, the fingertip at its lower edge."""
    return hints.gesture_hint("graterGesture", "Grater rub hint", ["#beet"], path=[(0, -70)], strokes=4,
                              when=["#graterRig"], watch=["#beet"], offset=(0, -30), stroke_time=0.4)


def grater(variant=0):
    food = FOODS[variant]
    # Left of the customer's order bubble, which stays on screen through every station.
    hint = ui("graterHint", "Grater hint", TOP, [-75, -190], [330, 64], [0.3, 0.22, 0.16, 0.6], active=False,
              pressable=False, children=[label("graterHintLabel", "Rub it up and down!", size=28, width=310)])
    starts = [0.3, 1.3, 2.3]
    return Station(
        key="grater",
        part=obj("partGrater", "Level part: grater", [{"type": "GratingManager", "objects": [
            "#graterRig", "#graterPips", "#graterHint"]}]),
        manager="#partGrater/GratingManager",
        view=viewpoint("viewGrater", "Viewpoint grater", [X - 1.85, 2.5, Z], [42, 90, 0]),
        world=[*grater_body(food), seeds(), beet(food), rig(food), beet_bowl()],
        interface=[hint, pips(food), gesture_hint()],
        play=[e for t in starts for e in stroke(t)],
        # the third stroke grates in the frame after its first move below the press point reaches the teeth;
        # the part ends 1.5 s on
        length=round(starts[-1] + 0.5 + 1 / 60 + 1.5, 3))
