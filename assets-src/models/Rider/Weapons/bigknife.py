"""A broad chopping sword."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402

mk.reset_scene()
rk.stick("bigknife", [
    ((0, 0, 0.03), (0.045, 0.045, 0.20), "black"),
    ((0, 0, -0.08), (0.06, 0.06, 0.03), "gold"),
    ((0, 0, 0.15), (0.20, 0.06, 0.04), "gold"),
    ((0, 0, 0.58), (0.14, 0.025, 0.82), "metal"),
    ((0.075, 0, 0.58), (0.02, 0.02, 0.82), "blue"),
    ((0.02, 0, 1.0), (0.10, 0.025, 0.06), "metal"),
], base=0.22, tip=1.02)
mk.export(mk.output_path())
