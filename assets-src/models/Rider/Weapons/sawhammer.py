"""A war hammer with a saw-toothed golden head."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402

mk.reset_scene()
teeth = [((x, 0, 0.72), (0.04, 0.08, 0.05), "gold", (0, 45, 0)) for x in (-0.12, -0.04, 0.04, 0.12)]
rk.stick("sawhammer", [
    ((0, 0, 0.22), (0.05, 0.05, 0.62), "darkwood"),
    ((0, 0, -0.1), (0.07, 0.07, 0.05), "gold"),
    ((0, 0, 0.60), (0.34, 0.16, 0.16), "darkmetal"),
    ((0.18, 0, 0.60), (0.04, 0.18, 0.18), "gold"),
    ((-0.18, 0, 0.60), (0.04, 0.18, 0.18), "gold"),
] + teeth, base=0.32, tip=0.74)
mk.export(mk.output_path())
