"""Variants of a level scene: one road of stations written once as a prefab, placed once per variant with
the overrides that give it its own food and colours. Every station module builds its objects for a
variant index (its FOODS list); the prefab holds variant 1, and a variant's overrides are the component
fields in which its build differs from variant 1's. A variant may change component fields only: the
objects, their places and the order of the stations stay the same, so one input script plays them all."""
from level import scene
from level.common import obj

ROAD_PREFAB = "prefabs/road.json"


def road_prefab(stations):
    return {"objects": [obj("road", "Road", children=scene.road_objects(stations))]}


def level(variants, names):
    """`variants`: per variant, its list of stations. The scene shares the room, the camera and the
    viewpoints; a VariantPicker switches on the variant of the stored level count."""
    base = scene.road_objects(variants[0])
    placements = []
    for k, (stations, name) in enumerate(zip(variants, names), 1):
        changes = overrides(base, scene.road_objects(stations), f"variant {k}")
        placement = {"prefab": ROAD_PREFAB, "id": f"variant{k}", "name": f"Variant {k}: {name}", "active": False}
        if changes:
            placement["overrides"] = changes
        placements.append(placement)
    picker = obj("variants", "Level variants",
                 [{"type": "VariantPicker", "variants": [f"#variant{k}" for k in range(1, len(variants) + 1)]}])
    return {"objects": [*scene.shared(variants[0]), picker, *placements]}


def overrides(base, other, what):
    """{"id/Type": {field: value}} for every component field of `other` that differs from `base`."""
    changes = {}
    for a, b in zip(base, other, strict=True):
        diff_object(a, b, changes, what)
    return changes


def diff_object(a, b, changes, what):
    where = f"{what}, object {a.get('id', a.get('name'))}"
    for key in set(a) | set(b):
        if key not in ("components", "children") and a.get(key) != b.get(key):
            raise ValueError(f"{where}: '{key}' differs; a variant may change component fields only")
    comps_a, comps_b = a.get("components", []), b.get("components", [])
    if [c["type"] for c in comps_a] != [c["type"] for c in comps_b]:
        raise ValueError(f"{where}: its components differ; a variant may change component fields only")
    for index, (ca, cb) in enumerate(zip(comps_a, comps_b)):
        fields = {k: v for k, v in cb.items() if k != "type" and ca.get(k) != v}
        fields.update({k: default_of(k) for k in ca if k not in cb})
        if not fields:
            continue
        if "id" not in a or [c["type"] for c in comps_a].index(ca["type"]) != index:
            raise ValueError(f"{where}: the {ca['type']} that differs cannot be named by an override")
        changes[f"{a['id']}/{ca['type']}"] = fields
    kids_a, kids_b = a.get("children", []), b.get("children", [])
    if len(kids_a) != len(kids_b):
        raise ValueError(f"{where}: its children differ; a variant may change component fields only")
    for ka, kb in zip(kids_a, kids_b):
        diff_object(ka, kb, changes, what)


def default_of(field):
    if field == "enabled":
        return True
    raise ValueError(f"a variant leaves out the field '{field}'; give it in every variant")
