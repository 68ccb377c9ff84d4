"""A spiked wooden club."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402

mk.reset_scene()
spikes = []
for z in (0.34, 0.46, 0.58):
    for a in range(4):
        spikes.append(((0, 0, z), (0.26, 0.035, 0.035), "metal", (0, 0, 45 * a + (22 if z == 0.46 else 0))))
rk.stick("wolfclub", [
    ((0, 0, 0.08), (0.05, 0.05, 0.34), "wood"),
    ((0, 0, -0.08), (0.065, 0.065, 0.04), "darkwood"),
    ((0, 0, 0.44), (0.14, 0.14, 0.40), "darkwood"),
    ((0, 0, 0.65), (0.11, 0.11, 0.04), "darkwood"),
] + spikes, base=0.25, tip=0.66)
mk.export(mk.output_path())
