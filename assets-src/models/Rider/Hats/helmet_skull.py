"""A bone-white skull helmet."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402

mk.reset_scene()
rk.prop("helmet_skull", [
    ((0, 0, -0.08), (0.42, 0.42, 0.20), "bone"),
    ((0, 0.0, 0.045), (0.34, 0.34, 0.07), "bone"),
    ((0, 0.02, -0.22), (0.43, 0.34, 0.10), "bone"),
    ((0.08, -0.212, -0.08), (0.09, 0.02, 0.07), "black"),
    ((-0.08, -0.212, -0.08), (0.09, 0.02, 0.07), "black"),
    ((0, -0.212, -0.14), (0.04, 0.02, 0.04), "black"),
])
mk.export(mk.output_path())
