"""The gesture hint: a hand on the interface that shows a station's move once the player has been idle
for two seconds (the GestureHint component). Its pictures come from tools/make_hint_textures.py."""
from level.common import ui, CENTER

HAND = "textures/gesture_hand.png"
RING = "textures/gesture_ring.png"
FINGERTIP = [0.48, 0.94]  # where the fingertip is in the hand's picture
SIZE = 100                # canvas pixels


def gesture_hint(id, name, start, path=(), when=(), unless=(), watch=(), axes=None, bars=(), to=None, strokes=1,
                 stroke_time=0.5, offset=(0, 0), to_offset=(0, 0), avoid=()):
    """`start`: the objects the gesture may start at (the first one active and on screen); `path`: canvas
    pixels from the start; `when`/`unless`: the objects whose being on (off) lets it work; `watch` and
    `bars`: what moving or filling counts as progress; the hand keeps below the order bubble and `avoid`."""
    hint = {"type": "GestureHint", "from": list(start), "fromOffset": list(offset), "path": [list(p) for p in path],
            "strokes": strokes, "strokeTime": stroke_time, "when": list(when), "unless": list(unless),
            "watch": list(watch), "bars": list(bars), "avoid": ["#orderBubble", *avoid], "ring": f"#{id}Ring/Image"}
    if axes:
        hint["axes"] = axes
    if to:
        hint["to"], hint["toOffset"] = to, list(to_offset)
    ring = ui(f"{id}Ring", name + " press", FINGERTIP, [0, 0], [44, 44], [1, 1, 1, 0.9], sprite=RING, pressable=False)
    ring["components"][1]["enabled"] = False
    hand = ui(id, name, CENTER, [0, 0], [SIZE, SIZE], [1, 1, 1, 0.95], extra=[hint], children=[ring], sprite=HAND,
              pressable=False)
    hand["components"][0]["pivot"] = FINGERTIP
    hand["components"][1]["enabled"] = False
    return hand
