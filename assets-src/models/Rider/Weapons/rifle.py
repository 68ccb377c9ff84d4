"""A long rifle with a wooden stock."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402

mk.reset_scene()
rk.gun("rifle", [
    ((0, 0.0, -0.03), (0.04, 0.05, 0.11), "darkwood", (-12, 0, 0)),
    ((0, 0.20, 0.04), (0.05, 0.24, 0.09), "wood"),
    ((0, -0.12, 0.06), (0.06, 0.40, 0.08), "darkmetal"),
    ((0, -0.45, 0.07), (0.03, 0.30, 0.03), "black"),
    ((0, -0.06, 0.13), (0.03, 0.18, 0.04), "black"),
    ((0, -0.10, 0.0), (0.04, 0.06, 0.10), "black"),
], muzzle=(0, -0.61, 0.07))
mk.export(mk.output_path())
