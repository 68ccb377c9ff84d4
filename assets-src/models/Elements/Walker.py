"""A pedestrian: a blocky person skinned to a "Bip001" skeleton, with an
"idle" breath and a one-second "walk" cycle whose pelvis travels 1.2 m
forward (the walk's root motion: the game moves the walker by it)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import bmesh  # noqa: E402
from mathutils import Vector  # noqa: E402
import modelkit as mk  # noqa: E402

STRIDE = 1.2  # metres per cycle
mk.reset_scene(fps=30)
mk.PALETTE.update({"coat": (0.85, 0.35, 0.20, 1.0), "jeans": (0.20, 0.28, 0.50, 1.0), "hair": (0.25, 0.16, 0.10, 1.0)})

# Blender axes: up +Z, the figure looks along -Y, its left is +X.
BONES = [
    ("Bip001 Pelvis", None, (0, 0, 0.95), (0, 0, 1.1)),
    ("Bip001 Spine", "Bip001 Pelvis", (0, 0, 1.1), (0, 0, 1.5)),
    ("Bip001 Head", "Bip001 Spine", (0, 0, 1.5), (0, 0, 1.85)),
]
for side, sx in (("L", 1), ("R", -1)):
    BONES += [
        ("Bip001 %s UpperArm" % side, "Bip001 Spine", (0.24 * sx, 0, 1.45), (0.27 * sx, 0, 1.15)),
        ("Bip001 %s Forearm" % side, "Bip001 %s UpperArm" % side, (0.27 * sx, 0, 1.15), (0.29 * sx, 0, 0.88)),
        ("Bip001 %s Thigh" % side, "Bip001 Pelvis", (0.1 * sx, 0, 0.95), (0.1 * sx, 0, 0.5)),
        ("Bip001 %s Calf" % side, "Bip001 %s Thigh" % side, (0.1 * sx, 0, 0.5), (0.1 * sx, 0, 0.06)),
    ]
rig = mk.armature("Bip001", BONES)
names = [b[0] for b in BONES]
MATS = ["skin", "coat", "jeans", "hair"]

bm = bmesh.new()
deform = bm.verts.layers.deform.verify()


def g(*pairs):
    return {names.index(n): w for n, w in pairs}


mk.add_box(bm, (0, 0, 1.0), (0.34, 0.2, 0.16), 2, g(("Bip001 Pelvis", 1)), deform)
mk.add_box(bm, (0, 0, 1.3), (0.4, 0.24, 0.44), 1, g(("Bip001 Spine", 1)), deform)
mk.add_box(bm, (0, 0, 1.66), (0.24, 0.24, 0.26), 0, g(("Bip001 Head", 1)), deform)
mk.add_box(bm, (0, 0.02, 1.8), (0.26, 0.26, 0.08), 3, g(("Bip001 Head", 1)), deform)
mk.add_box(bm, (0, -0.14, 1.64), (0.05, 0.06, 0.05), 0, g(("Bip001 Head", 1)), deform)  # nose: the front
for side, sx in (("L", 1), ("R", -1)):
    mk.add_box(bm, (0.26 * sx, 0, 1.3), (0.11, 0.11, 0.32), 1, g(("Bip001 %s UpperArm" % side, 1)), deform)
    mk.add_box(bm, (0.28 * sx, 0, 1.0), (0.09, 0.09, 0.28), 0, g(("Bip001 %s Forearm" % side, 1)), deform)
    mk.add_box(bm, (0.1 * sx, 0, 0.72), (0.15, 0.15, 0.46), 2, g(("Bip001 %s Thigh" % side, 1)), deform)
    mk.add_box(bm, (0.1 * sx, 0, 0.3), (0.13, 0.13, 0.44), 2, g(("Bip001 %s Calf" % side, 1)), deform)
    mk.add_box(bm, (0.1 * sx, -0.05, 0.04), (0.13, 0.24, 0.08), 3, g(("Bip001 %s Calf" % side, 1)), deform)

body = mk.mesh_object("WalkerBody", bm, MATS)
for n in names:
    body.vertex_groups.new(name=n)
body.parent = rig
mod = body.modifiers.new("Armature", "ARMATURE")
mod.object = rig


def forward_in_bone(bone, metres, up=0.0):
    """A move of `metres` along the figure's front (and `up`), as the bone's pose location."""
    rest = rig.data.bones[bone].matrix_local.to_3x3()
    return tuple(rest.inverted() @ Vector((0, -metres, up)))


def swing(degrees):
    return mk.axis_angle((1, 0, 0), degrees)


mk.action(rig, "idle", (0, 60), {
    "Bip001 Spine": [(0, (1, 0, 0, 0), None), (30, swing(3), None), (60, (1, 0, 0, 0), None)],
    "Bip001 Head": [(0, (1, 0, 0, 0), None), (30, mk.axis_angle((0, 0, 1), 8), None), (60, (1, 0, 0, 0), None)],
})

# The walk: legs and arms swing opposite each other, the pelvis moves ahead
# evenly and bobs twice a cycle.
walk = {"Bip001 Pelvis": [(f, None, forward_in_bone("Bip001 Pelvis", STRIDE * f / 30.0,
                                                    0.03 if f in (7, 23) else 0.0))
                          for f in (0, 7, 15, 23, 30)]}
for side, phase in (("L", 1), ("R", -1)):
    walk["Bip001 %s Thigh" % side] = [(0, swing(25 * phase), None), (15, swing(-25 * phase), None),
                                      (30, swing(25 * phase), None)]
    walk["Bip001 %s Calf" % side] = [(0, swing(-10), None), (8 if phase > 0 else 23, swing(-45), None),
                                     (15, swing(-5), None), (30, swing(-10), None)]
    walk["Bip001 %s UpperArm" % side] = [(0, swing(-20 * phase), None), (15, swing(20 * phase), None),
                                         (30, swing(-20 * phase), None)]
for track in walk.values():
    track.sort(key=lambda k: k[0])
mk.action(rig, "walk", (0, 30), walk)

mk.export(mk.output_path())
