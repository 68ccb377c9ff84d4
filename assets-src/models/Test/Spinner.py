"""The engine's rigid test prop: a stone pedestal with a gold gem on top
that turns once a second ("spin")."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import bmesh  # noqa: E402
import bpy  # noqa: E402
import modelkit as mk  # noqa: E402

mk.reset_scene(fps=30)

bm = bmesh.new()
mk.add_box(bm, (0, 0, 0.2), (0.6, 0.6, 0.4), 0)
base = mk.mesh_object("Pedestal", bm, ["stone"])

bm = bmesh.new()
mk.add_box(bm, (0, 0, 0), (0.3, 0.12, 0.3), 0)
gem = mk.mesh_object("Gem", bm, ["gold"])
gem.parent = base
gem.location = (0, 0, 0.75)
gem.rotation_mode = "XYZ"

act = bpy.data.actions.new("spin")
gem.animation_data_create()
gem.animation_data.action = act
for i in range(5):
    gem.rotation_euler = (0, 0, math.radians(90 * i))
    gem.keyframe_insert("rotation_euler", frame=i * 7.5)
for fc in act.fcurves:
    for kp in fc.keyframe_points:
        kp.interpolation = "LINEAR"
track = gem.animation_data.nla_tracks.new()
track.name = "spin"
track.strips.new("spin", 0, act)
gem.animation_data.action = None
gem.rotation_euler = (0, 0, 0)

mk.export(mk.output_path())
