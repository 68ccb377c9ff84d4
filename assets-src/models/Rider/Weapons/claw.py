"""Three hooked steel blades on a fist guard."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402

mk.reset_scene()
blades = []
for i, x in enumerate((-0.045, 0.0, 0.045)):
    blades.append(((x, 0, 0.24), (0.022, 0.012, 0.32), "metal", (0, (i - 1) * -6, 0)))
    blades.append(((x * 1.3, -0.03, 0.42), (0.02, 0.012, 0.09), "metal", (35, (i - 1) * -6, 0)))
rk.stick("claw", [
    ((0, 0, 0.0), (0.14, 0.08, 0.12), "red"),
    ((0, 0, 0.08), (0.16, 0.06, 0.04), "black"),
] + blades, base=0.10, tip=0.45)
mk.export(mk.output_path())
