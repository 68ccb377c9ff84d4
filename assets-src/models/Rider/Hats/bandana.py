"""A red bandana tied at the back."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402

mk.reset_scene()
rk.prop("bandana", [
    ((0, 0, -0.06), (0.35, 0.35, 0.12), "red"),
    ((0, 0, 0.01), (0.30, 0.30, 0.04), "red"),
    ((0, 0.20, -0.10), (0.06, 0.06, 0.06), "red"),
    ((0.04, 0.24, -0.17), (0.05, 0.03, 0.12), "red", (0, 20, 0)),
    ((-0.04, 0.24, -0.17), (0.05, 0.03, 0.12), "red", (0, -20, 0)),
    ((0.1, -0.176, -0.05), (0.04, 0.01, 0.04), "white"),
    ((-0.1, -0.176, -0.07), (0.04, 0.01, 0.04), "white"),
])
mk.export(mk.output_path())
