"""A blue pistol."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402

mk.reset_scene()
rk.gun("blueeagle", [
    ((0, 0.01, -0.02), (0.045, 0.06, 0.13), "black", (-12, 0, 0)),
    ((0, -0.07, 0.07), (0.055, 0.22, 0.07), "blue"),
    ((0, -0.04, 0.02), (0.03, 0.06, 0.03), "darkmetal"),
    ((0, -0.19, 0.075), (0.03, 0.04, 0.03), "darkmetal"),
], muzzle=(0, -0.21, 0.075))
mk.export(mk.output_path())
