"""A green glass bottle held by the neck."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402

mk.reset_scene()
rk.stick("bottle", [
    ((0, 0, 0.03), (0.045, 0.045, 0.16), "glass"),
    ((0, 0, -0.06), (0.055, 0.055, 0.025), "glass"),
    ((0, 0, 0.13), (0.07, 0.07, 0.05), "glass"),
    ((0, 0, 0.26), (0.10, 0.10, 0.22), "glass"),
    ((0, -0.002, 0.26), (0.104, 0.104, 0.09), "label"),
], base=0.12, tip=0.37)
mk.export(mk.output_path())
