"""The engine's skinned test figure: a small blocky person with known bones
(Hips, Spine, Head, arms and legs, .L on the figure's left), a blue left hand
and a red right hand, and two animations: "idle" (a slow breath of the
spine) and "wave" (the right arm lifts and its elbow bends)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import bmesh  # noqa: E402
import bpy  # noqa: E402
import modelkit as mk  # noqa: E402

mk.reset_scene(fps=30)

BONES = [
    ("Hips", None, (0, 0, 1.0), (0, 0, 1.2)),
    ("Spine", "Hips", (0, 0, 1.2), (0, 0, 1.6)),
    ("Head", "Spine", (0, 0, 1.6), (0, 0, 1.9)),
]
for side, sx in (("L", 1), ("R", -1)):
    BONES += [
        ("UpperArm." + side, "Spine", (0.2 * sx, 0, 1.55), (0.5 * sx, 0, 1.55)),
        ("LowerArm." + side, "UpperArm." + side, (0.5 * sx, 0, 1.55), (0.8 * sx, 0, 1.55)),
        ("Hand." + side, "LowerArm." + side, (0.8 * sx, 0, 1.55), (0.92 * sx, 0, 1.55)),
        ("UpperLeg." + side, "Hips", (0.1 * sx, 0, 1.0), (0.1 * sx, 0, 0.52)),
        ("LowerLeg." + side, "UpperLeg." + side, (0.1 * sx, 0, 0.52), (0.1 * sx, 0, 0.06)),
    ]
rig = mk.armature("Figure", BONES)
names = [b[0] for b in BONES]
MATS = ["skin", "shirt", "trousers", "left", "right"]

bm = bmesh.new()
deform = bm.verts.layers.deform.verify()


def g(*pairs):
    return {names.index(n): w for n, w in pairs}


mk.add_box(bm, (0, 0, 1.08), (0.32, 0.18, 0.16), 2, g(("Hips", 1)), deform)
mk.add_box(bm, (0, 0, 1.38), (0.36, 0.2, 0.44), 1, g(("Spine", 1)), deform)
mk.add_box(bm, (0, 0, 1.76), (0.22, 0.22, 0.26), 0, g(("Head", 1)), deform)
mk.add_box(bm, (0, -0.13, 1.74), (0.05, 0.06, 0.05), 0, g(("Head", 1)), deform)  # nose: the front
for side, sx, hand in (("L", 1, 3), ("R", -1, 4)):
    mk.add_box(bm, (0.34 * sx, 0, 1.55), (0.28, 0.1, 0.1), 1, g(("UpperArm." + side, 1)), deform)
    mk.add_box(bm, (0.5 * sx, 0, 1.55), (0.06, 0.09, 0.09), 0,
               g(("UpperArm." + side, 0.5), ("LowerArm." + side, 0.5)), deform)  # the elbow bends softly
    mk.add_box(bm, (0.66 * sx, 0, 1.55), (0.26, 0.09, 0.09), 0, g(("LowerArm." + side, 1)), deform)
    mk.add_box(bm, (0.86 * sx, 0, 1.55), (0.12, 0.12, 0.12), hand, g(("Hand." + side, 1)), deform)
    mk.add_box(bm, (0.1 * sx, 0, 0.76), (0.14, 0.14, 0.46), 2, g(("UpperLeg." + side, 1)), deform)
    mk.add_box(bm, (0.1 * sx, 0, 0.3), (0.12, 0.12, 0.44), 2, g(("LowerLeg." + side, 1)), deform)
    mk.add_box(bm, (0.1 * sx, -0.05, 0.04), (0.12, 0.22, 0.08), 2, g(("LowerLeg." + side, 1)), deform)

body = mk.mesh_object("Body", bm, MATS)
for n in names:
    body.vertex_groups.new(name=n)
body.parent = rig
mod = body.modifiers.new("Armature", "ARMATURE")
mod.object = rig

mk.action(rig, "idle", (0, 30), {
    "Spine": [(0, (1, 0, 0, 0), None), (15, mk.axis_angle((1, 0, 0), 6), None), (30, (1, 0, 0, 0), None)],
})
mk.action(rig, "wave", (0, 30), {
    "UpperArm.R": [(0, (1, 0, 0, 0), None), (15, mk.axis_angle((1, 0, 0), 60), None), (30, (1, 0, 0, 0), None)],
    "LowerArm.R": [(0, (1, 0, 0, 0), None), (15, mk.axis_angle((1, 0, 0), 90), None), (30, (1, 0, 0, 0), None)],
})

mk.export(mk.output_path())
