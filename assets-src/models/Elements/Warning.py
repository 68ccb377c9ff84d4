"""The warning sign that bobs over a walker: a yellow diamond with a black "!"."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import bmesh  # noqa: E402
import modelkit as mk  # noqa: E402
import trackkit  # noqa: E402

mk.reset_scene()
mk.PALETTE["sign"] = (1.0, 0.82, 0.1, 1.0)
sign = bmesh.new()
trackkit.box({"sign": sign}, (0, 0, 0), (0.5, 0.5, 0.06), "sign")
bmesh.ops.rotate(sign, verts=sign.verts, cent=(0, 0, 0),
                 matrix=__import__("mathutils").Matrix.Rotation(math.radians(45), 3, "Y"))
mk.mesh_object("WarningSign", sign, ["sign"])
mark = trackkit.Parts()
trackkit.box(mark, (0, 0.05, -0.04), (0.08, 0.22, 0.04), "dark")
trackkit.box(mark, (0, -0.14, -0.04), (0.08, 0.07, 0.04), "dark")
trackkit.box(mark, (0, 0.05, 0.04), (0.08, 0.22, 0.04), "dark")
trackkit.box(mark, (0, -0.14, 0.04), (0.08, 0.07, 0.04), "dark")
mk.mesh_object("WarningMark", mark["dark"], ["dark"])
mk.export(mk.output_path())
