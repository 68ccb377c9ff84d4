"""A hand cannon with golden bands."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402

mk.reset_scene()
rk.gun("cannon", [
    ((0, 0.0, -0.03), (0.05, 0.06, 0.12), "darkwood", (-12, 0, 0)),
    ((0, -0.18, 0.10), (0.15, 0.56, 0.15), "darkmetal"),
    ((0, -0.02, 0.10), (0.17, 0.05, 0.17), "gold"),
    ((0, -0.43, 0.10), (0.19, 0.06, 0.19), "gold"),
    ((0, 0.12, 0.10), (0.11, 0.05, 0.11), "darkmetal"),
], muzzle=(0, -0.47, 0.10))
mk.export(mk.output_path())
