"""A grey helmet with two horns."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402

mk.reset_scene()
rk.prop("helmet_horn", [
    ((0, 0, -0.08), (0.42, 0.42, 0.20), "grey"),
    ((0, 0.0, 0.045), (0.34, 0.34, 0.07), "grey"),
    ((0, 0, -0.17), (0.44, 0.44, 0.04), "gold"),
    ((0.25, 0, 0.02), (0.16, 0.07, 0.07), "bone", (0, -35, 0)),
    ((0.33, 0, 0.14), (0.06, 0.05, 0.14), "bone", (0, -15, 0)),
    ((-0.25, 0, 0.02), (0.16, 0.07, 0.07), "bone", (0, 35, 0)),
    ((-0.33, 0, 0.14), (0.06, 0.05, 0.14), "bone", (0, 15, 0)),
])
mk.export(mk.output_path())
