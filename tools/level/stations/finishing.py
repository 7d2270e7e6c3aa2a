"""The finishing station: a pumpkin carved at two eyes and painted with dots, with its coverage bar and
the done button."""
import math
from dataclasses import dataclass

from level.common import obj, shape, prop, viewpoint, ui, rect, image, label, TOP, WOOD
from level.station import Station
from level import hints

X = 24
PIVOT = [X, 1.42, 0.5]
FRAME = 1 / 60
PAINT_VIEW = ([X, 2.315, -1.29], [26.6, 0, 0])
CARVE_VIEW = ([X, 1.984, -1.05], [20, 0, 0])  # far enough that the aim, 1 unit ahead, stays outside the piece


@dataclass
class Food:
    """What a variant carves and paints: the piece's colour and ribs, its stem, the chips and the two paints."""
    body: list
    ribs: int
    rib_depth: float
    stem: list
    chips: list
    paints: list             # the painter's two decals, the first larger; the second, a highlight, is the same in all


FOODS = [
    Food(body=[1, 0.52, 0.1, 1], ribs=10, rib_depth=0.07, stem=[0.42, 0.45, 0.18, 1],  # a pumpkin
         chips=[[1, 0.85, 0.45, 1], [1, 0.7, 0.25, 1], [0.95, 0.55, 0.15, 1]],
         paints=[[0.3, 0.2, 0.6, 1], [1, 0.92, 0.45, 1]]),
    Food(body=[0.22, 0.52, 0.24, 1], ribs=16, rib_depth=0.025, stem=[0.5, 0.42, 0.2, 1],  # a watermelon
         chips=[[0.95, 0.35, 0.4, 1], [1, 0.6, 0.6, 1], [0.9, 0.95, 0.8, 1]],
         paints=[[0.95, 0.3, 0.4, 1], [1, 0.92, 0.45, 1]]),
    Food(body=[0.95, 0.91, 0.8, 1], ribs=8, rib_depth=0.09, stem=[0.36, 0.5, 0.2, 1],  # a white pumpkin
         chips=[[1, 0.95, 0.8, 1], [0.98, 0.85, 0.55, 1], [0.9, 0.8, 0.6, 1]],
         paints=[[0.2, 0.45, 0.85, 1], [1, 0.92, 0.45, 1]]),
]
# Eyes: direction from the pumpkin's centre, the controller that carves it and the turn that shows it.
EYES = [("Left", [-0.42, 0.2, -1], True, [0, -22, 0]), ("Right", [0.42, 0.2, -1], False, [0, 22, 0])]
RADII = [0.45, 0.37, 0.45]
TOOL = 0.4
AIM_INTENSITY = 3.0  # the painter's mouseIntensity
ROTATE = 0.25        # the painter's turn, degrees per second per pixel
CARVE_FRAMES = 30    # a carving's duration 3 over its moveDelta 0.1  # the carver's length: the gouge at its origin, the brush at the far end


def on_surface(direction, out=0.0):
    """A point on the ellipsoid in `direction` from its centre, `out` beyond it, in the pumpkin's space."""
    length = sum((d / r) ** 2 for d, r in zip(direction, RADII)) ** -0.5
    unit = sum(d * d for d in direction) ** 0.5
    return [round(d * length + d / unit * out, 4) for d in direction]


def pumpkin(food):
    mesh = {"generator": "dentedEllipsoid", "radii": RADII, "ribs": food.ribs, "ribDepth": food.rib_depth,
            "dents": [eye[1] for eye in EYES], "dentAngle": 17, "dentDepth": 0.09, "segments": 48, "rings": 32}
    areas = [obj(f"carvable{name}", f"Carvable area {name.lower()}", [{"type": "SphereCollider", "radius": 0.06,
                                                                      "isTrigger": True}],
                 tag="Carvable", pos=on_surface(d)) for name, d, _, _ in EYES]
    markers = [obj(f"carverPosition{name}", f"Carve here {name.lower()}",
                   shape({"generator": "cylinder", "radius": 0.07, "height": 0.012}, [1, 0.88, 0.55, 1]),
                   pos=on_surface(d, 0.004), rot=[round(90 - 40 * abs(d[1]), 1), 0, 0]) for name, d, _, _ in EYES]
    stem = prop("pumpkinStem", "Stem", {"generator": "cylinder", "radius": 0.045, "height": 0.16},
                food.stem, [0, 0.39, 0], rot=[0, 0, 8])
    leaf = prop("pumpkinLeaf", "Leaf", {"generator": "ellipsoid", "radii": [0.12, 0.015, 0.07]}, [0.3, 0.6, 0.2, 1],
                [0.1, 0.36, 0.02], rot=[0, 30, -15])
    body = obj("pumpkin", "Pumpkin", [
        {"type": "MeshFilter"},
        {"type": "MeshRenderer", "materials": [{"color": food.body, "floats": {"_Glossiness": 0.35}}]},
        {"type": "SkinnedMeshRenderer", "sharedMesh": mesh},
        {"type": "MeshCollider"},
        {"type": "Paintable", "textureWidth": 512, "textureHeight": 512},
        {"type": "ChangeCounter", "paintable": "#pumpkin/Paintable"}],
        [stem, leaf, *areas, *markers], layer="Parts")
    return obj("pumpkinPivot", "Pumpkin pivot", [], [body], pos=PIVOT)


def carver(food):
    handle = prop("carverHandle", "Handle", {"generator": "cylinder", "radius": 0.022, "height": 0.26},
                  [0.6, 0.35, 0.18, 1], [0, 0, 0.2], rot=[90, 0, 0])
    gouge = prop("carverGouge", "Gouge", {"generator": "cube", "size": [0.03, 0.008, 0.07]}, [0.82, 0.84, 0.88, 1],
                 [0, 0, 0.035])
    ferrule = prop("carverFerrule", "Ferrule", {"generator": "cylinder", "radius": 0.026, "height": 0.04},
                   [0.85, 0.72, 0.3, 1], [0, 0, 0.345], rot=[90, 0, 0])
    brush = prop("carverBrush", "Brush tip", {"generator": "capsule", "radius": 0.02, "height": 0.07},
                 [0.25, 0.2, 0.55, 1], [0, 0, 0.38], rot=[90, 0, 0])
    chips = obj("carverChips", "Chips", [
        {"type": "ParticleSystem", "maxParticles": 120, "startLifetime": 0.5, "startSpeed": 1.2, "startSize": 0.025,
         "gravity": 0.6, "rateOverTime": 90, "emitting": False, "shape": {"angle": 50, "radius": 0.02},
         "colors": food.chips}], rot=[-90, 0, 0])
    splash = obj("carverSplash", "Paint splash", [
        {"type": "ParticleSystem", "maxParticles": 60, "startLifetime": 0.35, "startSpeed": 0.5, "startSize": 0.018,
         "gravity": 0.2, "rateOverTime": 60, "shape": {"angle": 60, "radius": 0.02},
         "colors": food.paints}], active=False, pos=[0, 0, TOOL], rot=[-90, 0, 0])
    tool = obj("carverTool", "Carver stroke", [
        {"type": "CarverAnimation", "particle": "#carverSplash", "backPosition": [0, 0, -0.06], "duration": 0.18}],
        [handle, gouge, ferrule, brush, splash])
    return obj("carver", "Carver", [], [tool, chips], pos=[X + 0.7, 1.5, 0.2], rot=[20, -30, 0])


def carving(k, name, left, turn):
    return obj(f"carving{name}", f"Carving {name.lower()} eye", [
        {"type": "CarvingController", "bar": "#carveBarFill/Image", "particle": "#carverChips/ParticleSystem",
         "carverPosition": f"#carverPosition{name}", "pivot": "#pumpkinPivot", "pivotRotation": turn,
         "carver": "#carver", "duration": CARVE_FRAMES / 10, "painter": "#painter", "carvableObj": "#pumpkin", "left": left,
         "cameraPos": "#carveView", "cameraBackPos": "#viewFinishing", "intensity": 1.2}], active=False)


def decal(color, size):
    return {"type": "DecalPainter", "color": color, "size": [size, size, 0.3]}


def world(food):
    table = prop("finishingTable", "Finishing table", {"generator": "cube", "size": [2.4, 1, 1.6]}, WOOD,
                 [X, 0.5, 0.6])
    mat = prop("finishingMat", "Cutting mat", {"generator": "cylinder", "radius": 0.55, "height": 0.03},
               [0.35, 0.55, 0.4, 1], [X, 1.015, 0.5])
    pots = [prop(f"paintPot{k}", "Paint pot", {"generator": "cylinder", "radius": 0.09, "height": 0.12}, color,
                 [X + 0.8, 1.06, 0.2 + 0.25 * k]) for k, color in enumerate(food.paints)]
    painter = obj("painter", "Painter", [
        {"type": "PaintingController", "animation": "#carverTool/CarverAnimation", "carver": "#carver",
         "carverOffset": TOOL + 0.015, "pivot": "#pumpkinPivot", "pivotRotation": [0, 0, 0], "rotate": [0, ROTATE, 0],
         "carvingController": [f"#carving{name}/CarvingController" for name, *_ in EYES], "mouseIntensity": AIM_INTENSITY},
        decal(food.paints[0], 0.11), decal(food.paints[1], 0.05)])
    station = obj("finishing", "Finishing station", [], [
        pumpkin(food), carver(food), painter, *[carving(k, name, left, turn) for k, (name, _, left, turn) in enumerate(EYES)]],
        active=False)
    return [table, mat, *pots, obj("carveView", "Carving viewpoint", pos=CARVE_VIEW[0], rot=CARVE_VIEW[1]), station]


def bar(id, name, pos, color, fill_id, active, width=300):
    return ui(id, name, TOP, pos, [width, 18], [0.45, 0.32, 0.25, 0.55], active=active, pressable=False, children=[
        obj(fill_id, name + " fill", [rect([0, 0], [1, 1], [0, 0], [0, 0]), image(color, 0, "Horizontal")],
            layer="UI")])


def gesture_hints():
    """Idle: rub the marked eyes one after the other, then over the piece; while carving, rub on."""
    eyes = ["#carverPositionLeft", "#carverPositionRight"]
    progress = ["#coverageFill/Image", "#carveBarFill/Image"]
    done = ["#doneButton"]  # once it shows, pressing it is the move to make
    return [
        # The aim starts at the screen's middle and goes three times the finger's way: out toward the eye.
        hints.gesture_hint("eyeGestureLeft", "Left eye hint", eyes[:1], path=[(-50, 0), (-20, 0)], strokes=4,
                           when=["#painter"], unless=done, bars=progress, offset=(0, -28), stroke_time=0.4),
        hints.gesture_hint("eyeGestureRight", "Right eye hint", eyes[1:], path=[(50, 0), (20, 0)], strokes=4,
                           when=["#painter"], unless=eyes[:1] + done, bars=progress, offset=(0, -28), stroke_time=0.4),
        hints.gesture_hint("paintGesture", "Painting hint", ["#pumpkin"], path=[(180, 0)], strokes=4,
                           when=["#painter"], unless=eyes + done, bars=progress, offset=(-90, -215)),
        hints.gesture_hint("carveGesture", "Carving hint", ["#carver"], path=[(0, -60)], strokes=4,
                           when=["#carveBarGroup"], bars=progress[1:], offset=(0, -40), stroke_time=0.4),
    ]


def interface():
    coverage = bar("coverageBar", "Coverage bar", [0, -120], [0.55, 0.35, 0.85, 1], "coverageFill", False)
    coverage["components"].append(
        {"type": "ProgressBarManager", "bar": "#coverageFill/Image", "counter": "#pumpkin/ChangeCounter",
         "doneButton": "#doneButton", "maxCount": 30000,
         "carvers": [f"#carving{name}/CarvingController" for name, *_ in EYES]})
    # The carving bar's grandparent is the group the controllers show while they carve. It starts where the
    # coverage bar does and ends short of the customer's order bubble, which would hide its last part.
    group = obj("carveBarGroup", "Carving bar group", [rect(TOP, TOP, [-20, -170], [260, 18])], active=False,
                layer="UI", children=[bar("carveBar", "Carving bar", [0, 0], [1, 0.75, 0.3, 1], "carveBarFill", True,
                                          width=260)])
    group["children"][0]["components"][0]["anchorMin"] = [0.5, 0.5]
    group["children"][0]["components"][0]["anchorMax"] = [0.5, 0.5]
    return [coverage, group, *gesture_hints()]


# --- the input script: it aims at the eyes through the same camera arithmetic as the painter -------------
W, H = 540, 960


class Aim:
    """The painting camera, the pumpkin's turn and the painter's aim, frame by frame."""

    def __init__(self):
        pitch = math.radians(PAINT_VIEW[1][0])
        self.cam = PAINT_VIEW[0]
        self.fwd = [0, -math.sin(pitch), math.cos(pitch)]
        self.up = [0, math.cos(pitch), math.sin(pitch)]
        self.half = math.tan(math.radians(30))
        self.yaw = 0.0

    def to_screen(self, w):
        d = [a - b for a, b in zip(w, self.cam)]
        x, y, z = d[0], dot(d, self.up), dot(d, self.fwd)
        return ((x / (z * self.half * W / H) + 1) * W / 2, (y / (z * self.half) + 1) * H / 2)

    def to_world(self, sx, sy, depth):
        nx, ny = 2 * sx / W - 1, 2 * sy / H - 1
        return [c + nx * depth * self.half * W / H * r + ny * depth * self.half * u + depth * f
                for c, r, u, f in zip(self.cam, [1, 0, 0], self.up, self.fwd)]

    def area(self, eye):
        """The carvable area's centre in the world, as the pumpkin is turned now."""
        x, y, z = on_surface(EYES[eye][1])
        c, s = math.cos(math.radians(self.yaw)), math.sin(math.radians(self.yaw))
        return [PIVOT[0] + x * c + z * s, PIVOT[1] + y, PIVOT[2] - x * s + z * c]

    def pointer_for(self, eye, first):
        """Where the finger goes, for a press at `first`, so that the aim runs through the area."""
        q = self.area(eye)
        along = [a - b for a, b in zip(q, PIVOT)]
        s = (1 - dot([a - b for a, b in zip(PIVOT, self.cam)], self.fwd)) / dot(along, self.fwd)
        ax, ay = self.to_screen([p + s * a for p, a in zip(PIVOT, along)])
        return (first[0] + (ax - W // 2) / AIM_INTENSITY, first[1] + (ay - H // 2) / AIM_INTENSITY)

    def touches(self, eye, pointer, first):
        o = self.to_world(W // 2 + (pointer[0] - first[0]) * AIM_INTENSITY,
                          H // 2 + (pointer[1] - first[1]) * AIM_INTENSITY, 1)
        d = unit([a - b for a, b in zip(PIVOT, o)])
        q = [a - b for a, b in zip(self.area(eye), o)]
        return norm([a - b * dot(q, d) for a, b in zip(q, d)]) < 0.045

    def turn(self, pointer):
        self.yaw += (W // 2 - pointer[0]) * ROTATE * FRAME


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def norm(a):
    return dot(a, a) ** 0.5


def unit(a):
    return [x / norm(a) for x in a]


class Script:
    def __init__(self):
        self.aim, self.events, self.t, self.first, self.at = Aim(), [], 0.0, None, None

    def press(self, t, p):
        self.t, self.first, self.at = t, p, p
        self.events.append({"t": round(t, 4), "down": [round(p[0], 1), round(p[1], 1)]})
        self.aim.turn(p)

    def move(self, p):
        self.t += FRAME
        self.at = p
        self.events.append({"t": round(self.t, 4), "move": [round(p[0], 1), round(p[1], 1)]})
        self.aim.turn(p)

    def line(self, to, frames):
        start = self.at
        for k in range(1, frames + 1):
            self.move((start[0] + (to[0] - start[0]) * k / frames, start[1] + (to[1] - start[1]) * k / frames))

    def carve(self, eye, frames=40):
        """Homes in on the eye's area until the painter touches it, then rubs down toward the lower face, away
        from the eye that now faces the camera, so the painter that takes over again paints there."""
        for k in range(frames, 0, -1):
            if self.aim.touches(eye, self.at, self.first):
                break
            goal = self.aim.pointer_for(eye, self.first)
            self.move((self.at[0] + (goal[0] - self.at[0]) / k, self.at[1] + (goal[1] - self.at[1]) / k))
        self.aim.yaw = EYES[eye][3][1]  # the carving turns the pumpkin to show the eye
        start = self.at
        rub = 2 * CARVE_FRAMES + 12  # a frame may take two moves or none: more than enough moving frames
        for k in range(1, rub + 1):
            f = k / rub
            wiggle = 12 if k % 2 else -12
            low = (self.first[0] + 90, self.first[1] - 170)
            self.move((start[0] + (low[0] - start[0]) * f + wiggle, start[1] + (low[1] - start[1]) * f))

    def release(self):
        self.t += FRAME
        self.events.append({"t": round(self.t, 4), "up": [round(self.at[0], 1), round(self.at[1], 1)]})


def play():
    s = Script()
    # paint the lower face, then carve the left eye; paint the cheeks, then carve the right eye
    for eye, start, path in [(0, 0.3, [((270, 430), 20), ((230, 420), 20), ((270, 480), 20)]),
                             (1, None, [((310, 430), 25), ((240, 410), 30), ((270, 480), 20)])]:
        s.press(start if start is not None else s.t + 0.6, (270, 480))
        for to, frames in path:
            s.line(to, frames)
        s.carve(eye)
        s.release()
    # paint round the pumpkin as it turns under the finger until the done button shows
    s.press(s.t + 0.6, (270, 480))
    for to, frames in [((200, 430), 40), ((340, 425), 60), ((345, 480), 30), ((195, 480), 60), ((200, 400), 40),
                       ((340, 405), 60), ((330, 520), 40), ((210, 520), 60)]:
        s.line(to, frames)
    s.release()
    done_at = s.t + 0.4
    return s.events + [{"t": round(done_at, 3), "down": [270, 120]}, {"t": round(done_at + 0.05, 3), "up": [270, 120]}], \
        done_at + 0.05


def finishing(variant=0):
    food = FOODS[variant]
    events, length = play()
    return Station(
        key="finishing",
        part=obj("partFinishing", "Level part: finishing",
                 [{"type": "NormalManager", "objects": ["#finishing", "#coverageBar"]}]),
        manager="#partFinishing/NormalManager",
        view=viewpoint("viewFinishing", "Viewpoint finishing", *PAINT_VIEW),
        world=world(food), interface=interface(), play=events, length=round(length, 3))
