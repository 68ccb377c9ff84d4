"""A whole roast ham swung by its bone."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402

mk.reset_scene()
rk.stick("ham", [
    ((0, 0, 0.04), (0.05, 0.05, 0.22), "bone"),
    ((0, 0, -0.08), (0.08, 0.08, 0.05), "bone"),
    ((0, 0, 0.28), (0.17, 0.15, 0.26), "meat"),
    ((0, 0, 0.20), (0.13, 0.12, 0.06), "meat"),
    ((0, 0, 0.42), (0.12, 0.11, 0.04), "meat"),
    ((0, -0.078, 0.30), (0.10, 0.01, 0.12), "label"),
], base=0.16, tip=0.44)
mk.export(mk.output_path())
