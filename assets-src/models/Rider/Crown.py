"""The leader's golden crown, floating over the hat; it spins about its up axis."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402

mk.reset_scene()
parts = []
for i in range(4):
    a = 90 * i
    parts.append(((0, -0.12, 0.17), (0.26, 0.03, 0.08), "gold", (0, 0, a)))
    parts.append(((0.12, -0.12, 0.26), (0.05, 0.04, 0.10), "gold", (0, 0, a)))
    parts.append(((0, -0.13, 0.17), (0.05, 0.02, 0.04), "gem", (0, 0, a)))
# Each part was placed for one side and turned about the crown's middle.
import math  # noqa: E402
from mathutils import Matrix, Vector  # noqa: E402
placed = []
for center, size, mat, (rx, ry, rz) in parts:
    c = Matrix.Rotation(math.radians(rz), 3, "Z") @ Vector(center)
    placed.append((tuple(c), size, mat, (rx, ry, rz)))
placed.append(((0, 0, 0.27), (0.06, 0.06, 0.06), "gem"))
rk.prop("crown", placed)
mk.export(mk.output_path())
