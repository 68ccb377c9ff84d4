"""A rusty drum-fed machine gun."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402

mk.reset_scene()
rk.gun("rust", [
    ((0, 0.0, -0.03), (0.045, 0.05, 0.12), "black", (-12, 0, 0)),
    ((0, -0.10, 0.07), (0.08, 0.36, 0.10), "rust"),
    ((0, -0.06, -0.04), (0.10, 0.14, 0.14), "darkmetal"),
    ((0, -0.38, 0.07), (0.05, 0.22, 0.05), "darkmetal"),
    ((0, 0.14, 0.06), (0.05, 0.14, 0.07), "rust"),
    ((0, -0.49, 0.07), (0.07, 0.03, 0.07), "black"),
], muzzle=(0, -0.51, 0.07))
mk.export(mk.output_path())
