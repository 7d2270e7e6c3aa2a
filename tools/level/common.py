"""Building blocks of the game's scene files: objects, shapes, interface pieces."""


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


def viewpoint(id, name, pos, rot, **camera):
    return obj(id, name, [{"type": "Camera", "enabled": False, **camera}], pos=pos, rot=rot)


# --- interface helpers ----------------------------------------------------------------------
def rect(amin, amax, pos, size):
    return {"type": "RectTransform", "anchorMin": amin, "anchorMax": amax, "anchoredPosition": pos, "sizeDelta": size}


DOT = "textures/dot.png"
BOTTOM = [0.5, 0]
TOP = [0.5, 1]
CENTER = [0.5, 0.5]
TOP_LEFT = [0, 1]
WOOD = [0.72, 0.5, 0.3, 1]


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


BUTTON = "textures/button.png"
CLICK = "#managers/VibrationManager.Click"  # every button clicks as it is pressed


def button(id, name, anchor, pos, color, calls, text, active=False, size=(240, 90), text_color=(1, 1, 1, 1), icon=None):
    """A rounded button tinted `color`; with an icon (a picture of tools/make_button_textures.py) left of its text."""
    caption = label(id + "Label", text, color=text_color, width=size[0])
    children = [caption]
    if icon:
        side = size[1] * 0.62
        children.insert(0, ui(id + "Icon", name + " icon", CENTER, [-size[0] / 2 + side / 2 + 18, 4], [side, side],
                              list(text_color), sprite=f"textures/icon_{icon}.png"))
        caption["components"][0]["anchoredPosition"] = [side / 2 + 4, 4]
    else:
        caption["components"][0]["anchoredPosition"] = [0, 4]  # above the face's lip
    return ui(id, name, anchor, pos, list(size), color, [{"type": "Button", "onClick": calls + [CLICK]}], children,
              active,
              sprite=BUTTON)


# What a station switches on when its turn comes: a glowing ring round its work.
def highlight(id, x):
    return prop(id, "Highlight", {"generator": "cylinder", "radius": 0.75, "height": 0.02}, [1, 0.85, 0.4, 1],
                [x, 1.01, 0.5], active=False)


# A piece of an inventory slot: what a station finishes, later dragged onto the table.
def piece(id, name, mesh, color, pos, slot, radius, held, active=True):
    return obj(id, name, shape(mesh, color) + [
        {"type": "SphereCollider", "radius": radius},
        {"type": "DragableController", "enabled": False, "scale": [held] * 3, "id": slot, "upOffset": 0.12}],
        active=active, pos=pos)


# Pointer events of an input script, with times counted from the moment a level part is activated.
def tap(t, x, y, hold=0.05):
    return [{"t": t, "down": [x, y]}, {"t": t + hold, "up": [x, y]}]


def drag(t, points, step=0.1):
    """Press at the first point, move through the others one step apart, release at the last."""
    events = [{"t": t, "down": list(points[0])}]
    for k, p in enumerate(points[1:], 1):
        events.append({"t": t + step * k, "move": list(p)})
    events.append({"t": t + step * len(points), "up": list(points[-1])})
    return events
