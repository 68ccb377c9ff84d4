"""Helpers for the ridden vehicles: a model of named nodes and its prefab.

A vehicle script describes its nodes in game terms (x right, y up, z
forward, metres, the origin on the road under the middle of the vehicle)
and calls build(sheet, nodes). That exports the model to the .glb path
make-models.sh gives and writes the vehicle's prefab, so the wheel, seat
and collider numbers live in one place:

  <root> (layer 11 "Motor", rigid body)
    chassis        the model (leans; the rider is seated on it)
      body         box collider, layer 11
      accelerate   one child per exhaust; +z points out of it
      frontwheel, rearwheel (+ _R on karts), feet on horses ... model nodes
    frontwheelCollider, rearwheelCollider   wheel colliders, layer 9

Speeds: the game compares rear rpm x (r / 0.26) with its rpm limits, so a
limit L gives a top speed of L x 0.26 x 2 pi / 60 m/s on any wheel size:
idle 100 rpm 2.7 m/s, cruise 500-716 rpm 13.6-19.5 m/s, sprint 1000-1432
rpm 27-39 m/s. The wheel radius is the model's; the drive grip (forward
friction) sets how fast a vehicle gets there (about 6 m/s2).
"""
import json
import math
import os

import bmesh
import bpy
from mathutils import Matrix, Vector

import modelkit as mk

mk.PALETTE.update({
    "tire": (0.07, 0.07, 0.08, 1.0),
    "chrome": (0.78, 0.80, 0.84, 1.0),
    "steel": (0.35, 0.37, 0.42, 1.0),
    "black": (0.10, 0.10, 0.12, 1.0),
    "seat": (0.16, 0.12, 0.10, 1.0),
    "glass": (0.55, 0.80, 0.95, 1.0),
    "lamp": (1.00, 0.95, 0.70, 1.0),
    "tail": (0.95, 0.10, 0.10, 1.0),
    "red": (0.90, 0.14, 0.12, 1.0),
    "orange": (1.00, 0.50, 0.08, 1.0),
    "yellow": (1.00, 0.82, 0.10, 1.0),
    "lime": (0.55, 0.85, 0.15, 1.0),
    "green": (0.15, 0.55, 0.25, 1.0),
    "darkgreen": (0.08, 0.30, 0.16, 1.0),
    "teal": (0.10, 0.65, 0.70, 1.0),
    "blue": (0.12, 0.40, 0.95, 1.0),
    "navy": (0.08, 0.12, 0.35, 1.0),
    "purple": (0.50, 0.20, 0.80, 1.0),
    "pink": (1.00, 0.55, 0.70, 1.0),
    "cream": (0.98, 0.92, 0.78, 1.0),
    "brown": (0.50, 0.30, 0.15, 1.0),
    "darkbrown": (0.28, 0.16, 0.08, 1.0),
    "tan": (0.85, 0.68, 0.45, 1.0),
    "eye": (0.05, 0.05, 0.06, 1.0),
})

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def to_blender(p):
    """Game (x right, y up, z forward) to Blender (the importer mirrors x)."""
    x, y, z = p
    return Vector((-x, -z, y))


class Node:
    """One model node: a mesh of flat-coloured parts, placed in its parent."""

    def __init__(self, name, position=(0, 0, 0), parent=None):
        self.name = name
        self.position = position
        self.parent = parent
        self.parts = {}  # material name -> bmesh: the renderer draws one material per mesh

    @property
    def materials(self):
        return list(self.parts)

    def _bm(self, mat):
        if mat not in self.parts:
            self.parts[mat] = bmesh.new()
        return self.parts[mat]

    def hull(self, points, mat):
        """Eight corners in game terms: bottom ring then top ring, each
        (-x -z), (+x -z), (+x +z), (-x +z)."""
        bm = self._bm(mat)
        v = [bm.verts.new(to_blender(p)) for p in points]
        for f in ((0, 3, 2, 1), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)):
            bm.faces.new([v[i] for i in f])

    def box(self, center, size, mat):
        self.taper(center, size, (size[0], size[2]), mat)

    def taper(self, center, size, top, mat, shift=0.0):
        """A box whose top is top = (width, length), moved forward by shift."""
        cx, cy, cz = center
        sx, sy, sz = (s * 0.5 for s in size)
        tx, tz = top[0] * 0.5, top[1] * 0.5
        self.hull([
            (cx - sx, cy - sy, cz - sz), (cx + sx, cy - sy, cz - sz), (cx + sx, cy - sy, cz + sz),
            (cx - sx, cy - sy, cz + sz),
            (cx - tx, cy + sy, cz - tz + shift), (cx + tx, cy + sy, cz - tz + shift),
            (cx + tx, cy + sy, cz + tz + shift), (cx - tx, cy + sy, cz + tz + shift)], mat)

    def cylinder(self, center, radius, length, mat, axis="x", segments=10, radius_end=None):
        turn = {"x": Matrix.Rotation(math.pi / 2, 4, "Y"), "y": Matrix.Identity(4),
                "z": Matrix.Rotation(math.pi / 2, 4, "X")}[axis]
        m = Matrix.Translation(to_blender(center)) @ turn
        bmesh.ops.create_cone(self._bm(mat), cap_ends=True, cap_tris=False, segments=segments, radius1=radius,
                              radius2=radius if radius_end is None else radius_end, depth=length, matrix=m)

    def ball(self, center, radius, mat, scale=(1, 1, 1)):
        sx, sy, sz = scale
        m = Matrix.Translation(to_blender(center)) @ Matrix.Diagonal((sx, sz, sy, 1.0))
        bmesh.ops.create_icosphere(self._bm(mat), subdivisions=1, radius=radius, matrix=m)

    def wheel(self, radius, width, rim="chrome", tire="tire"):
        """A tire with a hub and a spoke bar, so that its turning shows."""
        self.cylinder((0, 0, 0), radius, width, tire, segments=12)
        self.cylinder((0, 0, 0), radius * 0.55, width * 1.08, rim, segments=8)
        self.box((0, 0, 0), (width * 1.16, radius * 1.5, radius * 0.18), rim)


class Model:
    def __init__(self):
        self.nodes = []

    def node(self, name, position=(0, 0, 0), parent=None):
        n = Node(name, position, parent)
        self.nodes.append(n)
        return n

    def wheel(self, name, position, radius, width, rim="chrome", parent=None):
        n = self.node(name, position, parent)
        n.wheel(radius, width, rim)
        return n

    def build(self):
        objects = {}
        for n in self.nodes:
            # The node carries its first material's mesh; the others ride on it
            # as children named "<node>_<material>".
            parts = list(n.parts.items())
            if parts:
                obj = mk.mesh_object(n.name, parts[0][1], [parts[0][0]])
            else:
                obj = bpy.data.objects.new(n.name, None)
                bpy.context.scene.collection.objects.link(obj)
            if n.parent is not None:
                obj.parent = objects[n.parent.name]
            obj.location = to_blender(n.position)
            objects[n.name] = obj
            for mat, bm in parts[1:]:
                part = mk.mesh_object(n.name + "_" + mat, bm, [mat])
                part.parent = obj


def wheel_collider(name, z, radius, travel=0.2, mass=20.0, x=0.0):
    """Rests with the wheel's centre at height `radius` (half the travel used)."""
    return {
        "name": name,
        "layer": 9,
        "transform": {"position": [x, round(radius + travel * 0.5, 4), z]},
        "components": [{
            "type": "WheelCollider",
            "radius": radius,
            "mass": mass,
            "suspensionDistance": travel,
            "wheelDampingRate": 0.25,
            "suspensionSpring": {"spring": 20000, "damper": 2500, "targetPosition": 0.5},
            # Drive grip: at full torque the tire slides at the asymptote, so
            # value x stiffness sets the pull (about 6 m/s2 on the rear wheel).
            "forwardFriction": {"extremumSlip": 0.4, "extremumValue": 1.0, "asymptoteSlip": 0.8,
                                "asymptoteValue": 0.5, "stiffness": 2.5},
            "sidewaysFriction": {"extremumSlip": 0.2, "extremumValue": 1.0, "asymptoteSlip": 0.5,
                                 "asymptoteValue": 0.75, "stiffness": 1.0},
        }],
    }


def _exhausts(sheet):
    """(position, rotation) per exhaust; a bare position blows backwards."""
    out = []
    for e in sheet["exhausts"]:
        out.append(e if len(e) == 2 else (e, (0, 180, 0)))
    return out


AIR_BLOCK_CLEARANCE = 1.95  # metres: the highest a body box may reach on the road


def prefab(sheet):
    """sheet: name, model, mass, front/rear (z, radius), body ((center), (size)),
    exhausts [(x, y, z) or ((x, y, z), (euler))], seat (x, y, z) on the chassis, optional
    animator (root: animals) and chassis_animator (planes)."""
    # The body box takes the hits: it reaches over the rider's shoulders, where
    # other riders look for targets (half a metre above their seats) and
    # where stick swings sweep (a metre above the seat), yet stays under the
    # air blocks hung over the road (their lower face 2 m up), which a rider
    # on the road passes beneath and only a jump meets.
    (cx, cy, cz), (sx, sy, sz) = sheet["body"]
    seat = sheet["seat"][1]
    bottom = cy - sy / 2
    top = max(cy + sy / 2, min(seat + 1.25, AIR_BLOCK_CLEARANCE), seat + 0.85)
    chassis_children = [
        {"name": "body", "layer": 11, "components": [{
            "type": "BoxCollider", "center": [cx, round((bottom + top) / 2, 4), cz],
            "size": [sx, round(top - bottom, 4), sz], "isTrigger": False}]},
        {"name": "accelerate", "children": [
            {"name": "exhaust%d" % i, "transform": {"position": list(e[0]), "rotation": list(e[1])}}
            for i, e in enumerate(_exhausts(sheet))]},
    ]
    chassis = {"name": "chassis", "prefab": "Models/Vehicles/" + sheet["model"], "children": chassis_children}
    if sheet.get("chassis_animator"):
        chassis["components"] = [{"type": "Animator", "controller": sheet["chassis_animator"]}]
    components = [
        {"type": "Rigidbody", "mass": sheet["mass"], "drag": 0.1, "angularDrag": 0.05, "useGravity": True,
         "interpolation": "Interpolate", "collisionDetectionMode": "ContinuousDynamic"},
    ]
    if sheet.get("animator"):
        components.append({"type": "Animator", "controller": sheet["animator"]})
    # The rider's origin is the seat under its pelvis; this puts it on the saddle.
    components.append({"type": "PlayerPositionOffset", "offset": list(sheet["seat"])})
    fz, fr = sheet["front"]
    rz, rr = sheet["rear"]
    return {
        "name": sheet["name"],
        "layer": 11,
        "components": components,
        "children": [chassis, wheel_collider("frontwheelCollider", fz, fr),
                     wheel_collider("rearwheelCollider", rz, rr)],
    }


def build(sheet, model):
    mk.reset_scene()
    model.build()
    mk.export(mk.output_path())
    path = os.path.join(ROOT, "assets", "Motorcycles", sheet["name"] + ".prefab")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(prefab(sheet), f, indent=1)
        f.write("\n")
    print("prefab", path)


# Ridden animals: the nodes the body's animator moves, by the same names on
# every animal so that one controller serves them all.
#   torso (bobs) > neck (turns with the steering) ; legFL, legFR, legRL, legRR
#   (swing about their top) > frontFeet_L/_R, rearFeet_L/_R at the hoof soles.
HIP_Y = 0.84
LEG_X = 0.17
FRONT_Z, REAR_Z = 0.46, -0.46
LEGS = (("legFL", "frontFeet_L", -LEG_X, FRONT_Z), ("legFR", "frontFeet_R", LEG_X, FRONT_Z),
        ("legRL", "rearFeet_L", -LEG_X, REAR_Z), ("legRR", "rearFeet_R", LEG_X, REAR_Z))


def animal(m, coat, hoof, stripes=None):
    """Adds the four legs (returns {leg name: node}) in the coat colours."""
    legs = {}
    for leg, foot, x, z in LEGS:
        n = m.node(leg, (x, HIP_Y, z))
        front = z > 0
        n.taper((0, -0.20, 0.0), (0.14, 0.40, 0.18), (0.18, 0.24), coat)        # upper leg
        n.box((0, -0.56, 0.0 if front else -0.02), (0.10, 0.36, 0.11), coat)    # lower leg
        n.box((0, -0.78, 0.01), (0.13, 0.08, 0.15), hoof)                       # hoof
        if stripes:
            n.box((0, -0.26, 0.0), (0.19, 0.05, 0.22), stripes)
            n.box((0, -0.52, 0.0), (0.12, 0.04, 0.13), stripes)
        m.node(foot, (0, -0.82, 0.01), n)
        legs[leg] = n
    m.node("frontwheel", (0, 0.30, FRONT_Z))
    m.node("rearwheel", (0, 0.30, REAR_Z))
    return legs
