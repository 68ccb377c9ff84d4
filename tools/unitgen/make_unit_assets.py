#!/usr/bin/env python3
"""Writes the map units' assets that are plain data rather than models:

- the map element prefabs (assets/Entities/MapElement/<Folder>/<name>.prefab):
  each element's model, its map unit kind, its colliders on its layer, and for
  the moving kinds their bodies (traffic vehicles: one box per part, so a
  wreck falls apart; walkers: a kinematic ragdoll on the "Bip001" bones);
- the walker's warning sign (assets/Entities/Information/warning.prefab);
- the speed ribbons' arrow frames (assets/Textures/Elements/ribbon_N.png).

    make_unit_assets.py [ASSETS_DIR]   (default: the repository's assets/)

The vehicles' parts come from assets-src/models/unitparts.py, the same list
their model scripts build.
"""
import json
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "assets-src", "models"))
import unitparts  # noqa: E402

L_GEM, L_RIBBON, L_WALKER, L_VEHICLE, L_ROCKET, L_OBSTACLE, L_AIRBLOCK, L_SLOW = 12, 13, 14, 15, 16, 17, 18, 19
RIBBON_FRAMES = 4


def box(size, center, trigger=False):
    return {"type": "BoxCollider", "size": size, "center": center, "isTrigger": trigger}


def model(name, layer, prefab, extra=None):
    child = {"name": "model", "layer": layer, "prefab": prefab}
    child.update(extra or {})
    return child


def simple(name, kind, layer, prefab, collider, more=None, children=None):
    node = {"name": name, "layer": layer, "components": [{"type": kind}, collider] + (more or []),
            "children": [model(name, layer, prefab)] + (children or [])}
    return node


def quad(name, position, rotation, scale, material, extra=None):
    return {"name": name, "transform": {"position": position, "rotation": rotation, "scale": scale},
            "components": [{"type": "MeshFilter", "mesh": "quad"}, {"type": "MeshRenderer", "material": material}]
            + (extra or [])}


def ribbon(name):
    frames = [f"Textures/Elements/ribbon_{i}" for i in range(RIBBON_FRAMES)]
    arrows = quad("arrows", [0, 0.05, 0], [90, 0, 0], [1.6, 5.6, 1],
                  {"shader": "Unlit/Transparent", "color": "#FFFFFFFF", "texture": frames[0]},
                  [{"type": "MapUnitAccelerator_TexAnim", "textures": frames, "changeTime": 0.08}])
    return simple(name, "MapUnitAccelerator", L_RIBBON, "Models/Elements/Ribbon",
                  box([2.0, 0.1, 6.0], [0, 0.02, 0]), children=[arrows])


def jump(name, rocket):
    # The deck: a wedge the wheels roll onto (1.4 m over 3.6 m), on the unit's
    # own object, where a motorcycle looks for the platform it jumps from.
    rise, half_run, half_width = 1.4, 1.8, 1.5
    verts = [[x, 0, -half_run] for x in (-half_width, half_width)] + \
            [[x, 0, half_run] for x in (-half_width, half_width)] + \
            [[x, rise, half_run] for x in (-half_width, half_width)]
    tris = [0, 4, 2, 1, 3, 5, 0, 1, 5, 0, 5, 4, 2, 4, 5, 2, 5, 3, 0, 2, 3, 0, 3, 1]
    deck = {"type": "MeshCollider", "convex": True, "vertices": verts, "triangles": tris}
    children = [model(name, L_RIBBON, "Models/Elements/JumpRamp")]
    if rocket:
        children.append({"name": "weaponRocket", "layer": L_ROCKET, "prefab": "Models/Elements/Rocket",
                         "transform": {"position": [0, 2.0, 0.8]}})
    return {"name": name, "layer": L_RIBBON, "components": [{"type": "MapUnitJumpPlatform"}, deck],
            "children": children}


def obstacle(name, prefab, size, center, mass):
    # Kinematic triggers until the map enters them; then solid and loose.
    return simple(name, "MapUnitObstacle", L_OBSTACLE, prefab, box(size, center, True),
                  [{"type": "Rigidbody", "mass": mass, "isKinematic": True}])


def airblock():
    # The unit's own collider is a trigger; the block inside it is what a
    # motorcycle flies into (on the air-block layer, so it takes an obstacle hit).
    solid = {"name": "block", "layer": L_AIRBLOCK, "components": [box([0.96, 0.96, 0.96], [0, 0, 0])]}
    return simple("airblock", "MapUnitAirBlock", L_AIRBLOCK, "Models/Elements/AirBlock",
                  box([1.0, 1.0, 1.0], [0, 0, 0], True), children=[solid])


def terminal():
    banner = quad("banner", [0, 6.5, -0.22], [0, 0, 0], [15.6, 1.5, 1],
                  {"shader": "Unlit/Texture", "color": "#FFFFFFFF", "texture": "Texture/Terminal/Terminal_en"})
    node = simple("terminal", "MapUnitTerminal", 0, "Models/Elements/Terminal",
                  box([16.0, 7.0, 1.0], [0, 3.5, 0], True))
    node["children"].insert(0, banner)  # the first renderer: the one the finish texture goes on
    return node


def vehicle(folder_name, model_name, hp, speed):
    sheet = unitparts.VEHICLES[model_name]
    centre, size = unitparts.bounds(sheet["parts"])
    return {
        "name": folder_name, "layer": L_VEHICLE, "prefab": f"Models/Elements/{model_name}",
        "components": [
            {"type": "MapUnitVehicle", "HP": hp, "MaxVelocity": speed},
            {"type": "Rigidbody", "mass": sheet["mass"], "isKinematic": True, "angularDrag": 0.5},
            box([round(s, 3) for s in size], [round(c, 3) for c in centre]),
        ],
        # Every part carries its own box: off while the vehicle drives, the
        # wreck's pieces when it explodes.
        "overrides": [{"path": part, "components": [box(list(s), list(c))]}
                      for part, c, s, _ in sheet["parts"]],
    }


# The walker's ragdoll: bone, parent bone, capsule radius, length, mass.
WALKER_BONES = [
    ("Bip001 Pelvis", None, 0.14, 0.15, 10.0),
    ("Bip001 Spine", "Bip001 Pelvis", 0.16, 0.4, 14.0),
    ("Bip001 Head", "Bip001 Spine", 0.12, 0.3, 5.0),
    ("Bip001 L UpperArm", "Bip001 Spine", 0.06, 0.3, 2.0),
    ("Bip001 L Forearm", "Bip001 L UpperArm", 0.05, 0.28, 1.5),
    ("Bip001 R UpperArm", "Bip001 Spine", 0.06, 0.3, 2.0),
    ("Bip001 R Forearm", "Bip001 R UpperArm", 0.05, 0.28, 1.5),
    ("Bip001 L Thigh", "Bip001 Pelvis", 0.08, 0.45, 6.0),
    ("Bip001 L Calf", "Bip001 L Thigh", 0.07, 0.44, 4.0),
    ("Bip001 R Thigh", "Bip001 Pelvis", 0.08, 0.45, 6.0),
    ("Bip001 R Calf", "Bip001 R Thigh", 0.07, 0.44, 4.0),
]


def bone_path(name):
    parents = {b[0]: b[1] for b in WALKER_BONES}
    chain = [name]
    while parents[chain[-1]]:
        chain.append(parents[chain[-1]])
    return "Bip001/" + "/".join(reversed(chain))


def walker(name):
    overrides = []
    for bone, parent, radius, length, mass in WALKER_BONES:
        height = max(length, radius * 2)
        comps = [{"type": "Rigidbody", "mass": mass, "isKinematic": True},
                 {"type": "CapsuleCollider", "radius": radius, "height": height, "direction": 1,
                  "center": [0, length / 2, 0], "enabled": False}]
        if parent:
            comps.append({"type": "CharacterJoint",
                          "connectedBody": {"ref": bone_path(parent), "component": "Rigidbody"},
                          "lowTwistLimit": -20, "highTwistLimit": 40, "swing1Limit": 40, "swing2Limit": 30})
        overrides.append({"path": bone_path(bone), "components": comps})
    return {
        "name": name, "layer": L_WALKER, "prefab": "Models/Elements/Walker",
        "components": [
            {"type": "MapUnitWalker"},
            box([0.6, 1.9, 0.5], [0, 0.95, 0], True),
            {"type": "Animator", "controller": "Models/Elements/Walker", "rootMotionPath": "Bip001/Bip001 Pelvis"},
        ],
        "overrides": overrides,
    }


def animated_plane():
    # A small plane crosses high over the road once the camera has passed.
    plane = {"name": "plane", "active": False, "children": [
        {"name": "body", "prefab": "Models/Elements/Plane",
         "components": [{"type": "PathFollower", "enabled": False, "mode": "Once", "speed": 14,
                         "points": [[-40, 14, 10], [0, 12, 30], [40, 14, 50]], "faceForward": True}]}]}
    return {"name": "plane", "components": [{"type": "MapUnitAnimated", "launchMode": "offscreen",
                                             "initialVisible": False}],
            "children": [plane]}


def elements():
    return {
        ("Treasure", "gem"): simple("gem", "MapUnitGem", L_GEM, "Models/Elements/Gem", box([1.0, 1.0, 1.0], [0, 0, 0], True)),
        ("Obstacle", "barrier"): obstacle("barrier", "Models/Elements/Barrier", [2.4, 1.0, 0.4], [0, 0.5, 0], 30.0),
        ("Obstacle", "cone"): obstacle("cone", "Models/Elements/Cone", [0.6, 0.8, 0.6], [0, 0.4, 0], 4.0),
        ("Accelerator", "accelerator02"): ribbon("accelerator02"),
        ("Accelerator", "accelerator03"): ribbon("accelerator03"),
        ("Accelerator", "jump01"): jump("jump01", False),
        ("Accelerator", "jump02"): jump("jump02", True),
        ("Terminal", "terminal"): terminal(),
        ("Vehicle", "car"): vehicle("car", "Car", 100, 2.0),
        ("Vehicle", "van"): vehicle("van", "Van", 140, 2.0),
        ("Vehicle", "truck"): vehicle("truck", "Truck", 220, 1.5),
        ("Vehicle", "bus"): vehicle("bus", "Bus", 260, 1.5),
        ("Walker", "walker"): walker("walker"),
        ("SlowZone", "mud"): simple("mud", "MapUnitSlowZone", L_SLOW, "Models/Elements/Mud", box([4.0, 0.1, 6.0], [0, 0.02, 0])),
        ("AirBlock", "airblock"): airblock(),
        ("Cliff", "cliff"): simple("cliff", "MapUnitCliff", 0, "Models/Elements/Cliff", box([3.0, 3.0, 6.0], [0, 1.0, 0], True)),
        # Raised over the road, so a motorcycle's body runs into it.
        ("DeathZone", "deathzone"): simple("deathzone", "MapUnitDeathZone", 0, "Models/Elements/Pit",
                                           box([3.0, 0.6, 6.0], [0, 0.3, 0])),
        ("Animated", "plane"): animated_plane(),
    }


def warning_sign():
    return {"name": "warning", "transform": {"position": [0, 2.4, 0]},
            "children": [{"name": "model", "prefab": "Models/Elements/Warning"}]}


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(json.dumps(data, indent=1) + "\n")


def png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) bytes, top row first."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def ribbon_frame(phase, width=32, height=96, period=24):
    """White chevrons pointing forward (up the texture), moved by `phase` of a period."""
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            dx = abs(x - (width - 1) / 2) / (width / 2)  # 0 centre .. 1 edge
            v = (y + phase * period + dx * period * 0.5) % period
            on = v < period * 0.35 and dx < 0.9
            row.append((255, 255, 255, 230) if on else (255, 255, 255, 0))
        rows.append(row)
    return rows


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(HERE, "..", "..", "assets")
    for (folder, name), node in elements().items():
        write_json(os.path.join(root, "Entities", "MapElement", folder, f"{name}.prefab"), node)
    write_json(os.path.join(root, "Entities", "Information", "warning.prefab"), warning_sign())
    for i in range(RIBBON_FRAMES):
        png(os.path.join(root, "Textures", "Elements", f"ribbon_{i}.png"), 32, 96,
            ribbon_frame(i / RIBBON_FRAMES))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
