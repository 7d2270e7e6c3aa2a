#!/usr/bin/env python3
"""Writes assets/scenes/level1.json: the shop with the customer, two placeholder stations, the farewell
and the interface. Edit this script, not the JSON, and run it again."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "scenes", "level1.json")


def obj(id, name, comps=(), children=(), active=True, pos=None, rot=None, scale=None, tag=None, layer=None):
    o = {"id": id, "name": name}
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    if not active:
        o["active"] = False
    t = {}
    if pos is not None:
        t["position"] = pos
    if rot is not None:
        t["rotation"] = rot
    if scale is not None:
        t["scale"] = scale
    if t:
        o["transform"] = t
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def shape(mesh, color, **floats):
    material = {"color": color}
    if floats:
        material["floats"] = floats
    return [{"type": "MeshFilter", "mesh": mesh}, {"type": "MeshRenderer", "materials": [material]}]


def prop(id, name, mesh, color, pos, rot=None, active=True, children=()):
    return obj(id, name, shape(mesh, color), children, active, pos, rot)


# --- interface helpers ----------------------------------------------------------------------
def rect(amin, amax, pos, size):
    return {"type": "RectTransform", "anchorMin": amin, "anchorMax": amax, "anchoredPosition": pos, "sizeDelta": size}


DOT = "textures/dot.png"


def image(color, fill=None, method=None, sprite=None):
    i = {"type": "Image", "color": color}
    if fill is not None:
        i["fillAmount"] = fill
    if method:
        i["fillMethod"] = method
    if sprite:
        i["sprite"] = sprite
    return i


def ui(id, name, anchor, pos, size, color, extra=(), children=(), active=True, fill=None, method=None, sprite=None,
       pressable=True):
    picture = image(color, fill, method, sprite)
    if not pressable:  # drawn only: presses go on to whatever lies under it
        picture["raycastTarget"] = False
    return obj(id, name, [rect(anchor, anchor, pos, size), picture, *extra], children, active, layer="UI")


def label(id, text, size=34, color=(1, 1, 1, 1), width=240, height=60):
    return obj(id, text + " label", [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [width, height]),
                                     {"type": "Text", "text": text, "fontSize": size, "color": list(color), "bold": True}],
               layer="UI")


def button(id, name, anchor, pos, color, calls, text, active=False, size=(240, 90), text_color=(1, 1, 1, 1)):
    return ui(id, name, anchor, pos, list(size), color, [{"type": "Button", "onClick": calls}],
              [label(id + "Label", text, color=text_color, width=size[0])], active)


BOTTOM = [0.5, 0]
TOP = [0.5, 1]
CENTER = [0.5, 0.5]
TOP_LEFT = [0, 1]

# --- the world --------------------------------------------------------------------------------
COUNTER_VIEW = ([0, 1.75, -4.2], [5, 0, 0])
views = [
    obj("viewArrival", "Viewpoint arrival", [{"type": "Camera", "enabled": False}], pos=COUNTER_VIEW[0], rot=COUNTER_VIEW[1]),
    obj("viewBowl", "Viewpoint bowl", [{"type": "Camera", "enabled": False}], pos=[6, 3.4, -3.2], rot=[38, 0, 0]),
    obj("viewBoard", "Viewpoint board", [{"type": "Camera", "orthographic": True, "orthographicSize": 1.6, "enabled": False}],
        pos=[12, 4, -1.2], rot=[60, 0, 0]),
    obj("viewTable", "Viewpoint table", [{"type": "Camera", "enabled": False}], pos=[18, 3.0, -1.6], rot=[56, 0, 0]),
    obj("viewFarewell", "Viewpoint farewell", [{"type": "Camera", "enabled": False}], pos=COUNTER_VIEW[0], rot=COUNTER_VIEW[1]),
]

WOOD = [0.72, 0.5, 0.3, 1]
room = [
    prop("floor", "Floor", {"generator": "plane", "size": [40, 20], "subdivisions": 4}, [0.74, 0.58, 0.44, 1], [4, 0, 3]),
    prop("wall", "Back wall", {"generator": "cube", "size": [40, 8, 0.2]}, [0.98, 0.9, 0.78, 1], [4, 4, 5]),
    prop("counter", "Counter", {"generator": "cube", "size": [3.2, 0.64, 0.8]}, WOOD, [0, 0.32, 0.4]),
    prop("counterTop", "Counter top", {"generator": "cube", "size": [3.4, 0.08, 1.0]}, [0.55, 0.35, 0.2, 1], [0, 0.68, 0.4]),
    prop("shelf", "Shelf", {"generator": "cube", "size": [2.4, 0.1, 0.4]}, [0.55, 0.35, 0.2, 1], [-2.6, 2.4, 4.7]),
    prop("jar1", "Jar", {"generator": "cylinder", "radius": 0.16, "height": 0.4}, [0.5, 0.75, 0.9, 1], [-3.2, 2.65, 4.7]),
    prop("jar2", "Jar", {"generator": "cylinder", "radius": 0.14, "height": 0.3}, [0.95, 0.7, 0.35, 1], [-2.7, 2.6, 4.7]),
    prop("plant", "Plant", {"generator": "sphere", "radius": 0.35}, [0.35, 0.65, 0.3, 1], [2.6, 1.4, 4.5]),
    prop("pot", "Pot", {"generator": "cylinder", "radius": 0.25, "height": 0.5}, [0.75, 0.4, 0.3, 1], [2.6, 1.0, 4.5]),
    prop("bowlTable", "Bowl table", {"generator": "cube", "size": [2.4, 1, 1.6]}, WOOD, [6, 0.5, 0.6]),
    prop("bowl", "Bowl", {"generator": "cylinder", "radius": 0.45, "height": 0.3}, [0.95, 0.95, 1, 1], [6, 1.15, 0.5]),
    prop("boardTable", "Board table", {"generator": "cube", "size": [2.4, 1, 1.6]}, WOOD, [12, 0.5, 0.6]),
    prop("board", "Board", {"generator": "cube", "size": [1.4, 0.08, 0.9]}, [0.85, 0.65, 0.4, 1], [12, 1.04, 0.5]),
]

# What a station switches on when its turn comes: a glowing ring round its work.
def highlight(id, x):
    return prop(id, "Highlight", {"generator": "cylinder", "radius": 0.75, "height": 0.02}, [1, 0.85, 0.4, 1],
                [x, 1.01, 0.5], active=False)


stations = [highlight("bowlHighlight", 6), highlight("boardHighlight", 12)]

# --- the table: a turning plate with four places, one per finished piece -----------------------
PLACE_STAY, PLACE_ACTIVE, PLACE_DROPPED = [0.55, 0.5, 0.45, 1], [1, 0.85, 0.3, 1], [0.4, 0.8, 0.4, 1]
TABLE_SLOTS = [0, 7, 8, 9]


def drop_place(k, slot):
    # Place k sits a quarter turn further round the plate, so turning the plate by k quarter
    # turns brings it to the front, nearest the player.
    import math
    angle = math.radians(-90 * k)
    local = [round(-0.36 * math.sin(angle), 4), 0.045, round(-0.36 * math.cos(angle), 4)]
    burst = obj(f"placeBurst{k}", "Burst", [
        {"type": "ParticleSystem", "maxParticles": 60, "startLifetime": 0.8, "startSpeed": 1.6, "startSize": 0.04,
         "gravity": 0.4, "rateOverTime": 130, "duration": 0.3, "looping": False, "playOnAwake": True,
         "shape": {"angle": 40, "radius": 0.1}, "colors": [[1, 0.9, 0.4, 1], [1, 1, 1, 1]]},
        {"type": "ParticleDeactivator", "time": 1.2}], active=False)
    spot = obj(f"place{k}", "Place", [
        {"type": "BoxCollider", "size": [0.34, 0.1, 0.34]},
        {"type": "DropPlaceManager", "particle": f"#placeBurst{k}", "id": slot, "ColorDropped": PLACE_DROPPED,
         "ColorActive": PLACE_ACTIVE, "ColorStay": PLACE_STAY, "pigPosition": [0, 90 * k, 0]}],
        [burst], tag="DropPlace", layer="DropPlace", pos=[0, 0.02, 0])
    return obj(f"placeMarker{k}", "Place marker", shape({"generator": "cylinder", "radius": 0.15, "height": 0.02},
                                                       PLACE_STAY), [spot], pos=local)


table_station = [
    obj("tableBody", "Table", shape({"generator": "cube", "size": [2.4, 1, 1.6]}, WOOD) +
        [{"type": "BoxCollider", "size": [2.4, 1, 1.6]}], layer="Table", pos=[18, 0.5, 0.6]),
    obj("plate", "Plate", shape({"generator": "cylinder", "radius": 0.6, "height": 0.05}, [0.96, 0.96, 0.98, 1]) +
        [{"type": "BoxCollider", "size": [1.2, 0.05, 1.2]},
         {"type": "PlacesManager", "bar": "#tableBarFill/Image",
          "places": [f"#place{k}/DropPlaceManager" for k in range(4)]}],
        [drop_place(k, slot) for k, slot in enumerate(TABLE_SLOTS)], layer="Parts", pos=[18, 1.03, 0.5]),
    highlight("tableHighlight", 18),
]


# The pieces of the inventory slots: what the stations finish, and two that wait for the table.
def piece(id, name, mesh, color, pos, slot, radius, held, active=True):
    return obj(id, name, shape(mesh, color) + [
        {"type": "SphereCollider", "radius": radius},
        {"type": "DragableController", "enabled": False, "scale": [held] * 3, "id": slot, "upOffset": 0.12}],
        active=active, pos=pos)


pieces = {
    0: piece("bowlFruit", "Fruit", {"generator": "sphere", "radius": 0.22}, [0.95, 0.45, 0.2, 1], [6, 1.35, 0.5], 0,
             0.25, 0.55),
    7: piece("boardPiece", "Piece", {"generator": "ellipsoid", "radii": [0.3, 0.15, 0.2]}, [0.55, 0.8, 0.3, 1],
             [12, 1.2, 0.5], 7, 0.3, 0.5),
    8: piece("cheese", "Cheese", {"generator": "cube", "size": [0.36, 0.22, 0.26]}, [1, 0.85, 0.35, 1],
             [19.6, 1.1, 1.2], 8, 0.25, 0.6),
    9: piece("tomato", "Tomato", {"generator": "sphere", "radius": 0.17}, [0.9, 0.2, 0.2, 1], [19.9, 1.1, 1.0], 9,
             0.2, 0.7),
}
for slot in range(1, 7):  # the knife's slots, empty until the knife comes to this level
    pieces[slot] = obj(f"knifeSlot{slot}", "Knife piece", [{"type": "DragableController", "enabled": False, "id": slot}],
                       active=False)
STRIP_SCALE = {0: 0.3, 7: 0.22, 8: 0.3, 9: 0.36}

customer = obj("customer", "Customer", [{"type": "Animator"},
                                        {"type": "CustomerBody", "shirt": [0.3, 0.55, 0.85, 1], "height": 1.7}],
               active=False, pos=[-5, 0, 1.5], rot=[0, 180, 0])
customer_place = obj("customerPlace", "Customer place", pos=[0, 0, 1.5])
customer_go = obj("customerGo", "Customer leaves to", pos=[-7, 0, 1.5])

dish = obj("dish", "Dish", shape({"generator": "cylinder", "radius": 0.24, "height": 0.04}, [1, 1, 1, 1]),
           [prop("dishPiece", "Turned piece",
                 {"generator": "revolution", "radii": [0.08, 0.13, 0.1, 0.06, 0.09, 0.05], "length": 0.3},
                 [0.85, 0.6, 0.35, 1], [0, 0.18, 0], rot=[0, 0, 90])],
           active=False, pos=[12, 1.1, 0.5], rot=[0, 40, 0])
dish_down = obj("dishDown", "Dish set down", pos=[0, 0.76, 0.3])
dish_up = obj("dishUp", "Dish held up", pos=[0, 1.0, 0.1])
confetti = obj("confetti", "Confetti", [{"type": "ParticleSystem", "maxParticles": 400, "startLifetime": 2.5,
                                         "startSpeed": 4, "startSize": 0.09, "gravity": 0.35, "rateOverTime": 160,
                                         "duration": 1.2, "looping": False, "playOnAwake": True,
                                         "shape": {"angle": 35, "radius": 0.3},
                                         "colors": [[0.95, 0.3, 0.35, 1], [0.3, 0.7, 0.95, 1], [1, 0.85, 0.25, 1],
                                                    [0.45, 0.85, 0.4, 1], [0.85, 0.45, 0.9, 1]]}],
               active=False, pos=[0, 1.2, 1.2])

arrival = obj("arrival", "Customer arrival", [{"type": "CustomerAnimation", "startButton": "#startButton",
                                               "anim": "#customer/Animator", "obj": "#customer",
                                               "position": "#customerPlace", "spriteCustomer": "#orderBubble"}],
              active=False)
farewell = obj("farewell", "Customer farewell", [{"type": "CustomerEndAnimation", "customerGoPosition": "#customerGo",
                                                  "anim": "#customer/Animator", "obj": "#dish",
                                                  "objPosition": "#dishDown", "objUpPosition": "#dishUp",
                                                  "confetti": "#confetti", "nextDayButton": "#nextDayButton"}],
               active=False)

parts = [
    obj("partArrival", "Level part: arrival", [{"type": "CustomerManager", "objects": ["#customer", "#arrival"]}]),
    obj("partBowl", "Level part: bowl", [{"type": "HandOverManager", "objects": ["#bowlHighlight", "#doneButton"],
                                          "step": 0, "slot": 0}]),
    obj("partBoard", "Level part: board", [{"type": "HandOverManager", "objects": ["#boardHighlight", "#doneButton"],
                                            "step": 2, "slot": 7}]),
    obj("partTable", "Level part: table", [{"type": "TableManager", "objects": ["#tableHighlight", "#tableBar"]}]),
    obj("partFarewell", "Level part: farewell",
        [{"type": "CustomerManager", "objects": ["#customer", "#dish", "#farewell"]}]),
]

managers = obj("managers", "Managers", [
    {"type": "Manager", "waitTimes": [0.5, 0.5, 1.5, 0.5], "startButton": "#startButton", "doneButton": "#doneButton",
     "managers": ["#partArrival/CustomerManager", "#partBowl/HandOverManager", "#partBoard/HandOverManager",
                  "#partTable/TableManager", "#partFarewell/CustomerManager"],
     "cam": "#camera/Camera", "cameras": ["#viewArrival", "#viewBowl", "#viewBoard", "#viewTable", "#viewFarewell"]},
    {"type": "ProgressManager", "barMain": "#progressBar", "done": [f"#done{k}/Image" for k in range(4)],
     "active": [f"#active{k}/Image" for k in range(5)], "bar": "#barFill/Image"},
    {"type": "GameManager"},
    {"type": "UIManager", "winPanel": "#winPanel", "failPanel": "#failPanel", "nextBtn": "#nextButton/Button",
     "resetBtn": "#resetButton/Button"},
    {"type": "VibrationManager", "panel": "#settingsPanel", "activeButton": "#vibrationButton/Image",
     "activeSprite": "textures/vibration_on.png", "closeSprite": "textures/vibration_off.png"},
    {"type": "InventoryManager", "objects": [f"#{pieces[i]['id']}" for i in range(10)],
     "objectsPosition": [f"#slotAnchor{i}" for i in range(10)],
     "objectsScale": [[STRIP_SCALE.get(i, 0.3)] * 3 for i in range(10)], "canvas": "#strip",
     "panels": [f"#slotPanel{i}" for i in range(10)], "scrollRect": "#strip/ScrollRect",
     "contentPanel": "#stripContent/RectTransform", "panelGap": 160,
     "activeImages": [f"#slotFill{i}/Image" for i in range(10)], "ease": "OutCubic"},
], children=parts)

# --- the inventory strip along the bottom of the screen -----------------------------------------
def slot_panel(i):
    return ui(f"slotPanel{i}", f"Slot {i}", CENTER, [0, 0], [150, 170], [1, 1, 1, 0.18], active=False, pressable=False,
              children=[
        ui(f"slotFill{i}", "Slot image", CENTER, [0, -72], [110, 10], [1, 0.78, 0.25, 1], fill=1, method="Horizontal",
           pressable=False),
        obj(f"slotAnchor{i}", "Slot anchor", [rect(CENTER, CENTER, [0, 8], [10, 10])], layer="UI"),
    ])


# Above the done button, so neither hides the other; the pieces rest in it in 3D, behind the interface.
strip = ui("strip", "Inventory strip", BOTTOM, [0, 300], [540, 190], [0.3, 0.22, 0.16, 0.35], active=False,
           pressable=False,
           extra=[{"type": "ScrollRect", "content": "#stripContent/RectTransform", "viewport": "#strip/RectTransform"}],
           children=[obj("stripContent", "Strip content", [rect(CENTER, CENTER, [0, 0], [0, 170])], layer="UI",
                         children=[slot_panel(i) for i in range(10)])])
table_bar = ui("tableBar", "Table bar", TOP, [0, -120], [300, 16], [0.45, 0.32, 0.25, 0.55], active=False,
               children=[obj("tableBarFill", "Table bar fill", [rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                                image([0.4, 0.8, 0.4, 1], 0, "Horizontal")],
                             layer="UI")])

# --- the interface ----------------------------------------------------------------------------
markers = []
for k in range(5):
    inner = [ui(f"done{k}", f"Step {k} done", CENTER, [0, 0], [26, 26], [0.35, 0.75, 0.35, 1], fill=0,
                method="Radial", sprite=DOT)] if k < 4 else []
    rim = ui(f"rim{k}", f"Step {k} marker", [k * 0.25, 0.5], [0, 0], [44, 44], [0.45, 0.32, 0.25, 0.55], sprite=DOT,
             children=[ui(f"active{k}", f"Step {k} begun", CENTER, [0, 0], [40, 40], [1, 0.78, 0.25, 1], fill=0,
                          method="Radial", sprite=DOT, children=inner)])
    markers.append(rim)
progress = ui("progressBar", "Progress bar", TOP, [0, -70], [340, 12], [0.45, 0.32, 0.25, 0.55], active=False,
              children=[obj("barFill", "Bar", [rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                               image([1, 0.78, 0.25, 1], 0, "Horizontal")], layer="UI")] + markers)

settings_panel = ui("settingsPanel", "Settings panel", TOP_LEFT, [80, -180], [120, 110], [1, 1, 1, 0.9], active=False,
                    children=[ui("vibrationButton", "Vibration button", CENTER, [0, 0], [80, 80], [1, 1, 1, 1],
                                 [{"type": "Button", "onClick": ["#managers/VibrationManager.OpenCloseVibration"]}],
                                 sprite="textures/vibration_on.png")])
settings_button = ui("settingsButton", "Settings button", TOP_LEFT, [50, -60], [64, 64], [1, 1, 1, 1],
                     [{"type": "Button", "onClick": ["#managers/VibrationManager.OpenClosePanel"]}],
                     sprite="textures/settings.png")

def panel(id, name, color, title, button_id, button_text):
    return ui(id, name, CENTER, [0, 0], [420, 300], color, active=False, children=[
        obj(id + "Title", name + " title", [rect([0.5, 1], [0.5, 1], [0, -70], [400, 80]),
                                            {"type": "Text", "text": title, "fontSize": 48, "bold": True}], layer="UI"),
        button(button_id, button_text + " button", [0.5, 0], [0, 80], [1, 1, 1, 1], [], button_text, active=True,
               size=(220, 80), text_color=(0.25, 0.2, 0.2, 1))])

canvas = obj("canvas", "Canvas", [{"type": "Canvas", "referenceResolution": [540, 960], "planeDistance": 1}],
             layer="UI", children=[
    progress,
    ui("orderBubble", "Customer order", TOP_LEFT, [450, -190], [140, 140], [1, 1, 1, 1], active=False,
       sprite="textures/order_bubble.png"),
    button("startButton", "Start button", BOTTOM, [0, 160], [0.3, 0.72, 0.35, 1], ["#managers/Manager.StartButton"],
           "Start"),
    button("doneButton", "Done button", BOTTOM, [0, 120], [0.95, 0.58, 0.2, 1], ["#managers/Manager.NextPart"], "Done"),
    button("nextDayButton", "Next day button", BOTTOM, [0, 160], [0.35, 0.55, 0.9, 1], ["#managers/Manager.NextPart"],
           "Next day"),
    strip,
    table_bar,
    settings_button,
    settings_panel,
    panel("winPanel", "Win panel", [0.3, 0.7, 0.35, 0.92], "Well done!", "nextButton", "Next"),
    panel("failPanel", "Fail panel", [0.8, 0.3, 0.3, 0.92], "Try again", "resetButton", "Retry"),
])

camera = obj("camera", "Main Camera", [{"type": "Camera", "fieldOfView": 60, "backgroundColor": [0.98, 0.86, 0.62, 1]}],
             pos=COUNTER_VIEW[0], rot=COUNTER_VIEW[1], tag="MainCamera")

scene = {"objects": [camera, *views, *room, *stations, *table_station, *(pieces[i] for i in range(10)), customer, customer_place, customer_go, dish, dish_down, dish_up,
                     confetti, arrival, farewell, managers, canvas]}
with open(OUT, "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")
