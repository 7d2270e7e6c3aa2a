"""The built-in player's data: each station's input events and length, on an object of its own beside the
level part it plays, so `whittle --autoplay` plays any scene these scripts write."""
from level.common import obj


def scripts(stations):
    return [obj(f"autoplay_{s.key}", f"Autoplay {s.key}", [
        {"type": "AutoplayScript", "part": s.manager, "station": s.key, "length": round(s.length, 3),
         "events": [{**e, "t": round(e["t"], 3)} for e in s.play]}]) for s in stations]
