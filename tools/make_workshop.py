#!/usr/bin/env python3
"""Writes assets/scenes/workshop.json: the developer's bench for cutting and painting, opened with
`whittle --scene scenes/workshop.json`. Tap a piece to paint a spot on it, swipe across it to cut it.
Edit this script, not the JSON, and run it again."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "scenes", "workshop.json")
INFILL = [{"material": {"color": [1, 1, 1, 1], "texture": "textures/rings.png"}, "textureRect": [0, 0, 1, 1]}]


def piece(id, name, mesh, color, pos, rot=(0, 0, 0)):
    return {"id": id, "name": name, "transform": {"position": pos, "rotation": list(rot)}, "components": [
        {"type": "MeshFilter", "mesh": mesh},
        {"type": "MeshRenderer", "materials": [{"color": color}]},
        {"type": "MeshCollider"},
        {"type": "Paintable", "textureWidth": 512, "textureHeight": 512},
        {"type": "Sliceable", "infillConfigurations": INFILL},
        {"type": "WorkshopPiece", "painter": "#painter/DecalPainter"}]}


scene = {"objects": [
    {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 2.0, -4.4], "rotation": [14, 0, 0]},
     "components": [{"type": "Camera", "fieldOfView": 50, "backgroundColor": [0.16, 0.17, 0.2, 1]}]},
    {"id": "bench", "name": "Bench", "transform": {"position": [0, 0.4, 0]}, "components": [
        {"type": "MeshFilter", "mesh": {"generator": "cube", "size": [3, 0.8, 1.6]}},
        {"type": "MeshRenderer", "materials": [{"color": [0.55, 0.38, 0.24, 1]}]}]},
    piece("fruit", "Fruit", {"generator": "sphere", "radius": 0.3, "segments": 48, "rings": 32}, [0.95, 0.5, 0.15, 1],
          [-0.6, 1.1, 0]),
    piece("blank", "Lathe blank", {"generator": "latheBlank", "radius": 0.2, "length": 0.9, "rings": 40},
          [0.86, 0.72, 0.5, 1], [0.5, 1.0, 0]),
    {"id": "painter", "name": "Decal", "components": [
        {"type": "DecalPainter", "color": [0.85, 0.1, 0.15, 1], "size": [0.14, 0.14, 1.2]}]},
    {"id": "canvas", "name": "Canvas", "layer": "UI", "components": [{"type": "Canvas"}], "children": [
        {"id": "hint", "name": "Hint", "layer": "UI", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -80],
             "sizeDelta": [500, 60]},
            {"type": "Text", "text": "Tap to paint, swipe to cut", "fontSize": 30, "bold": True}]}]},
]}
with open(OUT, "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")
