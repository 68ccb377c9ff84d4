"""A steel golf club with a black grip."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402

mk.reset_scene()
rk.stick("golf", [
    ((0, 0, 0.05), (0.04, 0.04, 0.22), "black"),
    ((0, 0, 0.50), (0.022, 0.022, 0.72), "metal"),
    ((0.04, -0.01, 0.88), (0.13, 0.05, 0.07), "darkmetal"),
], base=0.35, tip=0.9)
mk.export(mk.output_path())
