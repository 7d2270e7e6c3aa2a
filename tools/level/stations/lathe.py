"""The lathe: a wooden blank spinning about world x, shaped by four brushes on a tool carrier that the
player drags, slowed where it meets the faint target silhouette; the done button comes 3 s after the
first cut and the turned piece flies to inventory slot 0."""
import math
from dataclasses import dataclass

from level.common import CLICK, obj, shape, prop, viewpoint, ui, button, image, rect, drag, tap, BOTTOM, CENTER, WOOD
from level.station import Station
from level import hints

X = 6                     # the lathe stands where the level's first tool station is
AXIS_Y = 1.3              # the turning axis: y = AXIS_Y in the plane z = 0, parallel to world x
LENGTH, RADIUS = 1.4, 0.28
SILHOUETTE_SIZE = (256, 64)
MAX_NEIGHBOURS = 2000     # the smoothing brush's neighbour table holds this many per vertex

# Vertex counts of the blank: rings x (segments + 1) on the side, plus the two end caps.
QUALITY = {"low": (160, 48), "medium": (490, 64), "high": (990, 128)}

# Brush index -> (half width, depth factor, lerp); the tip of the shaped brushes lies depth x width deeper.
BRUSHES = [(0.06, 0, 0.5), (0.05, 1.0, 0.5), (0.06, 0.8, 0.5), (0.1, 0, 0.3)]
BRUSH_NAMES = ["Flat chisel", "Parting tool", "Round gouge", "Scraper"]
START_Z = -0.75
STEEL, HANDLE = [0.74, 0.77, 0.82, 1], [0.5, 0.28, 0.13, 1]
MACHINE, MACHINE_DARK = [0.28, 0.48, 0.44, 1], [0.2, 0.3, 0.3, 1]


@dataclass
class Food:
    """What a variant turns: the target profile as radius over the blank's length, the wood and its chips."""
    profile: list
    silhouette: str          # the target's picture, drawn from the profile by tools/make_lathe_textures.py
    tint: list               # laid over the wood's picture
    infill: list             # the colour of a parting cut
    chips: list
    ring: list               # the fresh cut ring the brush paints


FOODS = [
    Food(profile=[(0.0, 0.15), (0.1, 0.2), (0.25, 0.12), (0.42, 0.19), (0.58, 0.1), (0.75, 0.17), (0.9, 0.21),
                  (1.0, 0.16)],  # a little goblet stem
         silhouette="textures/lathe_silhouette.png", tint=[1, 1, 1, 1], infill=[0.96, 0.84, 0.62, 1],
         chips=[[0.95, 0.78, 0.52, 1], [0.88, 0.66, 0.4, 1], [1, 0.88, 0.65, 1]], ring=[0.93, 0.76, 0.52, 1]),
    Food(profile=[(0.0, 0.22), (0.1, 0.23), (0.2, 0.13), (0.34, 0.1), (0.5, 0.15), (0.62, 0.22), (0.76, 0.17),
                  (0.88, 0.09), (1.0, 0.12)],  # a chess pawn lying down
         silhouette="textures/lathe_silhouette_pawn.png", tint=[0.9, 0.62, 0.5, 1], infill=[0.95, 0.7, 0.55, 1],
         chips=[[0.9, 0.62, 0.48, 1], [0.8, 0.5, 0.38, 1], [0.98, 0.78, 0.62, 1]], ring=[0.9, 0.62, 0.48, 1]),
    Food(profile=[(0.0, 0.07), (0.1, 0.08), (0.16, 0.12), (0.22, 0.2), (0.5, 0.23), (0.78, 0.2), (0.84, 0.12),
                  (0.9, 0.08), (1.0, 0.07)],  # a rolling pin with its handles
         silhouette="textures/lathe_silhouette_pin.png", tint=[0.66, 0.52, 0.42, 1], infill=[0.78, 0.62, 0.45, 1],
         chips=[[0.7, 0.52, 0.36, 1], [0.58, 0.42, 0.3, 1], [0.85, 0.7, 0.52, 1]], ring=[0.72, 0.55, 0.4, 1]),
]
PROFILE = FOODS[0].profile


def target_radius(s, profile=PROFILE):
    """Radius of the target at s in [0, 1] along the blank, eased between the profile's points."""
    s = min(max(s, 0.0), 1.0)
    for (s0, r0), (s1, r1) in zip(profile, profile[1:]):
        if s <= s1:
            t = (s - s0) / (s1 - s0)
            return r0 + (r1 - r0) * (0.5 - 0.5 * math.cos(math.pi * t))
    return profile[-1][1]


def turned_radii(profile, count=12, scale=1.0):
    """The target profile sampled at `count` even steps, for a finished piece's solid of revolution."""
    return [round(scale * target_radius(k / (count - 1), profile), 4) for k in range(count)]


def average_distance(rings, segments):
    """The widest neighbourhood whose fullest row still fits the table, also after the parting cut: an end
    ring with its cap, and the cut's two rims and its own cap, which may lie within reach of that end."""
    per_ring, cap = segments + 1, segments + 2
    parting = 2 * per_ring + cap
    side = ((MAX_NEIGHBOURS - cap - parting) // per_ring - 1) // 2
    spacing = LENGTH / (rings - 1)
    return round((side + 0.5) * spacing, 6)


def vertex_count(quality):
    rings, segments = QUALITY[quality]
    return rings * (segments + 1) + 2 * (segments + 2)


def cylinder_x(id, name, radius, length, color, pos):
    return prop(id, name, {"generator": "cylinder", "radius": radius, "height": length}, color, pos, rot=[0, 0, 90])


def machine():
    """The bench and the lathe around the blank: bed, headstock with its drive, tailstock, tool rest."""
    left, right = X - LENGTH / 2, X + LENGTH / 2
    return [
        prop("latheBench", "Work bench", {"generator": "cube", "size": [2.8, 0.9, 1.5]}, WOOD, [X, 0.45, 0.2]),
        prop("latheBed", "Lathe bed", {"generator": "cube", "size": [2.3, 0.12, 0.36]}, MACHINE_DARK, [X, 0.96, 0.05]),
        prop("latheHeadstock", "Headstock", {"generator": "cube", "size": [0.34, 0.46, 0.42]}, MACHINE,
             [left - 0.24, 1.25, 0.05]),
        cylinder_x("latheDrive", "Drive centre", 0.07, 0.1, STEEL, [left - 0.03, AXIS_Y, 0]),
        prop("latheTailstock", "Tailstock", {"generator": "cube", "size": [0.26, 0.34, 0.34]}, MACHINE,
             [right + 0.22, 1.19, 0.05]),
        cylinder_x("latheQuill", "Tail centre", 0.04, 0.12, STEEL, [right + 0.04, AXIS_Y, 0]),
        prop("latheWheel", "Hand wheel", {"generator": "cylinder", "radius": 0.12, "height": 0.04}, MACHINE_DARK,
             [right + 0.38, AXIS_Y, 0.05], rot=[0, 0, 90]),
        prop("latheRest", "Tool rest", {"generator": "cube", "size": [1.7, 0.04, 0.06]}, MACHINE_DARK,
             [X, AXIS_Y - 0.04, -0.42]),
    ]


def blade(id, size, pos, rot=None):
    return prop(id, "Blade", {"generator": "cube", "size": size}, STEEL, pos, rot)


def handle(id):
    return prop(id, "Handle", {"generator": "cylinder", "radius": 0.035, "height": 0.34}, HANDLE, [0, 0, -0.58],
                rot=[90, 0, 0])


def brush_models():
    """The four brushes, tip at the carrier's origin (the shaped ones reach depth x width further)."""
    shapes = [
        [blade("latheBlade0", [0.12, 0.025, 0.42], [0, 0, -0.21])],
        [blade("latheBlade1", [0.06, 0.025, 0.42], [0, 0, -0.23]),
         blade("latheTip1", [0.0707, 0.025, 0.0707], [0, 0, 0], rot=[0, 45, 0])],
        [blade("latheBlade2", [0.12, 0.025, 0.4], [0, 0, -0.22]),
         prop("latheTip2", "Blade", {"generator": "cylinder", "radius": 0.06, "height": 0.025, "segments": 24},
              STEEL, [0, 0, -0.012])],
        [blade("latheBlade3", [0.2, 0.02, 0.4], [0, 0, -0.2])],
    ]
    return [obj(f"latheBrush{k}", BRUSH_NAMES[k], children=parts + [handle(f"latheHandle{k}")], active=k == 2)
            for k, parts in enumerate(shapes)]


def check_points():
    """Where each brush meets the wood; the brush slows while any of them lies on the silhouette."""
    points = [[(-0.06, 0), (0, 0), (0.06, 0)], [(0, 0.05)], [(0, 0.048), (-0.04, 0.03), (0.04, 0.03)],
              [(-0.1, 0), (0, 0), (0.1, 0)]]
    return [obj(f"latheChecks{k}", f"Check points {k}",
                children=[obj(f"latheCheck{k}_{j}", "Check point", pos=[x, 0, z]) for j, (x, z) in enumerate(ps)])
            for k, ps in enumerate(points)]


def chips(id, colors, size, speed, rate):
    return obj(id, "Chips", [{"type": "ParticleSystem", "maxParticles": 300, "startLifetime": 0.7, "startSpeed": speed,
                              "startSize": size, "gravity": 0.6, "rateOverTime": rate, "duration": 1, "looping": True,
                              "playOnAwake": True, "emitting": False, "shape": {"angle": 35, "radius": 0.03},
                              "colors": colors}], pos=[0, 0.02, 0.02], rot=[-70, 0, 0])


def carrier(food):
    sizes = [b[0] for b in BRUSHES]
    return obj("latheTools", "Tool carrier", [
        {"type": "BrushController", "left": "#latheLeft", "right": "#latheRight", "bottom": "#latheBottom",
         "sliceable": "#lathePiece/Sliceable", "speedY": 0.15, "speedX": 0.12, "center": "#latheCenter",
         "meshDeformer": "#lathePiece/MeshDeformer", "brush": [f"#latheBrush{k}" for k in range(4)],
         "brushPoint": [f"#latheBrushPoint{k}" for k in range(4)], "lerpValues": [b[2] for b in BRUSHES],
         "sizeX": sizes, "brushDepth": [b[1] for b in BRUSHES],
         "brushZeroCheckPointMain": "#latheChecks0", "brushOneCheckPointMain": "#latheChecks1",
         "brushTwoCheckPointMain": "#latheChecks2", "brushThreeCheckPointMain": "#latheChecks3"}],
        brush_models() + check_points() +
        [obj(f"latheBrushPoint{k}", "Brush point") for k in range(4)] +
        [obj("lathePaintPoint", "Paint point"),
         chips("latheChips", food.chips, 0.035, 1.8, 90),
         chips("latheDust", [[0.98, 0.92, 0.8, 1]], 0.015, 0.9, 60)],
        active=False, pos=[X, AXIS_Y, START_Z])


def silhouette(food):
    """The target laid flat just over the blank, faint, with the four corners the brush is measured in."""
    left, right = X - LENGTH / 2, X + LENGTH / 2
    corners = [("latheLeftTop", left, RADIUS), ("latheRightTop", right, RADIUS),
               ("latheLeftBottom", left, -RADIUS), ("latheRightBottom", right, -RADIUS)]
    display = obj("latheTarget", "Target silhouette", [
        {"type": "MeshFilter", "mesh": {"generator": "plane", "size": [LENGTH, 2 * RADIUS], "subdivisions": 1}},
        {"type": "MeshRenderer", "materials": [{"color": [1, 1, 1, 0.55], "texture": food.silhouette}]}],
        # Turned over so that texture row 0 lies at +z, where LeftTop is.
        pos=[X, AXIS_Y + RADIUS + 0.03, 0], rot=[180, 0, 0])
    return obj("latheSilhouette", "Silhouette", [
        {"type": "Silhouette", "LeftTop": "#latheLeftTop", "RightTop": "#latheRightTop",
         "LeftBottom": "#latheLeftBottom", "RightBottom": "#latheRightBottom",
         "texture": food.silhouette}],
        [display] + [obj(id, "Corner", pos=[x, AXIS_Y, z]) for id, x, z in corners], active=False)


def blank(quality, food):
    rings, segments = QUALITY[quality]
    return obj("lathePiece", "Turned piece", [
        {"type": "MeshFilter", "mesh": {"generator": "latheBlank", "radius": RADIUS, "length": LENGTH, "rings": rings,
                                        "segments": segments}},
        {"type": "MeshRenderer", "materials": [{"color": food.tint, "texture": "textures/lathe_wood.png"}]},
        {"type": "MeshCollider"},
        {"type": "Paintable", "textureWidth": 512, "textureHeight": 512, "paintedSubMeshes": 1},
        {"type": "Sliceable", "infillConfigurations": [{"material": {"color": food.infill}}]},
        {"type": "SliceHandlerW"},
        {"type": "MeshDeformer", "enabled": False, "rotateSpeed": [540, 0, 0], "center": "#latheCenter",
         "decal1": "#latheDecal/DecalPainter", "paintDirection": "#lathePaintPoint",
         "particle1": "#latheChips/ParticleSystem", "particle2": "#latheDust/ParticleSystem",
         "averageDistance": average_distance(rings, segments), "manager": "#partLathe/WoodTurningManager"},
        # The turned piece on its place: a blank of 1.4 fits a place of the plate at this scale.
        {"type": "DragableController", "enabled": False, "scale": [0.22] * 3, "id": 0, "upOffset": 0.12}],
        pos=[X, AXIS_Y, 0])


def tool_buttons():
    """Four tools in a row over the done button; the ring behind the chosen one is lit."""
    buttons = []
    for k in range(4):
        ring = ui(f"latheToolOn{k}", "Chosen", CENTER, [0, 0], [112, 112], [1, 0.78, 0.25, 1], fill=1 if k == 2 else 0,
                  method="Radial", sprite="textures/dot.png", pressable=False)
        icon = ui(f"latheToolIcon{k}", BRUSH_NAMES[k] + " icon", CENTER, [0, 0], [84, 84], [1, 1, 1, 1],
                  sprite=f"textures/lathe_brush{k}.png", pressable=False)
        buttons.append(ui(f"latheTool{k}", BRUSH_NAMES[k] + " button", BOTTOM, [-186 + 124 * k, 250], [100, 100],
                          [1, 1, 1, 0.01],
                          [{"type": "Button", "onClick": [f"#latheTools/BrushController.ActiveBrush{k}",
                                                          f"#latheToolBar/ButtonManager.Active{k}", CLICK]}],
                          [ring, icon]))
    return obj("latheToolBar", "Lathe tools", [rect(BOTTOM, BOTTOM, [0, 0], [540, 0]),
                                               {"type": "ButtonManager",
                                                "open": [f"#latheToolOn{k}/Image" for k in range(4)]}],
               buttons, active=False, layer="UI")


def gesture_hint():
    """Idle: press the tool, push it to the wood and slide it along; once the done button shows, that is
    the next move and the button's breathing shows it."""
    return hints.gesture_hint("latheGesture", "Lathe hint", ["#latheTools"], path=[(0, 160), (130, 160)],
                              when=["#latheToolBar"], unless=["#doneButton"], watch=["#latheTools"], offset=(0, -60), stroke_time=0.6)


def tool_x(k):
    return 270 - 186 + 124 * k


def play_script():
    """Flat chisel: a pass along the middle; parting tool: back out, over to the left end, in to the axis;
    then the done button once it shows."""
    events = tap(0.3, tool_x(0), 250)
    stroke = [(270, 340)] + [(270, 340 + 12 * k) for k in range(1, 21)] + [(270 + 8 * k, 580) for k in range(1, 11)]
    events += drag(0.6, stroke, step=0.05)
    events += tap(2.4, tool_x(1), 250)
    back = [(350, 600)] + [(350, 600 - 15 * k) for k in range(1, 9)] + [(350 - 12 * k, 480) for k in range(1, 14)]
    back += [(194, 480 + 14 * k) for k in range(1, 31)]
    events += drag(2.7, back, step=0.05)
    events += tap(5.6, 270, 120)  # the done button
    return events, 5.65


def lathe(quality="medium", variant=0):
    food = FOODS[variant]
    events, length = play_script()
    return Station(
        key="lathe",
        part=obj("partLathe", "Level part: lathe",
                 [{"type": "WoodTurningManager", "objects": ["#latheTools", "#latheSilhouette", "#latheToolBar"],
                   "meshDeformer": "#lathePiece/MeshDeformer", "doneButton": "#doneButton"}]),
        manager="#partLathe/WoodTurningManager",
        view=viewpoint("viewLathe", "Viewpoint lathe", [X, AXIS_Y + 2.9, -1.3], [68, 0, 0]),
        wait=0.5,
        world=machine() + [obj("latheCenter", "Lathe centre", pos=[X, AXIS_Y, 0]),
                           # Short of the ends: the end caps share the blank's picture, and a ring painted
                           # on a cap would show all over the piece.
                           obj("latheLeft", "Left limit", pos=[X - LENGTH / 2 + 0.08, AXIS_Y, 0]),
                           obj("latheRight", "Right limit", pos=[X + LENGTH / 2 - 0.08, AXIS_Y, 0]),
                           obj("latheBottom", "Back limit", pos=[X, AXIS_Y, -0.95]),
                           obj("latheDecal", "Cut ring", [{"type": "DecalPainter", "color": food.ring,
                                                           "size": [0.035, 4, 12]}]),
                           carrier(food), silhouette(food)],
        interface=[tool_buttons(), gesture_hint()],
        # The whole blank, 1.4 long, lies within its panel of the strip.
        pieces={0: blank(quality, food)}, strip_scale={0: 0.12},
        play=events, length=length)
