"""The finishing station: a pumpkin carved at two eyes and painted with dots, with its coverage bar and
the done button."""
from level.common import obj, shape, prop, viewpoint, ui, rect, image, label, TOP, WOOD
from level.station import Station

X = 24
PIVOT = [X, 1.42, 0.5]
FRAME = 1 / 60
PAINT_VIEW = ([X, 2.22, -1.1], [26.6, 0, 0])
CARVE_VIEW = ([X, 1.92, -0.7], [22.6, 0, 0])
PUMPKIN = [1, 0.52, 0.1, 1]
# Eyes: direction from the pumpkin's centre, the controller that carves it and the turn that shows it.
EYES = [("Left", [-0.42, 0.34, -1], True, [0, -22, 0]), ("Right", [0.42, 0.34, -1], False, [0, 22, 0])]
RADII = [0.45, 0.37, 0.45]
TOOL = 0.4  # the carver's length: the gouge at its origin, the brush at the far end


def on_surface(direction, out=0.0):
    """A point on the ellipsoid in `direction` from its centre, `out` beyond it, in the pumpkin's space."""
    length = sum((d / r) ** 2 for d, r in zip(direction, RADII)) ** -0.5
    unit = sum(d * d for d in direction) ** 0.5
    return [round(d * length + d / unit * out, 4) for d in direction]


def pumpkin():
    mesh = {"generator": "dentedEllipsoid", "radii": RADII, "ribs": 10, "ribDepth": 0.07,
            "dents": [eye[1] for eye in EYES], "dentAngle": 17, "dentDepth": 0.09, "segments": 48, "rings": 32}
    areas = [obj(f"carvable{name}", f"Carvable area {name.lower()}", [{"type": "SphereCollider", "radius": 0.075,
                                                                      "isTrigger": True}],
                 tag="Carvable", pos=on_surface(d)) for name, d, _, _ in EYES]
    markers = [obj(f"carverPosition{name}", f"Carve here {name.lower()}",
                   shape({"generator": "cylinder", "radius": 0.07, "height": 0.012}, [0.55, 0.25, 0.05, 1]),
                   pos=on_surface(d, 0.004), rot=[round(90 - 40 * abs(d[1]), 1), 0, 0]) for name, d, _, _ in EYES]
    stem = prop("pumpkinStem", "Stem", {"generator": "cylinder", "radius": 0.045, "height": 0.16},
                [0.42, 0.45, 0.18, 1], [0, 0.39, 0], rot=[0, 0, 8])
    leaf = prop("pumpkinLeaf", "Leaf", {"generator": "ellipsoid", "radii": [0.12, 0.015, 0.07]}, [0.3, 0.6, 0.2, 1],
                [0.1, 0.36, 0.02], rot=[0, 30, -15])
    body = obj("pumpkin", "Pumpkin", [
        {"type": "MeshFilter"},
        {"type": "MeshRenderer", "materials": [{"color": PUMPKIN, "floats": {"_Glossiness": 0.35}}]},
        {"type": "SkinnedMeshRenderer", "sharedMesh": mesh},
        {"type": "MeshCollider"},
        {"type": "Paintable", "textureWidth": 512, "textureHeight": 512},
        {"type": "ChangeCounter", "paintable": "#pumpkin/Paintable"}],
        [stem, leaf, *areas, *markers], layer="Parts")
    return obj("pumpkinPivot", "Pumpkin pivot", [], [body], pos=PIVOT)


def carver():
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
         "colors": [[1, 0.85, 0.45, 1], [1, 0.7, 0.25, 1], [0.95, 0.55, 0.15, 1]]}], rot=[-90, 0, 0])
    splash = obj("carverSplash", "Paint splash", [
        {"type": "ParticleSystem", "maxParticles": 60, "startLifetime": 0.35, "startSpeed": 0.5, "startSize": 0.018,
         "gravity": 0.2, "rateOverTime": 60, "shape": {"angle": 60, "radius": 0.02},
         "colors": [[0.3, 0.2, 0.6, 1], [1, 0.95, 0.5, 1]]}], active=False, pos=[0, 0, TOOL], rot=[-90, 0, 0])
    tool = obj("carverTool", "Carver stroke", [
        {"type": "CarverAnimation", "particle": "#carverSplash", "backPosition": [0, 0, -0.06], "duration": 0.18}],
        [handle, gouge, ferrule, brush, splash])
    return obj("carver", "Carver", [], [tool, chips], pos=[X + 0.7, 1.5, 0.2], rot=[20, -30, 0])


def carving(k, name, left, turn):
    return obj(f"carving{name}", f"Carving {name.lower()} eye", [
        {"type": "CarvingController", "bar": "#carveBarFill/Image", "particle": "#carverChips/ParticleSystem",
         "carverPosition": f"#carverPosition{name}", "pivot": "#pumpkinPivot", "pivotRotation": turn,
         "carver": "#carver", "duration": 3, "painter": "#painter", "carvableObj": "#pumpkin", "left": left,
         "cameraPos": "#carveView", "cameraBackPos": "#viewFinishing", "intensity": 1.2}], active=False)


def decal(color, size):
    return {"type": "DecalPainter", "color": color, "size": [size, size, 0.3]}


def world():
    table = prop("finishingTable", "Finishing table", {"generator": "cube", "size": [2.4, 1, 1.6]}, WOOD,
                 [X, 0.5, 0.6])
    mat = prop("finishingMat", "Cutting mat", {"generator": "cylinder", "radius": 0.55, "height": 0.03},
               [0.35, 0.55, 0.4, 1], [X, 1.015, 0.5])
    pots = [prop(f"paintPot{k}", "Paint pot", {"generator": "cylinder", "radius": 0.09, "height": 0.12}, color,
                 [X + 0.8, 1.06, 0.2 + 0.25 * k]) for k, color in enumerate([[0.3, 0.2, 0.6, 1], [1, 0.92, 0.45, 1]])]
    painter = obj("painter", "Painter", [
        {"type": "PaintingController", "animation": "#carverTool/CarverAnimation", "carver": "#carver",
         "carverOffset": TOOL + 0.015, "pivot": "#pumpkinPivot", "pivotRotation": [0, 0, 0], "rotate": [0, 0.25, 0],
         "carvingController": [f"#carving{name}/CarvingController" for name, *_ in EYES], "mouseIntensity": 1.1},
        decal([0.3, 0.2, 0.6, 1], 0.11), decal([1, 0.92, 0.45, 1], 0.05)])
    station = obj("finishing", "Finishing station", [], [
        pumpkin(), carver(), painter, *[carving(k, name, left, turn) for k, (name, _, left, turn) in enumerate(EYES)]],
        active=False)
    return [table, mat, *pots, obj("carveView", "Carving viewpoint", pos=CARVE_VIEW[0], rot=CARVE_VIEW[1]), station]


def bar(id, name, pos, color, fill_id, active):
    return ui(id, name, TOP, pos, [300, 18], [0.45, 0.32, 0.25, 0.55], active=active, pressable=False, children=[
        obj(fill_id, name + " fill", [rect([0, 0], [1, 1], [0, 0], [0, 0]), image(color, 0, "Horizontal")],
            layer="UI")])


def interface():
    coverage = bar("coverageBar", "Coverage bar", [0, -120], [0.55, 0.35, 0.85, 1], "coverageFill", False)
    coverage["components"].append(
        {"type": "ProgressBarManager", "bar": "#coverageFill/Image", "counter": "#pumpkin/ChangeCounter",
         "doneButton": "#doneButton", "maxCount": 9000,
         "carvers": [f"#carving{name}/CarvingController" for name, *_ in EYES]})
    # The carving bar's grandparent is the group the controllers show while they carve.
    group = obj("carveBarGroup", "Carving bar group", [rect(TOP, TOP, [0, -170], [300, 18])], active=False,
                layer="UI", children=[bar("carveBar", "Carving bar", [0, 0], [1, 0.75, 0.3, 1], "carveBarFill", True)])
    group["children"][0]["components"][0]["anchorMin"] = [0.5, 0.5]
    group["children"][0]["components"][0]["anchorMax"] = [0.5, 0.5]
    return [coverage, group]


def stroke(t, points, hold=True):
    """Moves through `points` one frame apart from `t`; a press at the first point unless `hold`."""
    events = [] if hold else [{"t": round(t, 4), "down": list(points[0])}]
    for k, p in enumerate(points[1:], 1):
        events.append({"t": round(t + FRAME * k, 4), "move": [round(p[0], 1), round(p[1], 1)]})
    return events, t + FRAME * (len(points) - 1)


def line(a, b, frames):
    return [(a[0] + (b[0] - a[0]) * k / frames, a[1] + (b[1] - a[1]) * k / frames) for k in range(frames + 1)]


def rub(at, frames, size=14):
    """Back and forth around `at`, one move a frame: every frame counts as movement."""
    return [(at[0] + (size if k % 2 else -size), at[1] + (k % 4) * 2) for k in range(frames)]


def play():
    events = []
    paths = [
        # paint across the lower face, then drag up to the left eye and rub it out
        (0.3, [line((270, 480), (270, 400), 20), line((270, 400), (200, 420), 20), line((200, 420), (175, 560), 30),
               rub((175, 560), 45)]),
        # paint the right cheek, drag up to the right eye and rub it out
        (2.4, [line((270, 480), (340, 400), 25), line((340, 400), (365, 560), 30), rub((365, 560), 45)]),
        # cover the rest: across, down, around while the pumpkin turns under the finger
        (4.5, [line((270, 480), (150, 380), 40), line((150, 380), (390, 380), 60), line((390, 380), (400, 470), 30),
               line((400, 470), (140, 470), 60), line((140, 470), (150, 320), 40), line((150, 320), (390, 330), 60)]),
    ]
    for start, pieces in paths:
        points = [p for piece in pieces for p in piece]
        moves, end = stroke(start, points, hold=False)
        events += moves + [{"t": round(end + FRAME, 4), "up": list(points[-1])}]
    done_at = 4.5 + FRAME * 300 + 0.5
    events += [{"t": round(done_at, 3), "down": [270, 120]}, {"t": round(done_at + 0.05, 3), "up": [270, 120]}]
    return events, done_at + 0.05


def finishing():
    events, length = play()
    return Station(
        key="finishing",
        part=obj("partFinishing", "Level part: finishing",
                 [{"type": "NormalManager", "objects": ["#finishing", "#coverageBar"]}]),
        manager="#partFinishing/NormalManager",
        view=viewpoint("viewFinishing", "Viewpoint finishing", *PAINT_VIEW),
        world=world(), interface=interface(), play=events, length=round(length, 3))
