"""The guided-slicing station: a carrot cut round by round from its tip, the knife gliding to each cut
and sinking as the player drags down; the rounds drop onto a plate and the rest goes to slot 7."""
from dataclasses import dataclass

from level.common import obj, shape, prop, viewpoint, ui, rect, drag, CENTER, WOOD
from level.station import Station

X = 12                   # the station's middle along the room
AXIS_Y = 1.27            # the carrot's axis, lying along x on the block
Z = 0.5
CUT_XS = [12.4, 12.2, 12.0]        # cutting order: from the tip towards the crown
TIP_X, CROWN_X = 12.62, 11.28
SLOT = 7


@dataclass
class Food:
    """What a variant slices: its skin's picture, the colour of a cut face (the rounds and the rest take
    it), its crown and its leafy top."""
    skin: str                # drawn by tools/make_slicing_textures.py
    fresh: list
    crown: list
    top: list


FOODS = [
    Food(skin="textures/carrot_skin.png", fresh=[1, 0.6, 0.16, 1], crown=[0.8, 0.45, 0.15, 1], top=[0.3, 0.68, 0.22, 1]),
    Food(skin="textures/parsnip_skin.png", fresh=[1, 0.96, 0.8, 1], crown=[0.82, 0.74, 0.52, 1],
         top=[0.42, 0.7, 0.3, 1]),
    Food(skin="textures/purple_carrot_skin.png", fresh=[0.66, 0.22, 0.52, 1], crown=[0.4, 0.14, 0.32, 1],
         top=[0.26, 0.58, 0.24, 1]),
]

# Guide paths run from above the carrot to just under it; a drag of 300 pixels goes most of the way.
PATH_TOP, PATH_BOTTOM, END_MARK = 1.45, 1.12, 1.19
DRAG_SPEED = 0.006
DRAGS = [2.3, 5.0, 7.7]            # when the player drags each round, from the part's activation


def radius_at(x):
    """The carrot's radius along its length: full at the crown, tapering to a point at the tip."""
    u = (x - CROWN_X) / (TIP_X - CROWN_X)
    return round(0.105 * (1 - u ** 2.2) + 0.006, 4)


def carrot_mesh(x0, x1, rings=6):
    radii = [radius_at(x0 + (x1 - x0) * k / (rings - 1)) for k in range(rings)]
    return {"generator": "revolution", "radii": radii, "length": round(x1 - x0, 4), "segments": 28}


def skin_shape(mesh, food, floats=None):
    material = {"color": [1, 1, 1, 1], "texture": food.skin}
    if floats:
        material["floats"] = floats
    return [{"type": "MeshFilter", "mesh": mesh}, {"type": "MeshRenderer", "materials": [material]}]


def guide(k, x):
    points = [[x, PATH_TOP, Z], [x, PATH_TOP - 0.1, Z], [x, PATH_BOTTOM + 0.1, Z], [x, PATH_BOTTOM, Z]]
    return obj(f"slicingGuide{k}", "Guide path", [{"type": "BezierPath", "points": points}])


def segment(k, x_inner, x_outer, food):
    length = x_outer - x_inner
    r = radius_at(x_inner)
    return obj(f"slicingRound{k}", "Carrot round", skin_shape(carrot_mesh(x_inner, x_outer, 4), food, {"_Active": 0}) + [
        {"type": "BoxCollider", "size": [round(length - 0.02, 4), round(1.6 * r, 4), round(1.6 * r, 4)]},
        {"type": "Warn", "enabled": False, "timeOffset": 1.5},
        {"type": "BendingController", "enabled": False, "speed": DRAG_SPEED, "path": f"#slicingGuide{k}/BezierPath",
         "bender": f"#slicingBender{k}", "knife": "#slicingKnife", "checkPoint": "#slicingKnifeEdge",
         "end": "#slicingEnd", "manager": "#partSlicing/SlicingManager", "useColor": True, "color": food.fresh,
         "warn": f"#slicingRound{k}/Warn"}],
        pos=[round((x_inner + x_outer) / 2, 4), AXIS_Y, Z])


def carrot_rest(food):
    """What stays after the rounds: the piece of slot 7, with its crown and green top."""
    x0, x1 = CROWN_X, CUT_XS[-1]
    fronds = [prop(f"slicingFrond{k}", "Carrot top", {"generator": "ellipsoid", "radii": [0.16, 0.022, 0.03]},
                   food.top, [-0.12, 0.05 * (k - 1), 0.02 * (k - 1)], rot=[20 * (k - 1), 0, 25 * (1 - k) - 8])
              for k in range(3)]
    # The shoulder where the leaves grow: a short solid of revolution closing the rest's wide end.
    crown = obj("slicingCrown", "Carrot crown", shape({"generator": "revolution", "radii": [0.03, 0.075, 0.1, 0.108],
                                                       "length": 0.07, "segments": 28}, food.crown),
                fronds, pos=[round(-(x1 - x0) / 2 - 0.03, 4), 0, 0])
    r = radius_at(x0)
    return obj("slicingCarrot", "Carrot", skin_shape(carrot_mesh(x0, x1, 10), food) + [
        {"type": "BoxCollider", "size": [round(x1 - x0, 4), round(2 * r, 4), round(2 * r, 4)]},
        {"type": "ElasticDeformer", "benders": [f"#slicingBender{k}" for k in range(len(CUT_XS))], "radius": 0.12,
         "stiffness": 120, "damping": 11},
        # On the plate the rest is one piece among ten: the size of a place, not the whole stub.
        {"type": "DragableController", "enabled": False, "scale": [0.32] * 3, "id": SLOT, "upOffset": 0.12}],
        [crown], pos=[round((x0 + x1) / 2, 4), AXIS_Y, Z])


def knife():
    blade = prop("slicingBlade", "Blade", {"generator": "cube", "size": [0.008, 0.13, 0.36]}, [0.86, 0.88, 0.92, 1],
                 [0, 0.065, 0.02])
    spine = prop("slicingSpine", "Blade spine", {"generator": "cube", "size": [0.014, 0.02, 0.36]},
                 [0.6, 0.62, 0.68, 1], [0, 0.13, 0.02])
    handle = prop("slicingHandle", "Handle", {"generator": "cube", "size": [0.03, 0.05, 0.2]}, [0.42, 0.24, 0.14, 1],
                  [0, 0.1, -0.26])
    edge = obj("slicingKnifeEdge", "Knife edge")  # the check point: the blade's edge, which moves with the knife
    return obj("slicingKnife", "Knife", children=[blade, spine, handle, edge], pos=[12.7, 1.62, Z])


def hint():
    # A finger that slides down the screen while the player is idle.
    path = obj("slicingHintPath", "Hint path", [rect(CENTER, CENTER, [60, -40], [10, 10]),
                                                 {"type": "BezierPath",
                                                  "points": [[0, 0.1, 0], [0, 0.05, 0], [0, -0.05, 0], [0, -0.1, 0]]}],
               layer="UI")
    hand = ui("slicingHint", "Swipe hint", CENTER, [60, -40], [110, 110], [1, 1, 1, 0.95], sprite="textures/hint_hand.png",
              pressable=False,
              extra=[{"type": "PathFollow", "path": "#slicingHintPath/BezierPath", "speed": 0.012, "end": "Loop",
                      "duration": 1.5, "images": ["#slicingHint/Image"]}])
    return obj("slicingHintRoot", "Slicing hint", [rect(CENTER, CENTER, [0, 0], [540, 960])], [path, hand],
               active=False, layer="UI")


def slicing(variant=0):
    food = FOODS[variant]
    n = len(CUT_XS)
    edges = [TIP_X + 0.02] + CUT_XS
    rounds = [segment(k, CUT_XS[k], edges[k], food) for k in range(n)]
    benders = [obj(f"slicingBender{k}", "Bender", pos=[x, AXIS_Y, Z]) for k, x in enumerate(CUT_XS)]
    world = [
        obj("slicingTable", "Slicing table", shape({"generator": "cube", "size": [2.4, 1, 1.6]}, WOOD) +
            [{"type": "BoxCollider", "size": [2.4, 1, 1.6]}], pos=[X, 0.5, 0.6]),
        obj("slicingBlock", "Chopping block", shape({"generator": "cube", "size": [0.9, 0.16, 0.5]}, [0.88, 0.7, 0.46, 1]) +
            [{"type": "BoxCollider", "size": [0.9, 0.16, 0.5]}], pos=[11.55, 1.08, Z]),
        obj("slicingPlate", "Plate", shape({"generator": "cylinder", "radius": 0.3, "height": 0.03}, [0.95, 0.96, 1, 1]) +
            [{"type": "BoxCollider", "size": [0.6, 0.03, 0.6]}], pos=[12.4, 1.015, 0.45]),
        obj("slicingEnd", "Cut end mark", pos=[12.2, END_MARK, Z]),
        *[guide(k, x) for k, x in enumerate(CUT_XS)],
        *benders,
        knife(),
        *rounds,
    ]
    manager = {"type": "SlicingManager",
               "objects": ["#slicingKnife", "#slicingHintRoot"],
               "follow": "#camera/CameraFollow", "knife": "#slicingKnife",
               "controllers": [f"#slicingRound{k}/BendingController" for k in range(n)],
               "lastObj": "#slicingCarrot", "leaf": "#slicingCrown", "color": food.fresh,
               "noseDeformer": "#slicingCarrot/ElasticDeformer"}
    play = []
    for t in DRAGS:
        play += drag(t, [(300, 620), (300, 520), (300, 420), (300, 320), (300, 300), (300, 290)])
    return Station(
        key="slicing",
        part=obj("partSlicing", "Level part: guided slicing", [manager]),
        manager="#partSlicing/SlicingManager",
        view=viewpoint("viewSlicing", "Viewpoint slicing", [13.68, 2.35, -0.89], [47, -35, 0]),
        wait=1.5,
        world=world, interface=[hint()],
        pieces={SLOT: carrot_rest(food)}, strip_scale={SLOT: 0.2},
        play=play, length=round(DRAGS[-1] + 2.42, 3))
