"""Puts stations together into a scene file and its input script: the room, the camera, the sequencer,
the interface and the strip are the same for every level."""
import json
import os

from level import autoplay
from level.common import CLICK, obj, prop, ui, button, rect, image, label, DOT, BOTTOM, TOP, CENTER, TOP_LEFT, WOOD
from level.stations.customer import COUNTER_VIEW

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
SLOTS = 10
MOVE_TO_ACTIVATE = 1.2  # the sequencer activates a level part this long after its camera move began
LEVEL_START = 1.333     # the first level part's activation, counted from launch


def backdrop(id, name, mesh, texture, pos):
    """A textured surface of the room that only takes shadows: nothing lies behind it to cast on."""
    o = prop(id, name, mesh, [1, 1, 1, 1], pos)
    o["components"][1]["materials"][0]["texture"] = texture
    return no_shadow(o)


def no_shadow(o):
    o["components"][1]["castShadows"] = False
    return o


def room():
    # Pictures from tools/make_room_textures.py.
    return [
        backdrop("floor", "Floor", {"generator": "plane", "size": [60, 20], "subdivisions": 6},
                 "textures/room_floor.png", [10, 0, 3]),
        backdrop("wall", "Back wall", {"generator": "cube", "size": [60, 8, 0.2]}, "textures/room_wall.png", [10, 4, 5]),
        backdrop("window", "Window", {"generator": "quad", "size": [1.5, 1.25]}, "textures/room_window.png",
                 [1.35, 2.75, 4.89]),
        prop("counter", "Counter", {"generator": "cube", "size": [3.2, 0.64, 0.8]}, WOOD, [0, 0.32, 0.4]),
        prop("counterTop", "Counter top", {"generator": "cube", "size": [3.4, 0.08, 1.0]}, [0.55, 0.35, 0.2, 1], [0, 0.68, 0.4]),
        # Flat against the wall, the shelf's shadow would only lay a grey slab on it.
        no_shadow(prop("shelf", "Shelf", {"generator": "cube", "size": [2.4, 0.1, 0.4]}, [0.55, 0.35, 0.2, 1],
                       [-2.6, 2.4, 4.7])),
        prop("jar1", "Jar", {"generator": "cylinder", "radius": 0.16, "height": 0.4}, [0.5, 0.75, 0.9, 1], [-3.2, 2.65, 4.7]),
        prop("jar2", "Jar", {"generator": "cylinder", "radius": 0.14, "height": 0.3}, [0.95, 0.7, 0.35, 1], [-2.7, 2.6, 4.7]),
        prop("plant", "Plant", {"generator": "sphere", "radius": 0.35}, [0.35, 0.65, 0.3, 1], [2.6, 1.4, 4.5]),
        prop("pot", "Pot", {"generator": "cylinder", "radius": 0.25, "height": 0.5}, [0.75, 0.4, 0.3, 1], [2.6, 1.0, 4.5]),
    ]


def empty_slot(slot):
    # A slot no station of this scene fills: present, so that every per-slot list is whole, never shown.
    return obj(f"emptySlot{slot}", "Empty slot", [{"type": "DragableController", "enabled": False, "id": slot}],
               active=False)


def slot_panel(i):
    return ui(f"slotPanel{i}", f"Slot {i}", CENTER, [0, 0], [150, 170], [1, 1, 1, 0.18], active=False, pressable=False,
              children=[
        ui(f"slotFill{i}", "Slot image", CENTER, [0, -72], [110, 10], [1, 0.78, 0.25, 1], fill=1, method="Horizontal",
           pressable=False),
        obj(f"slotAnchor{i}", "Slot anchor", [rect(CENTER, CENTER, [0, 8], [10, 10])], layer="UI"),
    ])


def managers(stations, pieces, strip_scale):
    parts = [s.part for s in stations]
    return obj("managers", "Managers", [
        {"type": "Manager", "waitTimes": [s.wait for s in stations[:-1]], "startButton": "#startButton",
         "doneButton": "#doneButton", "managers": [s.manager for s in stations],
         "cam": "#camera/Camera", "cameras": ["#" + s.view["id"] for s in stations]},
        {"type": "ProgressManager", "barMain": "#progressBar", "done": [f"#done{k}/Image" for k in range(5)],
         "active": [f"#active{k}/Image" for k in range(5)], "bar": "#barFill/Image"},
        {"type": "GameManager"},
        {"type": "UIManager", "winPanel": "#winPanel", "failPanel": "#failPanel", "nextBtn": "#nextButton/Button",
         "resetBtn": "#resetButton/Button"},
        {"type": "VibrationManager", "panel": "#settingsPanel", "activeButton": "#vibrationButton/Image",
         "activeSprite": "textures/vibration_on.png", "closeSprite": "textures/vibration_off.png",
         "soundButton": "#soundButton/Image", "soundOnSprite": "textures/sound_on.png",
         "soundOffSprite": "textures/sound_off.png"},
        {"type": "InventoryManager", "objects": [f"#{pieces[i]['id']}" for i in range(SLOTS)],
         "objectsPosition": [f"#slotAnchor{i}" for i in range(SLOTS)],
         "objectsScale": [[strip_scale.get(i, 0.3)] * 3 for i in range(SLOTS)], "canvas": "#strip",
         "panels": [f"#slotPanel{i}" for i in range(SLOTS)], "scrollRect": "#strip/ScrollRect",
         "contentPanel": "#stripContent/RectTransform", "panelGap": 160,
         "activeImages": [f"#slotFill{i}/Image" for i in range(SLOTS)], "ease": "OutCubic"},
    ], children=parts)


def panel(id, name, color, title, button_id, button_text, icon):
    return ui(id, name, CENTER, [0, 0], [420, 300], color, active=False, children=[
        obj(id + "Title", name + " title", [rect([0.5, 1], [0.5, 1], [0, -70], [400, 80]),
                                            {"type": "Text", "text": title, "fontSize": 48, "bold": True}], layer="UI"),
        button(button_id, button_text + " button", [0.5, 0], [0, 80], [1, 1, 1, 1], [], button_text, active=True,
               size=(220, 80), text_color=(0.25, 0.2, 0.2, 1), icon=icon)])


def pulsing(button):
    # A done button breathes while it waits for the press.
    button["components"].append({"type": "Pulse", "scale": 1.06, "period": 1.2})
    return button


def settings():
    """The settings panel: a shade over the whole screen that takes every press while the game stands
    still, and a card with the vibration and sound switches and a close button."""
    def switch(id, name, x, calls, sprite):
        return ui(id, name, CENTER, [x, -10], [80, 80], [1, 1, 1, 1], [{"type": "Button", "onClick": calls + [CLICK]}],
                  sprite=sprite)
    card = ui("settingsCard", "Settings card", TOP_LEFT, [130, -190], [230, 150], [1, 1, 1, 0.95], children=[
        switch("vibrationButton", "Vibration button", -55, ["#managers/VibrationManager.OpenCloseVibration"],
               "textures/vibration_on.png"),
        switch("soundButton", "Sound button", 55, ["#managers/VibrationManager.OpenCloseSound"],
               "textures/sound_on.png"),
        ui("settingsClose", "Close button", [1, 1], [-24, -24], [40, 40], [1, 1, 1, 1],
           [{"type": "Button", "onClick": ["#managers/VibrationManager.OpenClosePanel", CLICK]}],
           sprite="textures/close.png")])
    return obj("settingsPanel", "Settings panel", [rect([0, 0], [1, 1], [0, 0], [0, 0]), image([0, 0, 0, 0.35])],
               [card], active=False, layer="UI")


def canvas(station_interface):
    # Above the done button, so neither hides the other; the pieces rest in it in 3D, behind the interface.
    strip = ui("strip", "Inventory strip", BOTTOM, [0, 300], [540, 190], [0.3, 0.22, 0.16, 0.35], active=False,
               pressable=False,
               extra=[{"type": "ScrollRect", "content": "#stripContent/RectTransform", "viewport": "#strip/RectTransform"}],
               children=[obj("stripContent", "Strip content", [rect(CENTER, CENTER, [0, 0], [0, 170])], layer="UI",
                             children=[slot_panel(i) for i in range(SLOTS)])])
    markers = []
    for k in range(5):
        inner = [ui(f"done{k}", f"Step {k} done", CENTER, [0, 0], [26, 26], [0.35, 0.75, 0.35, 1], fill=0,
                    method="Radial", sprite=DOT)]  # the last turns green at the farewell
        rim = ui(f"rim{k}", f"Step {k} marker", [k * 0.25, 0.5], [0, 0], [44, 44], [0.45, 0.32, 0.25, 0.55], sprite=DOT,
                 children=[ui(f"active{k}", f"Step {k} begun", CENTER, [0, 0], [40, 40], [1, 0.78, 0.25, 1], fill=0,
                              method="Radial", sprite=DOT, children=inner)])
        markers.append(rim)
    progress = ui("progressBar", "Progress bar", TOP, [0, -70], [340, 12], [0.45, 0.32, 0.25, 0.55], active=False,
                  children=[obj("barFill", "Bar", [rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                   image([1, 0.78, 0.25, 1], 0, "Horizontal")], layer="UI")] + markers)
    settings_panel = settings()
    settings_button = ui("settingsButton", "Settings button", TOP_LEFT, [50, -60], [64, 64], [1, 1, 1, 1],
                         [{"type": "Button", "onClick": ["#managers/VibrationManager.OpenClosePanel", CLICK]}],
                         sprite="textures/settings.png")
    return obj("canvas", "Canvas", [{"type": "Canvas", "referenceResolution": [540, 960], "planeDistance": 1}],
               layer="UI", children=[
        progress,
        ui("orderBubble", "Customer order", TOP_LEFT, [450, -190], [140, 140], [1, 1, 1, 1], active=False,
           sprite="textures/order_bubble.png"),
        button("startButton", "Start button", BOTTOM, [0, 160], [0.3, 0.72, 0.35, 1], ["#managers/Manager.StartButton", "#managers/VibrationManager.Vibrate"],
               "Start", icon="start"),
        pulsing(button("doneButton", "Done button", BOTTOM, [0, 120], [0.95, 0.58, 0.2, 1],
                       ["#managers/Manager.NextPart"], "Done", icon="done")),
        button("nextDayButton", "Next day button", BOTTOM, [0, 160], [0.35, 0.55, 0.9, 1],
               ["#managers/Manager.NextPart", "#managers/VibrationManager.Success"], "Next day", icon="next_day"),
        strip,
        *station_interface,
        settings_button,
        settings_panel,
        panel("winPanel", "Win panel", [0.3, 0.7, 0.35, 0.92], "Well done!", "nextButton", "Next", "next"),
        panel("failPanel", "Fail panel", [0.8, 0.3, 0.3, 0.92], "Try again", "resetButton", "Retry", "retry"),
    ])


def build(stations):
    """A scene of one road: the shared room with the stations' objects laid out flat (practice scenes)."""
    return {"objects": shared(stations) + road_objects(stations)}


def shared(stations):
    """What every variant of a level scene shares: the camera, the viewpoints (a variant keeps the
    stations in their places) and the room."""
    # The knife and the guided slicer have the camera follow their knife along x.
    camera = obj("camera", "Main Camera",
                 [{"type": "Camera", "fieldOfView": 60, "backgroundColor": [0.62, 0.8, 0.95, 1]},
                  {"type": "CameraFollow", "enabled": False}],
                 pos=COUNTER_VIEW[0], rot=COUNTER_VIEW[1], tag="MainCamera")
    return [camera, *(s.view for s in stations), *room()]


def road_objects(stations):
    """The stations' objects, their pieces, the sequencer with the level parts, and the interface."""
    pieces, strip_scale = {}, {}
    for s in stations:
        pieces.update(s.pieces)
        strip_scale.update(s.strip_scale)
    for slot in range(SLOTS):
        pieces.setdefault(slot, empty_slot(slot))
    world = [o for s in stations for o in s.world]
    interface = [o for s in stations for o in s.interface]
    return [*world, *(pieces[i] for i in range(SLOTS)), managers(stations, pieces, strip_scale), canvas(interface),
            *autoplay.scripts(stations)]


def play(stations, start=LEVEL_START):
    """The input script that plays the stations in order, and when each level part starts and ends in it."""
    events, moments, t = [], {}, start
    for s in stations:
        events += [{**e, "t": round(t + e["t"], 3)} for e in s.play]
        end = t + s.length
        moments[s.key] = {"start": round(t, 3), "end": round(end, 3)}
        t = end + s.wait + MOVE_TO_ACTIVATE
    return events, moments


def write_json(relative, value):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        if isinstance(value, list):  # an input script: one event a line reads and diffs best
            f.write("[\n" + ",\n".join("  " + json.dumps(e) for e in value) + "\n]\n")
        else:
            json.dump(value, f, indent=1)
            f.write("\n")
